/*
 * Answers the tournament screens' hub calls with simple panels, a reopened screen or a log line,
 * reading the game manager afresh on each call that needs it. A call does nothing when the manager
 * or panel it depends on is absent.
 */
#include "game/scenes/TourDevHub.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/career/KnockoutRounds.h"
#include "game/career/MatchDayPanel.h"
#include "game/core/GameManager.h"
#include "game/core/GsWorld.h"
#include "game/ui/UiKit.h"

namespace game {

void TourDevHub::MatchDay(int team1Num, int team2Num) {
    const GameManager* gm = GameManager::manager;
    if (gm && matchDay)
        matchDay->Open(team1Num, team2Num, GsWorld::RoundName(gm->currentRound), gm->career.teams);
}

void TourDevHub::SkipToMainMenu() {
    // The screen shows the next round when it opens again.
    if (!screen) return;
    // Switching off first makes the next line a fresh activation.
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
    // Cleared before saving, so the save records that the career no longer continues.
    gm->continueTour = false;
    gm->Save();
    UiKit::Show(eliminated, true);
}

}  // namespace game
