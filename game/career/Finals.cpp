/*
 * Shows the two finalists on the final's banner, looking each up by its index in teamsList; a
 * missing list or a number out of range passes a null record to TeamBadge.
 */
#include "game/career/Finals.h"

#include "game/career/TeamBadge.h"
#include "game/core/TeamsList.h"

namespace game {

void Finals::InitTheFinals(int team1, int team2) {
    const auto record = [this](int team) -> const TeamsScriptable* {
        if (!teamsList || team < 0 || team >= static_cast<int>(teamsList->teams.size())) return nullptr;
        return teamsList->teams[static_cast<size_t>(team)].get();
    };
    TeamBadge::Show(team1Text, team1I, record(team1), true);
    TeamBadge::Show(team2Text, team2I, record(team2), true);
}

}  // namespace game
