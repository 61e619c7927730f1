/*
 * Puts the six-group layout back to its starting draw and zeroes its result lists; GroupTeamsSort
 * flattens whatever grp holds at that moment, so the groups must be set first.
 */
#include "game/core/GroupsScriptable.h"

namespace game {

void GroupsScriptable::StartingGroupsSet() {
    grp = startingGroups;
    ZeroList(groupWinners);
    ZeroList(groupTeamsSort);
}

void GroupsScriptable::ResetRounds() {
    ClearProgress();
    ZeroList(roundOneWinners);
    ZeroList(roundTwoWinners);
    ZeroList(finalTeams);
}

void GroupsScriptable::GroupTeamsSort() {
    counter = 0;
    for (const auto& row : grp) {
        for (const std::int32_t team : row) {
            // Stops when the list is full, so a larger grp cannot write past its end.
            if (counter >= static_cast<std::int32_t>(groupTeamsSort.size())) return;
            groupTeamsSort[static_cast<size_t>(counter++)] = team;
        }
    }
}

}  // namespace game
