/*
 * Shows the current play-off round and acts on its OK button. ShowRound picks the panel from the
 * GameManager's currentRound and fills in the two teams that gs names for it. PlayoffsOkBut hands
 * the same round to KnockoutRounds and follows the outcome: on to the match-day panel, or past the
 * round and back to the main menu.
 */
#include "game/career/ZuvoPlayoffs.h"

#include "engine/ui/Text.h"
#include "game/career/KnockoutRounds.h"
#include "game/career/TeamBadge.h"
#include "game/career/TourHub.h"
#include "game/core/GameManager.h"
#include "game/core/GsWorld.h"
#include "game/core/TeamsList.h"
#include "game/ui/UiKit.h"

namespace game {

void ZuvoPlayoffs::Awake() {
    // A gs that was set beforehand is kept; the GameManager's is only the fallback.
    if (!gs && GameManager::manager) gs = GameManager::manager->gs;
    if (teamsList) matches.teamsList = teamsList->teams;
}

void ZuvoPlayoffs::OnEnable() {
    ShowRound(false);
}

void ZuvoPlayoffs::ShowRound(bool menu) {
    const GameManager* gm = GameManager::manager;
    if (!gm || !gs) return;
    const int round = gm->currentRound;
    // Runs before the range check below, so a round without a panel hides the ones that are there.
    for (int r = 0; r < static_cast<int>(playoffRounds.size()); ++r)
        UiKit::Show(playoffRounds[static_cast<size_t>(r)], r == round);
    UiKit::Show(playoffsOkButtonO, !menu && round >= 0 && round < kRounds);
    if (round < 0 || round >= kRounds || round >= static_cast<int>(roundTeamT.size())) return;
    const auto [a, b] = gs->PlayoffMatch(round);
    const auto& teams = matches.teamsList;
    for (int side = 0; side < 2; ++side) {
        const int team = side == 0 ? a : b;
        // A team number outside the list gives a null record, which is passed on to TeamBadge
        // instead of being used as an index.
        const TeamsScriptable* record = team >= 0 && team < static_cast<int>(teams.size())
                                            ? teams[static_cast<size_t>(team)].get()
                                            : nullptr;
        const auto& name = roundTeamT[static_cast<size_t>(round)][static_cast<size_t>(side)];
        TeamBadge::Show(name, roundTeamI[static_cast<size_t>(round)][static_cast<size_t>(side)], record,
                        true);
        if (name) name->SetColor(team == gm->selectedCountry ? TeamBadge::kPlayerYellow : UiKit::kWhite);
    }
}

void ZuvoPlayoffs::PlayoffsOkBut() {
    GameManager* gm = GameManager::manager;
    if (!gm || !gs) return;
    matches.round = gm->currentRound;
    // The list in matches stands in when no teamsList is set.
    const RoundOutcome out = KnockoutRounds::PlayoffRound(*gs, gm->currentRound, gm->selectedCountry, matches,
                                                          teamsList ? teamsList->teams : matches.teamsList);
    switch (out.kind) {
        case RoundOutcome::Kind::MatchDay:
            if (loadoutSc) loadoutSc->MatchDay(out.team1, out.team2);
            break;
        case RoundOutcome::Kind::Skip:
            // The round moves on and is saved before the hub returns to its menu; a match day
            // leaves currentRound untouched here.
            ++gm->currentRound;
            gm->ShowSystemMessege("Tour skiped");
            gm->Save();
            if (loadoutSc) loadoutSc->SkipToMainMenu();
            break;
        case RoundOutcome::Kind::Nothing:
            break;
    }
}

}  // namespace game
