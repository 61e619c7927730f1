/*
 * Decides when the computer's side changes a footballer and carries the change out. A random
 * change, a tired footballer and a direct call with a slot all end in SubThisPlayer, which asks
 * the bench for a substitute and hands the pair to ChangePlayers. InitTeamCont has to run first,
 * because it supplies the squad and fills the bench lists that the picks draw from.
 */
#include "game/manager/OpponentAI.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/core/ShooterController.h"
#include "game/core/TeamController.h"
#include "game/squad/Formation.h"
#include "game/squad/FormationFootballer.h"
#include "game/squad/LineupMatch.h"

namespace game {

bool OpponentAI::MatchOver() const {
    return managerModeCont && managerModeCont->MatchOver();
}

// Set opponentFormation before this call, or the rows get no link back. Bench slots are appended,
// so a second call would file them twice.
void OpponentAI::InitTeamCont(TeamController& tc) {
    teamController = &tc;
    for (int slot = OpponentBench::kFirstBenchSlot; slot < static_cast<int>(tc.shootersList.size()); ++slot) {
        if (const ShooterController* footballer = tc.shootersList[static_cast<size_t>(slot)]) {
            InitSubPlayers(footballer->mainPos, slot);
        }
    }
    // The list's rows tell this manager when one of his footballers tires out.
    if (opponentFormation) {
        for (auto& row : opponentFormation->shooters) {
            if (row) row->opponentAI = this;
        }
    }
}

void OpponentAI::ChangeRandomPlayers() {
    // The upper bound is exclusive: the draw is 0, 1 or 2, and 0 drops the change.
    if (engine::Random::Range(0, 3) == 0) return;
    const std::vector<int>& candidates = bench.RandomCandidates();
    if (candidates.empty()) return;
    SubThisPlayer(
        candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))]);
}

void OpponentAI::SubThisPlayerWSC(ShooterController& sc) {
    if (engine::Random::Range(0, 3) > 0 || !teamController) return;
    const auto& list = teamController->shootersList;
    // Only a footballer on the pitch is replaced: one already taken off still tires on the bench's
    // row, and bringing him "off" again would swap two bench footballers for nothing.
    const int starters = std::min(static_cast<int>(list.size()), OpponentBench::kFirstBenchSlot);
    for (int slot = 0; slot < starters; ++slot) {
        if (list[static_cast<size_t>(slot)].Get() != &sc) continue;
        // The slot waits in a field because the delayed call carries no argument; the delay is a
        // whole number from 3 to 7.
        tempShooterNum = slot;
        Invoke(&OpponentAI::ChangePlayerLate, static_cast<float>(engine::Random::Range(3, 8)));
        return;
    }
}

void OpponentAI::ChangePlayerLate() {
    SubThisPlayer(tempShooterNum);
}

void OpponentAI::SubThisPlayer(int shooterN) {
    // Tested here, after any delay, so a match that ended or a budget spent in the meantime still
    // stops the change. It must also precede the pick, which already strikes the substitute off
    // the position lists.
    if (MatchOver() || !teamController || !bench.BudgetLeft()) return;
    const auto& list = teamController->shootersList;
    if (shooterN < 0 || shooterN >= static_cast<int>(list.size()) || !list[static_cast<size_t>(shooterN)])
        return;
    const auto substitute = bench.PickSubstitute(list[static_cast<size_t>(shooterN)]->mainPos,
                                                 [](int n) { return engine::Random::Range(0, n); });
    if (substitute) ChangePlayers(shooterN, *substitute);
}

void OpponentAI::ChangePlayers(int p1, int p2) {
    if (!bench.BudgetLeft()) return;
    // Made reads this field to strike the substitute off the full bench list, so it is set before
    // that call.
    bench.tempEnteringPlayer = p2;
    if (opponentFormation) opponentFormation->OpponentAIChange(p1, p2);
    bench.Made(p1);
}

}  // namespace game
