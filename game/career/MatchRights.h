#pragma once

#include <cstdint>
#include <string>

#include "engine/nrbf/NrbfDateTime.h"

namespace game {

// The two match rights ("hak"): a match uses one, and a used right comes back 30 minutes after the
// date it was used, by the device's clock, or at once after a rewarded advert.
class MatchRights {
public:
    static constexpr std::int64_t kRechargeSeconds = 1800;

    // Whole seconds from `used` to `now`, a half rounded to the even neighbour. Negative when the
    // device's clock has been set back before the date.
    static std::int64_t ElapsedSeconds(engine::NrbfDateTime used, engine::NrbfDateTime now);
    // A used right is free again once more than 30 minutes have passed.
    static bool Recharged(std::int64_t elapsed) { return elapsed > kRechargeSeconds; }
    // Minutes and seconds left, as the hub shows them: "29:60" at the moment of use, "29:1" after
    // 59 seconds, "28:60" after a minute. A clock set back holds it at "29:60"; it never reads
    // below "0:0".
    static std::string Countdown(std::int64_t elapsed);
    // A match uses the first right, or the second when the first is already used; with both used
    // the second's date moves to now.
    static void Use(bool& hak1, bool& hak2, engine::NrbfDateTime& saveDate1, engine::NrbfDateTime& saveDate2,
                    engine::NrbfDateTime now);
    // The watch-advert panel's wait: the countdown of the right that comes back first, or "0"
    // once it is due.
    static std::string FirstBack(std::int64_t elapsed1, std::int64_t elapsed2);
};

}  // namespace game
