#pragma once

#include <cstdint>

namespace game {

// The player's own way through a tournament's knock-out rounds; every tournament record has it.
struct KnockoutProgress {
    std::int32_t roundOneWhichMatch = 0;  // the player's match in the first knock-out round
    std::int32_t roundTwoWhichMatch = 0;  // and in the second
    std::int32_t finalMatchNum = 0;       // which finalist the player's team is
    bool roundOnePassed = false;
    bool roundTwoPassed = false;

    // A new tournament: no round passed, no match chosen (the finalist entry is left).
    void ClearProgress() {
        roundOnePassed = false;
        roundTwoPassed = false;
        roundOneWhichMatch = 0;
        roundTwoWhichMatch = 0;
    }
};

}  // namespace game
