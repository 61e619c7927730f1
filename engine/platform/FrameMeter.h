#pragma once

#include <array>
#include <chrono>
#include <string>
#include <vector>

namespace engine {

// Frames actually presented, scene by scene: the wall time from one present's return to the next.
// A software rasteriser draws after the game hands a frame over, so the main thread's own working
// time says little about the rate the player sees; the presents do. A frame costs a few stores.
class FrameMeter {
public:
    using Clock = std::chrono::steady_clock;
    // The intervals kept for a scene's percentiles: its last minute or more.
    static constexpr int kKeptIntervals = 4096;

    struct SceneFrames {
        std::string scene;
        int frames = 0;                          // intervals measured: the presents after the scene's first
        double seconds = 0.0;                    // their wall time
        double loadMilliseconds = 0.0;           // the interval the load fell in (0 for the first scene)
        int sampled = 0;                         // the last intervals the percentiles are taken over
        double p50 = 0.0, p90 = 0.0, p99 = 0.0;  // milliseconds
        double fps() const { return seconds > 0.0 ? frames / seconds : 0.0; }
    };

    // A present returned at `now`, `scene` showing after `sceneLoads` loads in all. A change in
    // the count starts a new scene, so loading the same scene again starts afresh too.
    void Presented(Clock::time_point now, const std::string& scene, int sceneLoads);

    // The same, fed directly: a scene begins (closing the one before), then its intervals.
    void BeginScene(const std::string& scene, double loadMilliseconds = 0.0);
    void AddInterval(double milliseconds);

    // The scene being measured. Finds its percentiles, so a panel asks a few times a second.
    SceneFrames Current() const;
    // Every scene measured so far, the current one last.
    std::vector<SceneFrames> Scenes() const;
    // "MainMenu: 1204 frames, 19.7 fps, p50 48.2 / p90 61.0 / p99 253.1 ms, load 320 ms"
    static std::string Describe(const SceneFrames& frames);

private:
    std::vector<SceneFrames> finished;
    bool open = false;
    SceneFrames current;
    std::array<float, kKeptIntervals> ring{};
    int next = 0;
    int kept = 0;
    bool presentedBefore = false;
    Clock::time_point lastPresent;
    int loadsSeen = 0;
};

}  // namespace engine
