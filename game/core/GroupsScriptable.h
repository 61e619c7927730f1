#pragma once

#include <cstdint>
#include <vector>

#include "game/core/IntGrid.h"
#include "game/core/KnockoutProgress.h"

namespace game {

// A six-group tournament layout of the same family as GsWorld; the career does not use it.
class GroupsScriptable : public KnockoutProgress {
public:
    static constexpr int kGroups = 6;
    static constexpr int kSlots = 4;

    IntGrid startingGroups{{33, 17, 35, 32}, {7, 9, 2, 26},   {20, 34, 0, 0},
                           {8, 5, 6, 0},     {30, 31, 23, 0}, {24, 10, 12, 0}};
    std::int32_t counter = 0;
    std::vector<std::int32_t> groupTeamsSort = std::vector<std::int32_t>(kGroups * kSlots, 0);
    std::vector<std::int32_t> groupWinners = std::vector<std::int32_t>(16, 0);
    std::vector<std::int32_t> roundOneWinners = std::vector<std::int32_t>(8, 0);
    std::vector<std::int32_t> finalTeams = std::vector<std::int32_t>(2, 0);
    std::vector<std::int32_t> roundTwoWinners = std::vector<std::int32_t>(4, 0);
    IntGrid groupScores = MakeGrid(kGroups * kSlots, 8);
    IntGrid grp = MakeGrid(kGroups, kSlots);

    void StartingGroupsSet();
    void ResetRounds();
    // All teams of grp in one list, group by group.
    void GroupTeamsSort();
};

}  // namespace game
