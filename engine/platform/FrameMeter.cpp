/*
 * Measures the time between presented frames and sums it up scene by scene. Presented either
 * starts a new scene or adds an interval to the current one; BeginScene files the old scene's
 * summary before resetting. Totals cover the whole scene, but percentiles come from a ring of
 * recent intervals.
 */
#include "engine/platform/FrameMeter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {

// Nearest rank: the smallest interval that `percent` of the frames do not exceed.
double Percentile(std::vector<float>& values, double percent) {
    // Needs at least one value, and reorders them. For five values, p50 gives ceil(2.5) = 3, the
    // third smallest, at index 2.
    const auto n = static_cast<double>(values.size());
    const auto rank = static_cast<size_t>(std::max(1.0, std::ceil(percent / 100.0 * n)));
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(rank - 1);
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

}  // namespace

void FrameMeter::Presented(Clock::time_point now, const std::string& scene, int sceneLoads) {
    const double sinceLast =
        presentedBefore ? std::chrono::duration<double, std::milli>(now - lastPresent).count() : 0.0;
    // The load count decides, not the name, so reloading the same scene starts a new entry.
    if (!open || sceneLoads != loadsSeen) {
        // The interval that held the load (the old scene's last frame and the build) belongs to neither.
        BeginScene(scene, sinceLast);
        loadsSeen = sceneLoads;
    } else if (presentedBefore) {
        AddInterval(sinceLast);
    }
    lastPresent = now;
    presentedBefore = true;
}

void FrameMeter::BeginScene(const std::string& scene, double loadMilliseconds) {
    // Must run before the resets below, since Current reads the fields they clear.
    if (open) finished.push_back(Current());
    open = true;
    current = SceneFrames{};
    current.scene = scene;
    current.loadMilliseconds = loadMilliseconds;
    next = 0;
    // The ring keeps its old contents, but only the first kept slots are ever read.
    kept = 0;
}

void FrameMeter::AddInterval(double milliseconds) {
    ++current.frames;
    current.seconds += milliseconds / 1000.0;
    ring[static_cast<size_t>(next)] = static_cast<float>(milliseconds);
    // Once the ring is full, each new interval overwrites the oldest.
    next = (next + 1) % kKeptIntervals;
    kept = std::min(kept + 1, kKeptIntervals);
}

FrameMeter::SceneFrames FrameMeter::Current() const {
    SceneFrames out = current;
    out.sampled = kept;
    if (kept == 0) return out;
    // Sorting happens in a copy, because reordering the ring would break which interval is oldest.
    // Taking the first kept slots works before and after wrapping, as order does not matter to a
    // percentile.
    std::vector<float> values(ring.begin(), ring.begin() + kept);
    out.p50 = Percentile(values, 50.0);
    out.p90 = Percentile(values, 90.0);
    out.p99 = Percentile(values, 99.0);
    return out;
}

std::vector<FrameMeter::SceneFrames> FrameMeter::Scenes() const {
    std::vector<SceneFrames> all = finished;
    if (open) all.push_back(Current());
    return all;
}

std::string FrameMeter::Describe(const SceneFrames& f) {
    char text[256];
    if (f.frames == 0) {
        std::snprintf(text, sizeof text, "%s: no frames", f.scene.c_str());
    } else {
        // A very long scene name is cut off to fit the buffer, not written past it.
        std::snprintf(text, sizeof text, "%s: %d frames, %.1f fps, p50 %.1f / p90 %.1f / p99 %.1f ms",
                      f.scene.c_str(), f.frames, f.fps(), f.p50, f.p90, f.p99);
    }
    std::string out = text;
    if (f.sampled > 0 && f.sampled < f.frames)
        out += " (percentiles of the last " + std::to_string(f.sampled) + ")";
    // The first scene has no earlier frame to measure from, so its load time is 0 and is left out.
    if (f.loadMilliseconds > 0.0) {
        std::snprintf(text, sizeof text, ", load %.0f ms", f.loadMilliseconds);
        out += text;
    }
    return out;
}

}  // namespace engine
