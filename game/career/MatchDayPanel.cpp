/*
 * Prepares and launches the player's knock-out match. Open stores the pairing in the shared
 * GameManager and fills the panel; PlayMatchButton later reads that pairing back, so Open has to
 * come first.
 */
#include "game/career/MatchDayPanel.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/career/TeamBadge.h"
#include "game/core/GameManager.h"
#include "game/core/TeamsScriptable.h"
#include "game/ui/UiKit.h"

namespace game {

void MatchDayPanel::Open(int team1Num, int team2Num, const std::string& roundName,
                         const std::vector<std::shared_ptr<TeamsScriptable>>& teams) {
    GameManager* gm = GameManager::manager;
    if (!gm) return;
    gm->playingTeam1 = team1Num;
    gm->playingTeam2 = team2Num;
    const std::array<int, 2> both{team1Num, team2Num};
    for (size_t side = 0; side < 2; ++side) {
        const int team = both[side];
        // A number outside the list gives a null record, which TeamBadge shows as "?" without a
        // flag.
        const bool known = team >= 0 && team < static_cast<int>(teams.size());
        TeamBadge::Show(mDTeamT[side], mDTeamI[side],
                        known ? teams[static_cast<size_t>(team)].get() : nullptr, true);
    }
    UiKit::Write(mDRoundName, roundName);
    gameObject().SetActive(true);
}

void MatchDayPanel::PlayMatchButton() {
    GameManager* gm = GameManager::manager;
    if (!gm) return;
    gm->isEliminationGame = true;
    // A quick match earlier in this run must not turn the career's match into one.
    gm->isItQuickMatch = false;
    const int player = gm->PlayerTeam();
    // With player 7, a stored pairing of 3 against 7 becomes 7 against 3. The swap precedes Save
    // so the saved order matches.
    if (gm->playingTeam1 != player) std::swap(gm->playingTeam1, gm->playingTeam2);
    gm->Save();
    gm->LoadSceneWithName("PlayMode", false);
}

}  // namespace game
