#include "game/scenes/TourDevHub.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/career/KnockoutRounds.h"
#include "game/career/TeamBadge.h"
#include "game/core/GameManager.h"
#include "game/core/GsWorld.h"
#include "game/core/TeamsScriptable.h"
#include "game/ui/UiKit.h"

namespace game {

void TourDevHub::MatchDay(int team1Num, int team2Num) {
    GameManager* gm = GameManager::manager;
    if (!gm) return;
    gm->playingTeam1 = team1Num;
    gm->playingTeam2 = team2Num;
    const auto& teams = gm->career.teams;
    const std::array<int, 2> both{team1Num, team2Num};
    for (size_t side = 0; side < 2; ++side) {
        const int team = both[side];
        TeamBadge::Show(mDTeamT[side], mDTeamI[side],
                        team >= 0 && team < static_cast<int>(teams.size())
                            ? teams[static_cast<size_t>(team)].get()
                            : nullptr,
                        true);
    }
    UiKit::Write(mDRoundName, GsWorld::RoundName(gm->currentRound));
    UiKit::Show(matchDay, true);
}

void TourDevHub::PlayMatchButton() {
    GameManager* gm = GameManager::manager;
    if (!gm) return;
    gm->isEliminationGame = true;
    if (gm->playingTeam1 != gm->selectedCountry) std::swap(gm->playingTeam1, gm->playingTeam2);
    gm->Save();
    gm->LoadSceneWithName("PlayMode", false);
}

void TourDevHub::SkipToMainMenu() {
    // The screen shows the next round when it opens again.
    if (!screen) return;
    screen->SetActive(false);
    screen->SetActive(true);
}

void TourDevHub::NextOpponentFinder(const std::vector<std::int32_t>& dizi) {
    const GameManager* gm = GameManager::manager;
    if (gm) engine::Log::Info("next opponent: team ", KnockoutRounds::Partner(dizi, gm->selectedCountry));
}

void TourDevHub::Eliminated() {
    GameManager* gm = GameManager::manager;
    if (!gm) return;
    gm->continueTour = false;
    gm->Save();
    UiKit::Show(eliminated, true);
}

}  // namespace game
