#pragma once

#include <optional>

#include "engine/nrbf/NrbfDateTime.h"

namespace game {

// The device's local date and time, as the save file stores dates (100 ns ticks since year 1).
// The match rights' dates follow this clock, so they run on while the game is closed; tests and
// seeded runs can set it.
class DeviceClock {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    static engine::NrbfDateTime Now();
    // Nothing gives the device's clock back.
    static void Set(std::optional<engine::NrbfDateTime> fixed);
    static engine::NrbfDateTime AddSeconds(engine::NrbfDateTime date, double seconds);
};

}  // namespace game
