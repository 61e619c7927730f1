/*
 * Loads the designer's teams once per run and lets a scene's list fall back on the career's rows.
 * Both static getters go through DesignedTeams, so whichever is called first triggers the loading.
 */
#include "game/core/TeamsList.h"

#include <algorithm>

#include "engine/core/AssetPath.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/TeamsFile.h"

namespace game {

namespace {
struct Designed {
    std::vector<std::shared_ptr<const TeamsScriptable>> teams;
    std::string error;
};

const Designed& DesignedTeams() {
    // Initialised on the first call only, so a failed load is logged once and not retried. The
    // references handed out stay valid for the rest of the run.
    static const Designed designed = [] {
        TeamsFile::Result loaded = TeamsFile::Load(engine::AssetPath::Resolve(TeamsFile::kRelativePath));
        if (!loaded.Ok()) engine::Log::Error(loaded.error);
        return Designed{{loaded.teams.begin(), loaded.teams.end()}, loaded.error};
    }();
    return designed;
}
}  // namespace

void TeamsList::Awake() {
    if (teams.empty() && GameManager::manager) teams = GameManager::manager->career.teams;
}

void TeamsList::ResetScores() {
    // The rows are shared pointers, so this clears the scores for every other holder too; empty
    // slots are skipped.
    for (const auto& team : teams) {
        if (team) std::fill(team->groupScores.begin(), team->groupScores.end(), 0);
    }
}

const std::vector<std::shared_ptr<const TeamsScriptable>>& TeamsList::DesignerRecords() {
    return DesignedTeams().teams;
}

const std::string& TeamsList::LoadError() {
    return DesignedTeams().error;
}

}  // namespace game
