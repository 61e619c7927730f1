/*
 * Copies each designer team record into the career's own list, leaving empty records null so
 * positions still match team numbers.
 */
#include "game/core/CareerState.h"

#include "game/core/TeamsList.h"
#include "game/core/TeamsScriptable.h"

namespace game {

CareerState::CareerState() {
    const auto& designed = TeamsList::DesignerRecords();
    teams.reserve(designed.size());
    for (const auto& record : designed) {
        teams.push_back(record ? std::make_shared<TeamsScriptable>(*record) : nullptr);
    }
}

}  // namespace game
