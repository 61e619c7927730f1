/*
 * Answers a simulated match's questions from a spawned squad. The squad is held by reference and
 * looked up on each call, so a squad that is gone yields null, the spare data or no action.
 */
#include "game/manager/TeamMatchSide.h"

#include "game/core/ShooterController.h"
#include "game/core/TeamController.h"
#include "game/core/TeamsScriptable.h"

namespace game {

void TeamMatchSide::Bind(TeamController* squad, const TeamsScriptable* record) {
    team = squad;
    // Without a record the earlier flag names stay.
    if (record) {
        flagName = record->flagName;
        flagNameShort = record->flagNameShort;
    }
}

Footballer* TeamMatchSide::Shooter(int shooterN) {
    TeamController* t = team.Get();
    if (!t || shooterN < 0) return nullptr;
    // Numbers above 9 mean the first keeper; 9 still reads the tenth shooter.
    if (shooterN > 9) return t->keepersList.empty() ? nullptr : t->keepersList[0].Get();
    if (static_cast<size_t>(shooterN) >= t->shootersList.size()) return nullptr;
    return t->shootersList[static_cast<size_t>(shooterN)].Get();
}

SquadData& TeamMatchSide::Squad() {
    if (TeamController* t = team.Get()) return *t;
    return none;
}

void TeamMatchSide::AddMinuteToShooters() {
    if (TeamController* t = team.Get()) t->AddMinuteToShooters();
}

void TeamMatchSide::ReplaceLostTakers(int shooterN) {
    if (TeamController* t = team.Get()) t->ReplaceLostTakers(shooterN);
}

}  // namespace game
