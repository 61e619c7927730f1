#include "game/core/GsAmerica.h"

namespace game {

void GsAmerica::StartingGroupsSet() {
    ZeroList(groupWinners);
}

void GsAmerica::ResetRounds() {
    ClearProgress();
    ZeroList(roundTwoWinners);
    ZeroList(finalTeams);
    ZeroGrid(groupScores);
}

}  // namespace game
