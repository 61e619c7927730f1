#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <thread>

namespace engine {

FramePacer::FramePacer() : last(Clock::now()) {}

Ticks FramePacer::NextDelta() {
    const Clock::time_point now = Clock::now();
    const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(now - last).count();
    last = now;
    // 60 ticks per microsecond: ticks = ns * 60 / 1000; keep the remainder for the next frame.
    const Ticks scaled = static_cast<Ticks>(std::max<long long>(0, nanos)) * 60 + carry;
    carry = scaled % 1000;
    return scaled / 1000;
}

void FramePacer::Wait(int rate) {
    if (rate <= 0) return;
    const auto frame = std::chrono::nanoseconds(1'000'000'000LL / rate);
    const Clock::time_point due = last + frame;
    // Sleep most of the way, then spin the last stretch: sleeps overshoot by up to a millisecond.
    const auto spin = std::chrono::microseconds(500);
    if (Clock::now() + spin < due) std::this_thread::sleep_until(due - spin);
    while (Clock::now() < due) std::this_thread::yield();
}

int FramePacer::EffectiveRate(int targetFps, bool vsync, int refreshRate) {
    const int display = refreshRate > 0 ? refreshRate : 60;
    if (targetFps <= 0) return vsync ? display : 60;
    if (vsync) return std::min(targetFps, display);
    return std::clamp(targetFps, 1, 1000);
}

}  // namespace engine
