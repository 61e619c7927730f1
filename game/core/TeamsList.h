#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/TeamsScriptable.h"

namespace game {

// The scene's handle on every team record, indexed by team number. The rows are the game
// manager's career copy, shared by every scene of the run, so the tournament's writes to them
// last across scenes while the designer's records stay as they were read.
class TeamsList : public engine::Component {
public:
    std::vector<std::shared_ptr<TeamsScriptable>> teams;

    // A list the scene left empty takes the career's rows.
    void Awake() override;

    // Clears every team's group-table row.
    void ResetScores();

    // The designer's records from the asset folder, read the first time they are asked for and
    // never written. Empty when the teams file could not be read; LoadError() then says why.
    static const std::vector<std::shared_ptr<const TeamsScriptable>>& DesignerRecords();
    static const std::string& LoadError();
};

}  // namespace game
