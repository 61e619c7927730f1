#pragma once

#include <memory>
#include <vector>

#include "game/core/GsWorld.h"
#include "game/core/TeamsScriptable.h"

namespace game {

// The 37 team records as the designer's data places them: their numbers, strength 80 and
// experience 80, and the starting groups' opponents (a play-off team's list left empty).
inline std::vector<std::shared_ptr<TeamsScriptable>> TeamsWithStartingOpponents() {
    std::vector<std::shared_ptr<TeamsScriptable>> teams;
    for (int i = 0; i < GsWorld::kTeams; ++i) {
        teams.push_back(std::make_shared<TeamsScriptable>());
        teams.back()->teamNum = i;
        teams.back()->overall = 80;
        teams.back()->exp = 80;
    }
    for (int row = 0; row < GsWorld::kGroups; ++row) {
        for (int slot = 0; slot < GsWorld::kSlots; ++slot) {
            if (GsWorld::IsPlayoffSlot(row, slot)) continue;
            auto& team = *teams[static_cast<size_t>(GsWorld::kStartingGroups[row][slot])];
            for (int day = 0; day < 3; ++day) {
                team.groupOppos[static_cast<size_t>(day)] =
                    GsWorld::kStartingGroups[row][GsWorld::OpponentSlot(slot, day)];
            }
        }
    }
    return teams;
}

}  // namespace game
