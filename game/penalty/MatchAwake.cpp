/*
 * Fills the taker list before a shoot-out and lets two taps exchange rows. SetSelections sorts and
 * shows the squad, SelectShooter remembers one row and swaps it with the next one tapped, and
 * StartAwakeMatch closes the screen and starts the first kick. prevSelectionNum carries the state
 * between taps, with -1 meaning that no row is waiting.
 */
#include "game/penalty/MatchAwake.h"

#include <utility>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/TeamController.h"
#include "game/core/TeamsScriptable.h"
#include "game/penalty/MatchScript.h"
#include "game/ui/UiKit.h"

namespace game {

void MatchAwake::SetSelections(TeamController* team1C, const TeamsScriptable* t1) {
    team1Cont = team1C;
    if (!team1C) return;
    // Sorting comes first because the rows below are filled from shooters by index.
    team1C->SortPenaltyUsers(false);
    if (t1 && team1Name) team1Name->SetText(t1->flagName);
    for (size_t i = 0; i < nameTeam1.size() && i < team1C->shooters.size(); ++i) {
        const FootballerTemplate& taker = team1C->shooters[i];
        if (!taker) continue;
        if (nameTeam1[i]) nameTeam1[i]->SetText(taker->actorName);
        if (i < overallTeam1.size() && overallTeam1[i])
            overallTeam1[i]->SetText(UiKit::Decimal(taker->penaltyPower));
        if (i < numTeam1.size() && numTeam1[i]) numTeam1[i]->SetText(std::to_string(taker->num));
    }
    CloseAllSelections();
    gameObject().SetActive(true);
}

void MatchAwake::CloseAllSelections() {
    for (const auto& highlight : selection) {
        if (highlight) highlight->gameObject().SetActive(false);
    }
}

void MatchAwake::SwapText(std::vector<engine::Ref<engine::Text>>& texts, int a, int b) {
    const auto size = static_cast<int>(texts.size());
    if (a < 0 || b < 0 || a >= size || b >= size) return;
    engine::Text* first = texts[static_cast<size_t>(a)].Get();
    engine::Text* second = texts[static_cast<size_t>(b)].Get();
    if (!first || !second) return;
    // A copy is needed because the next SetText replaces this string.
    const std::string firstText = first->text();
    first->SetText(second->text());
    second->SetText(firstText);
}

void MatchAwake::SelectShooter(int num) {
    CloseAllSelections();
    if (prevSelectionNum < 0) {
        prevSelectionNum = num;
        if (num >= 0 && num < static_cast<int>(selection.size()) && selection[static_cast<size_t>(num)]) {
            selection[static_cast<size_t>(num)]->gameObject().SetActive(true);
        }
        return;
    }
    // Taps on 2 and then 4 exchange the texts of those rows and pass 2 and 4 to SwitchShooters, so
    // the screen and the squad get the same swap. Tapping one row twice leaves its texts as they
    // were.
    selectionNum = num;
    SwapText(nameTeam1, prevSelectionNum, selectionNum);
    SwapText(overallTeam1, prevSelectionNum, selectionNum);
    SwapText(numTeam1, prevSelectionNum, selectionNum);
    if (team1Cont) team1Cont->SwitchShooters(prevSelectionNum, selectionNum, true);
    prevSelectionNum = -1;
    selectionNum = -1;
}

void MatchAwake::StartAwakeMatch() {
    // A second press would otherwise replace the ball and taker of a kick already under way.
    if (matchAwaked) return;
    matchAwaked = true;
    gameObject().SetActive(false);
    if (matchScript) matchScript->CreateCurrentShoot(false);
}

}  // namespace game
