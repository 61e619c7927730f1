#pragma once

#include <chrono>

#include "engine/core/Time.h"

namespace engine {

// Measures real frame time in engine ticks and sleeps out what is left of a frame
// at the rate the game asks for (Application::targetFrameRate).
class FramePacer {
public:
    FramePacer();

    // Real time since the previous call (or construction), in whole ticks, never negative.
    Ticks NextDelta();
    // Sleeps until the frame that began at the last NextDelta has lasted 1/rate seconds.
    void Wait(int rate);

    // The rate the loop aims for. No request means 60; under vsync the display rate caps it,
    // since swapping already waits for the display; without vsync 1000 is the ceiling.
    static int EffectiveRate(int targetFps, bool vsync, int refreshRate);

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point last;
    Ticks carry = 0;  // sub-tick remainder, so rounding never drifts the clock
};

}  // namespace engine
