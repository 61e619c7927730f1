#pragma once

#include "game/core/PlayerData.h"

namespace game::test {

// A player in the middle of a career, with a title behind them: the save the menu's screenshots
// and benchmarks show.
inline void MakeMidCareer(PlayerData& save) {
    save.tutoDone = true;
    save.continueTour = true;
    save.currentRound = 5;
    save.selectedCountry = 7;
    save.championed = true;
    save.level = 4;
    save.gem = 120;
}

}  // namespace game::test
