#include "game/career/MatchRights.h"

#include <algorithm>
#include <cmath>

#include "game/core/DeviceClock.h"

namespace game {

std::int64_t MatchRights::ElapsedSeconds(engine::NrbfDateTime used, engine::NrbfDateTime now) {
    const double seconds =
        static_cast<double>(now.Ticks() - used.Ticks()) / static_cast<double>(DeviceClock::kTicksPerSecond);
    return static_cast<std::int64_t>(std::nearbyint(seconds));  // the default mode rounds halves to even
}

std::string MatchRights::Countdown(std::int64_t elapsed) {
    // Behind the date (a clock set back) the full wait shows; at the very end, nothing is left.
    const std::int64_t shown = std::clamp<std::int64_t>(elapsed, 0, kRechargeSeconds);
    if (shown == kRechargeSeconds) return "0:0";
    const std::int64_t minutes = shown / 60;
    return std::to_string(29 - minutes) + ":" + std::to_string(minutes * 60 - shown + 60);
}

void MatchRights::Use(bool& hak1, bool& hak2, engine::NrbfDateTime& saveDate1, engine::NrbfDateTime& saveDate2,
                      engine::NrbfDateTime now) {
    if (hak1) {
        hak2 = true;
        saveDate2 = now;
    } else {
        hak1 = true;
        saveDate1 = now;
    }
}

std::string MatchRights::FirstBack(std::int64_t elapsed1, std::int64_t elapsed2) {
    const std::int64_t first = elapsed1 < elapsed2 ? elapsed2 : elapsed1;
    return Recharged(first) ? "0" : Countdown(first);
}

}  // namespace game
