#pragma once

#include "engine/core/Object.h"
#include "game/manager/MatchSide.h"

namespace game {

class TeamController;
class TeamsScriptable;

// A spawned squad as the simulated match reads it: its live footballers by shooter number.
class TeamMatchSide : public MatchSide {
public:
    void Bind(TeamController* team, const TeamsScriptable* record);

    Footballer* Shooter(int shooterN) override;
    SquadData& Squad() override;
    void AddMinuteToShooters() override;
    void ReplaceLostTakers(int shooterN) override;
    TeamController* Team() const { return team.Get(); }

private:
    engine::Ref<TeamController> team;
    SquadData none;  // read when the squad is gone: no formation, no style
};

}  // namespace game
