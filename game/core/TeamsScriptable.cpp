/*
 * Keeps a team's squad data and its spawning template in step; flagName must be set first, as it
 * names the template.
 */
#include "game/core/TeamsScriptable.h"

#include "game/core/TeamController.h"

namespace game {

void TeamsScriptable::SetSquad(std::shared_ptr<const SquadData> data) {
    squad = std::move(data);
    teamPrefab = TeamController::PrefabFor(flagName + " squad", squad);
}

}  // namespace game
