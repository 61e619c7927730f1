#pragma once

#include <memory>
#include <vector>

#include "game/core/GsAmerica.h"
#include "game/core/GsWorld.h"

namespace game {

class TeamsScriptable;

// What a career changes during one run: the tournament records and the run's own copy of the team
// records, whose purchases, opponents and group tables the menu and the tournament write. The game
// manager owns it, so a new manager (a new engine in a test) starts again from the designer's data,
// which stays as it was read.
class CareerState {
public:
    // Copies the designer's team records.
    CareerState();

    GsWorld world;
    GsAmerica america;  // the America cup's groups; no screen plays the cup yet
    std::vector<std::shared_ptr<TeamsScriptable>> teams;  // by team number
};

}  // namespace game
