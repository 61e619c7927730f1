/*
 * Gives the local time as ticks since year 1, or the fixed date while one is set, and adds seconds
 * to such a date.
 */
#include "game/core/DeviceClock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace game {

namespace {
std::optional<engine::NrbfDateTime> fixedNow;
// 1970-01-01 in ticks since 0001-01-01.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
}  // namespace

engine::NrbfDateTime DeviceClock::Now() {
    if (fixedNow) return *fixedNow;
    const auto now = std::chrono::system_clock::now();
    // Whole microseconds are counted first; each is ten ticks of 100 ns.
    const std::int64_t unixTicks =
        std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count() * 10;
    // The local wall clock, as a phone's own date and time read it.
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is in seconds east of UTC, so UTC+2 adds 7200 * 10,000,000 ticks.
    const std::int64_t offset = static_cast<std::int64_t>(local.tm_gmtoff) * kTicksPerSecond;
    return {kUnixEpochTicks + unixTicks + offset, engine::NrbfDateTime::Kind::Local};
}

void DeviceClock::Set(std::optional<engine::NrbfDateTime> fixed) {
    fixedNow = fixed;
}

engine::NrbfDateTime DeviceClock::AddSeconds(engine::NrbfDateTime date, double seconds) {
    // Rounded to the nearest tick: 0.5 s is 5,000,000 ticks.
    const auto ticks = static_cast<std::int64_t>(std::llround(seconds * static_cast<double>(kTicksPerSecond)));
    return {date.Ticks() + ticks, date.GetKind()};
}

}  // namespace game
