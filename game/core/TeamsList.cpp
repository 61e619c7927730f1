#include "game/core/TeamsList.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/AssetPath.h"
#include "game/core/TeamsFile.h"

namespace game {

namespace {
const TeamsFile::Result& RunResult() {
    static const TeamsFile::Result result = [] {
        TeamsFile::Result loaded = TeamsFile::Load(engine::AssetPath::Resolve(TeamsFile::kRelativePath));
        if (!loaded.Ok()) engine::Log::Error(loaded.error);
        return loaded;
    }();
    return result;
}
}  // namespace

void TeamsList::Awake() {
    if (teams.empty()) teams = RunRecords();
}

void TeamsList::ResetScores() {
    for (const auto& team : teams) {
        if (team) std::fill(team->groupScores.begin(), team->groupScores.end(), 0);
    }
}

const std::vector<std::shared_ptr<TeamsScriptable>>& TeamsList::RunRecords() {
    return RunResult().teams;
}

const std::string& TeamsList::LoadError() {
    return RunResult().error;
}

}  // namespace game
