#pragma once

#include <cstdint>

namespace engine {

// Clocks count integer ticks so that waits never drift: 60 MHz divides a 60 Hz frame
// (1,000,000 ticks), the 0.02 s fixed step (1,200,000) and a microsecond (60) exactly.
using Ticks = std::int64_t;
inline constexpr Ticks kTicksPerSecond = 60'000'000;

constexpr Ticks SecondsToTicks(double seconds) {
    const double t = seconds * static_cast<double>(kTicksPerSecond);
    return static_cast<Ticks>(t < 0 ? t - 0.5 : t + 0.5);
}
constexpr double TicksToSeconds(Ticks ticks) {
    return static_cast<double>(ticks) / static_cast<double>(kTicksPerSecond);
}

inline constexpr Ticks kFixedStepTicks = SecondsToTicks(0.02);
// A frame never advances scaled time by more than this, so a stall cannot flood fixed steps.
inline constexpr Ticks kMaximumDeltaTicks = SecondsToTicks(0.333);

// The engine's clocks for one frame. Owned by the Engine and read through Time.
struct Clock {
    Ticks unscaledDelta = 0;  // real time of this frame
    Ticks delta = 0;          // scaled time of this frame (capped)
    Ticks unscaledTime = 0;   // real time since start, summed frame by frame
    Ticks time = 0;           // scaled time since start
    Ticks fixedTime = 0;      // scaled time covered by fixed steps
    Ticks fixedAccumulator = 0;
    float timeScale = 1.0f;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

// Static view of the current engine's clock, in seconds, as game code reads it.
class Time {
public:
    // Scaled frame time; inside FixedUpdate it is the fixed step.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime() { return 0.02f; }
    static float maximumDeltaTime() { return 0.333f; }
    // Scaled time since start; inside FixedUpdate it is the fixed-step time.
    static float time();
    static float unscaledTime();
    static float fixedTime();
    static double realtimeSinceStartup();
    static std::int64_t frameCount();

    // 0 freezes play, 1 is normal, 8 is the manager mode's fast speed; any value >= 0 works.
    static float timeScale();
    static void SetTimeScale(float scale);

    static const Clock& Current();
};

}  // namespace engine
