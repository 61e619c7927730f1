#pragma once

#include "engine/core/Object.h"
#include "game/manager/OpponentBench.h"
#include "game/squad/OpponentChanges.h"

namespace game {

class Formation;
class LineupMatch;
class ShooterController;
class TeamController;

// The computer's substitutions in a manager-mode match: at the drawn change minutes (two times in
// three), for a footballer who has tired out (one time in three, a few seconds later) and for an
// injured one, five at most, a substitute of the same position when one is left. Every change
// goes through the opponent's line-up list, which makes it a substitution once the match has
// kicked off. Its formation, style and tempo never change.
//
// The match calls InitTeamCont(opponent squad) at start-up with opponentFormation and
// managerModeCont set, ChangeRandomPlayers() at each drawn minute, and SubThisPlayer(slot) at the
// end of the show of an injury to one of its footballers. The opponent list's rows need
// opponentAI set to this for the tired path.
class OpponentAI : public OpponentChanges {
public:
    engine::Ref<Formation> opponentFormation;
    engine::Ref<TeamController> teamController;
    int tempShooterNum = 0;
    engine::Ref<LineupMatch> managerModeCont;
    OpponentBench bench;

    void InitTeamCont(TeamController& tc);
    void InitSubPlayers(int posNum, int shootNm) { bench.InitSubPlayers(posNum, shootNm); }
    void ChangeRandomPlayers();
    void SubThisPlayerWSC(ShooterController& sc) override;
    void ChangePlayerLate();
    void SubThisPlayer(int shooterN);
    void ChangePlayers(int p1, int p2);

private:
    bool MatchOver() const;
};

}  // namespace game
