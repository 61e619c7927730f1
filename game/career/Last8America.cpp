/*
 * Draws the America cup's bracket and leads from it to the player's knock-out match. Each time the
 * page is enabled, SetTeams redraws the slots from the cup record and stores the player's match
 * and opponent numbers. OkButton then hands that match number to the manager, has AmericaCup play
 * the round, and opens the match-day only if the round has one for the player.
 */
#include "game/career/Last8America.h"

#include <array>

#include "engine/ui/Text.h"
#include "game/career/AmericaCup.h"
#include "game/career/AmericaCupSc.h"
#include "game/career/TeamBadge.h"
#include "game/core/GameManager.h"
#include "game/core/GsAmerica.h"
#include "game/core/TeamsList.h"
#include "game/ui/UiKit.h"

namespace game {

namespace {
// The quarter-final slots in bracket order: each pair of slots is one quarter-final.
constexpr std::array<int, 8> kQuarterSlots{0, 7, 1, 6, 4, 3, 5, 2};
}  // namespace

// A gs set beforehand is kept; otherwise it points into the manager's career, which owns it.
// SetTeams looks teams up in matches.teamsList, so this must run first.
void Last8America::Awake() {
    if (!gs && GameManager::manager) gs = &GameManager::manager->career.america;
    if (teamsList) matches.teamsList = teamsList->teams;
    matches.cup = "america";
}

void Last8America::OnEnable() {
    SetTeams();
}

void Last8America::SetTeams() {
    if (!gs) return;
    const int round = gs->currentRound;
    const int player = loadoutSc ? loadoutSc->PlayerCupTeam() : -1;
    const auto& teams = matches.teamsList;
    const auto show = [&](const std::vector<engine::Ref<engine::Text>>& names,
                          const std::vector<engine::Ref<FlagGraphic>>& flags, size_t slot, int team,
                          bool known) {
        if (slot >= names.size()) return;
        // Not yet known, -1 and out of range all lead to a null record, and the slot is drawn
        // without a team.
        const TeamsScriptable* record = known && team >= 0 && team < static_cast<int>(teams.size())
                                            ? teams[static_cast<size_t>(team)].get()
                                            : nullptr;
        TeamBadge::Show(names[slot], slot < flags.size() ? flags[slot] : engine::Ref<FlagGraphic>(), record);
        if (names[slot])
            names[slot]->SetColor(record && team == player ? TeamBadge::kPlayerYellow : UiKit::kWhite);
    };
    // A round's slots show once its list is drawn up; before that they wait empty.
    for (size_t s = 0; s < kQuarterSlots.size(); ++s) {
        // Neighbouring slots are opponents: slots 2 and 3 show groupWinners entries 1 and 6.
        show(last8NameT, last8NameImg, s, gs->groupWinners[static_cast<size_t>(kQuarterSlots[s])],
             round >= GsAmerica::kQuarterFinalRound);
    }
    // In the semi-final round itself the eight and the four are filled, while the two finalists
    // still wait for the round after.
    for (size_t s = 0; s < 4; ++s)
        show(last4NameT, last4NameImg, s, gs->semifinalTeams[s], round > GsAmerica::kQuarterFinalRound);
    for (size_t s = 0; s < 2; ++s)
        show(finalsNameT, finalsNameImg, s, gs->finalTeams[s], round > GsAmerica::kSemiFinalRound);
    const auto [num, opponent] = AmericaCup::PlayerMatch(*gs, round, player);
    // Having no match is stored as 0, which is also a valid match number, so the OK button below
    // tests num itself.
    matchNum = num < 0 ? 0 : num;
    opponentNum = opponent;
    UiKit::Show(ok, round >= GsAmerica::kQuarterFinalRound && round <= GsAmerica::kFinalRound && num >= 0);
}

void Last8America::OkButton() {
    GameManager* gm = GameManager::manager;
    if (!gm || !gs || !loadoutSc) return;
    gm->tempMatchNum = matchNum;
    // Set before the call so that `matches` carries the current round when KnockoutRound uses it.
    matches.round = gs->currentRound;
    const RoundOutcome out =
        AmericaCup::KnockoutRound(*gs, gs->currentRound, loadoutSc->PlayerCupTeam(), matches);
    if (out.kind == RoundOutcome::Kind::MatchDay) loadoutSc->MatchDay(out.team1, out.team2);
}

}  // namespace game
