#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/TeamsScriptable.h"

namespace game {

// The scene's handle on every team record, indexed by team number. The records are loaded once
// per run and shared by every scene, so the tournament's writes to them last across scenes.
class TeamsList : public engine::Component {
public:
    std::vector<std::shared_ptr<TeamsScriptable>> teams;

    // A list the scene left empty takes the run's records.
    void Awake() override;

    // Clears every team's group-table row.
    void ResetScores();

    // The run's records from the asset folder, read the first time they are asked for. Empty when
    // the teams file could not be read; LoadError() then says why.
    static const std::vector<std::shared_ptr<TeamsScriptable>>& RunRecords();
    static const std::string& LoadError();
};

}  // namespace game
