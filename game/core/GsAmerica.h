#pragma once

#include <cstdint>
#include <vector>

#include "game/core/IntGrid.h"
#include "game/core/KnockoutProgress.h"

namespace game {

// The continental America cup: two groups of five, then quarter-finals, semi-finals and a final.
// Team numbers here index the cup's own team list.
class GsAmerica : public KnockoutProgress {
public:
    std::int32_t counter = 0;
    std::vector<std::int32_t> groupWinners = std::vector<std::int32_t>(8, 0);
    std::vector<std::int32_t> semifinalTeams = std::vector<std::int32_t>(4, 0);
    std::vector<std::int32_t> finalTeams = std::vector<std::int32_t>(2, 0);
    std::vector<std::int32_t> roundOneWinners = std::vector<std::int32_t>(8, 0);
    std::vector<std::int32_t> roundTwoWinners = std::vector<std::int32_t>(4, 0);
    IntGrid grp{{0, 1, 3, 6, 8}, {2, 4, 5, 7, 9}};
    IntGrid groupScores = MakeGrid(10, 8);

    void StartingGroupsSet();
    void ResetRounds();
};

}  // namespace game
