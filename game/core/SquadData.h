#pragma once

#include <vector>

#include "engine/core/MathTypes.h"
#include "game/core/FlagDesign.h"
#include "game/core/FootballerTemplate.h"

namespace game {

// What a squad template holds: the line-up, the set-piece takers, tactics and colours.
struct SquadData {
    static constexpr int kOutfieldSize = 16;  // 0 to 9 starters by formation slot, 10 to 15 the bench
    static constexpr int kStarters = 10;

    std::vector<FootballerTemplate> shooters;
    FootballerTemplate keeper;   // in goal
    FootballerTemplate keeper2;  // reserve
    int formationSortNum = 2;    // 1 to 8, see the formation table
    int playingStyle = 3;        // 1 to 5
    int penaltyUserNum = 0;      // 0 to 9 a starter by slot, 10 the keeper in goal
    int freekickUserNum = 0;     // 0 to 9 a starter by slot
    engine::Vector4 teamMainShirtColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Vector4 teamShirtNumColor{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Vector4 teamKeeperShirtColor{0.2f, 0.2f, 0.2f, 1.0f};
    engine::Vector4 teamKeeperNumColor{1.0f, 1.0f, 1.0f, 1.0f};
    FlagDesign teamShirtAmblem;  // sic (emblem): the badge put on every shirt
};

}  // namespace game
