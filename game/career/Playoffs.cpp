/*
 * Shows the knock-out bracket and advances it. SetTeams refills the slots stage by stage up to the
 * current round, with Fill doing the work for each list and noting whether the player's team is in
 * it. OkButton hands the round to KnockoutRounds together with the matches member, then opens the
 * match-day if the outcome asks for one. The team records reach matches in Awake, and both Fill
 * and the draws depend on them.
 */
#include "game/career/Playoffs.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/career/Finals.h"
#include "game/career/KnockoutRounds.h"
#include "game/career/TeamBadge.h"
#include "game/career/TourHub.h"
#include "game/core/GameManager.h"
#include "game/core/GsWorld.h"
#include "game/core/TeamsList.h"
#include "game/ui/FlagGraphic.h"
#include "game/ui/UiKit.h"

namespace game {

void Playoffs::Awake() {
    if (!gs && GameManager::manager) gs = GameManager::manager->gs;
    // Until this list is set, Fill finds no records and every slot shows "?".
    if (teamsList) matches.teamsList = teamsList->teams;
}

void Playoffs::OnEnable() {
    SetTeams();
}

// The stages accumulate: a quarter-final fills the Last 16 and the quarter-finalists, and later
// rounds add the semi-finalists. Each early return first clears the slots of stages not yet
// reached.
void Playoffs::SetTeams() {
    const GameManager* gm = GameManager::manager;
    if (!gm || !gs) return;
    const int round = gm->currentRound;
    const bool bracketRound = round >= GsWorld::kLast16Round && round <= GsWorld::kFinalRound;
    // The banner is on throughout the bracket rounds; in other rounds it is hidden and the slots
    // are left as they were.
    UiKit::Show(finalsBanner, bracketRound);
    if (!bracketRound) return;
    // The finalists are known at the final only.
    if (finalsSc && round != GsWorld::kFinalRound) finalsSc->InitTheFinals(-1, -1);
    Init16();
    if (round == GsWorld::kLast16Round) {
        DisableOtherTeamNames(true);
        return;
    }
    InitQuarter();
    if (round == GsWorld::kQuarterFinalRound) {
        DisableOtherTeamNames(false);
        return;
    }
    InitSemi();
    if (round == GsWorld::kFinalRound && finalsSc)
        finalsSc->InitTheFinals(gs->finalTeams[0], gs->finalTeams[1]);
}

// True, used in the Last 16, clears quarter-final and semi-final slots; false, used in the
// quarter-finals, clears the semi-final slots alone.
void Playoffs::DisableOtherTeamNames(bool disableFiTeams) {
    const auto clear = [](const std::vector<engine::Ref<engine::Text>>& names,
                          const std::vector<engine::Ref<FlagGraphic>>& flags) {
        for (const auto& name : names) UiKit::Write(name, "");
        for (const auto& flag : flags) {
            if (flag) flag->gameObject().SetActive(false);
        }
    };
    clear(WinnersText, WinnerI);
    if (disableFiTeams) clear(GFiText, GFiI);
}

bool Playoffs::Fill(const std::vector<std::int32_t>& list,
                    const std::vector<engine::Ref<engine::Text>>& names,
                    const std::vector<engine::Ref<FlagGraphic>>& flags, bool mark) {
    const int player = GameManager::manager ? GameManager::manager->selectedCountry : -1;
    const auto& teams = matches.teamsList;
    bool found = false;
    for (size_t k = 0; k < list.size(); ++k) {
        const int team = list[k];
        const TeamsScriptable* record = team >= 0 && team < static_cast<int>(teams.size())
                                            ? teams[static_cast<size_t>(team)].get()
                                            : nullptr;
        // The list may be longer than the labels or flags; the surplus gets null references, which
        // TeamBadge skips.
        const engine::Ref<engine::Text> name = k < names.size() ? names[k] : engine::Ref<engine::Text>();
        TeamBadge::Show(name, k < flags.size() ? flags[k] : engine::Ref<FlagGraphic>(), record);
        const bool isPlayer = team == player;
        // White is written explicitly because slots are reused, and a yellow label from an earlier
        // fill would otherwise stay yellow.
        if (name) name->SetColor(isPlayer && mark ? TeamBadge::kPlayerYellow : UiKit::kWhite);
        if (!isPlayer) continue;
        found = true;
        // Later marked stages overwrite this, so after InitQuarter it holds the quarter-final
        // partner if the player got that far, otherwise the Last 16 one.
        if (mark) opponentTeamNum = KnockoutRounds::Partner(list, team);
    }
    return found;
}

void Playoffs::Init16() {
    if (gs) Fill(gs->groupWinners, GFoText, GFoI, true);
}

void Playoffs::InitQuarter() {
    if (!gs) return;
    // Being in the quarter-final list proves the player won the previous round; the flag is only
    // ever set here, not cleared.
    if (Fill(gs->quarterFinals, GFiText, GFiI, true)) gs->roundOnePassed = true;
    if (loadoutSc) loadoutSc->NextOpponentFinder(gs->quarterFinals);
}

void Playoffs::InitSemi() {
    if (!gs) return;
    if (Fill(gs->semifinalTeams, WinnersText, WinnerI, false)) gs->roundTwoPassed = true;
    if (loadoutSc) loadoutSc->NextOpponentFinder(gs->semifinalTeams);
}

void Playoffs::OkButton() {
    GameManager* gm = GameManager::manager;
    if (!gm || !gs) return;
    const int round = gm->currentRound;
    if (round < GsWorld::kLast16Round || round > GsWorld::kFinalRound) {
        // Nothing to play here: the bracket screen closes.
        if (engine::Transform* parent = transform().parent()) parent->gameObject().SetActive(false);
        return;
    }
    // The draws log this round number, so it has to be set before BracketRound uses matches.
    matches.round = round;
    const RoundOutcome out = KnockoutRounds::BracketRound(*gs, round, gm->selectedCountry, matches);
    if (out.kind == RoundOutcome::Kind::MatchDay && loadoutSc) loadoutSc->MatchDay(out.team1, out.team2);
}

void Playoffs::IsItMenu(bool menu) {
    UiKit::Show(ok, !menu);
}

}  // namespace game
