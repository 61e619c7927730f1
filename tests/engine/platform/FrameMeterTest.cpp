#include "engine/platform/FrameMeter.h"

#include <gtest/gtest.h>

#include <vector>

namespace platformtest {
namespace {

using engine::FrameMeter;
using namespace std::chrono_literals;

// A run of intervals repeated: {milliseconds, times}.
struct IntervalRun {
    double milliseconds;
    int times;
};

struct MeterCase {
    const char* name;
    std::vector<IntervalRun> intervals;
    double fps, p50, p90, p99;
    int sampled;
};

// The rate is frames over their wall time, never one over a typical interval: a software
// rasteriser's long stalls every few frames make the median say far more than the screen shows.
const MeterCase kCases[] = {
    {"steady", {{50.0, 20}}, 20.0, 50.0, 50.0, 50.0, 20},
    {"one slow frame in ten", {{10.0, 9}, {100.0, 1}}, 10 / 0.19, 10.0, 10.0, 100.0, 10},
    {"stalls every fifth frame",
     {{3.0, 4}, {200.0, 1}, {3.0, 4}, {200.0, 1}},
     10 / 0.424,
     3.0,
     200.0,
     200.0,
     10},
    {"a single frame", {{16.0, 1}}, 62.5, 16.0, 16.0, 16.0, 1},
    // Past the ring the rate still counts every frame; the percentiles see the last ones.
    {"longer than the ring",
     {{100.0, 1000}, {10.0, FrameMeter::kKeptIntervals - 96}, {100.0, 96}},
     (1000.0 + FrameMeter::kKeptIntervals) / (100.0 + 0.01 * (FrameMeter::kKeptIntervals - 96) + 9.6),
     10.0,
     10.0,
     100.0,
     FrameMeter::kKeptIntervals},
};

TEST(FrameMeter, RateIsFramesOverWallTimeAndPercentilesAreNearestRank) {
    for (const MeterCase& c : kCases) {
        SCOPED_TRACE(c.name);
        FrameMeter meter;
        meter.BeginScene("Scene");
        for (const IntervalRun& run : c.intervals) {
            for (int i = 0; i < run.times; ++i) meter.AddInterval(run.milliseconds);
        }
        const FrameMeter::SceneFrames frames = meter.Current();
        EXPECT_NEAR(frames.fps(), c.fps, 1e-6 * c.fps);
        EXPECT_FLOAT_EQ(frames.p50, c.p50);
        EXPECT_FLOAT_EQ(frames.p90, c.p90);
        EXPECT_FLOAT_EQ(frames.p99, c.p99);
        EXPECT_EQ(frames.sampled, c.sampled);
    }
}

// Presents split by scene load: the interval that holds a load is the new scene's load time,
// counted in neither scene, and loading the same scene again starts it afresh.
TEST(FrameMeter, PresentsAreSplitAtEachSceneLoad) {
    FrameMeter meter;
    const FrameMeter::Clock::time_point t0{};
    meter.Presented(t0, "MainMenu", 1);
    meter.Presented(t0 + 10ms, "MainMenu", 1);
    meter.Presented(t0 + 30ms, "MainMenu", 1);
    meter.Presented(t0 + 330ms, "PlayMode", 2);
    meter.Presented(t0 + 380ms, "PlayMode", 2);
    meter.Presented(t0 + 880ms, "PlayMode", 3);
    meter.Presented(t0 + 900ms, "PlayMode", 3);
    meter.Presented(t0 + 920ms, "PlayMode", 3);

    const std::vector<FrameMeter::SceneFrames> scenes = meter.Scenes();
    ASSERT_EQ(scenes.size(), 3u);
    EXPECT_EQ(scenes[0].scene, "MainMenu");
    EXPECT_EQ(scenes[0].frames, 2);
    EXPECT_DOUBLE_EQ(scenes[0].fps(), 2 / 0.03);
    EXPECT_FLOAT_EQ(scenes[0].p99, 20.0);
    EXPECT_EQ(scenes[0].loadMilliseconds, 0.0);
    EXPECT_EQ(scenes[1].scene, "PlayMode");
    EXPECT_EQ(scenes[1].frames, 1);
    EXPECT_DOUBLE_EQ(scenes[1].loadMilliseconds, 300.0);
    EXPECT_DOUBLE_EQ(scenes[1].fps(), 20.0);
    EXPECT_EQ(scenes[2].frames, 2);
    EXPECT_DOUBLE_EQ(scenes[2].loadMilliseconds, 500.0);
    EXPECT_FLOAT_EQ(scenes[2].p50, 20.0);

    EXPECT_EQ(FrameMeter::Describe(scenes[1]),
              "PlayMode: 1 frames, 20.0 fps, p50 50.0 / p90 50.0 / p99 50.0 ms, load 300 ms");
    EXPECT_EQ(FrameMeter::Describe(FrameMeter::SceneFrames{.scene = "Empty"}), "Empty: no frames");
}

}  // namespace
}  // namespace platformtest
