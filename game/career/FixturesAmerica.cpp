/*
 * Shows the America cup's fixtures for one group stage and starts that stage. OnEnable fills match
 * from the pairs of the stage held in gs. The start button decides the matches without the player,
 * then either sends the player's match to the pitch or, if the team rests, calls AfterMatchButton
 * on the cup's scene. Team numbers in match are cup numbers and become world numbers only when
 * handed to the GameManager.
 */
#include "game/career/FixturesAmerica.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/career/AmericaCup.h"
#include "game/career/AmericaCupSc.h"
#include "game/career/TeamBadge.h"
#include "game/core/GameManager.h"
#include "game/core/GsAmerica.h"
#include "game/core/TeamsList.h"
#include "game/ui/UiKit.h"

namespace game {

void FixturesAmerica::Awake() {
    if (!gs && GameManager::manager) gs = &GameManager::manager->career.america;
    if (teamsList) matches.teamsList = teamsList->teams;
    matches.cup = "america";
}

// Clearing started here makes the button work again when the cup's scene reopens the panel for the
// next stage.
void FixturesAmerica::OnEnable() {
    started = false;
    InitTeams();
    if (loadoutSc) playerTeamN = loadoutSc->PlayerCupTeam();
}

void FixturesAmerica::InitTeams() {
    if (!gs) return;
    UiKit::Write(roundName, "Stage " + std::to_string(gs->currentRound + 1));
    SetStageTeams(gs->currentRound);
}

void FixturesAmerica::SetStageTeams(int stageN) {
    if (stageN < 0 || stageN >= GsAmerica::kStages) return;
    const auto pairs = AmericaCup::StagePairs(stageN);
    const auto& teams = matches.teamsList;
    const auto record = [&teams](int team) -> const TeamsScriptable* {
        return team >= 0 && team < static_cast<int>(teams.size()) ? teams[static_cast<size_t>(team)].get()
                                                                  : nullptr;
    };
    for (size_t m = 0; m < pairs.size(); ++m) {
        // Set before the box check below, so the pairing is stored even when there is no text box
        // for it.
        match[m] = {pairs[m][0], pairs[m][1], 0, 0};
        for (size_t side = 0; side < 2; ++side) {
            // Two boxes to a match: m = 2 and side 1 give box 5, the second team of group B's
            // first match.
            const size_t at = 2 * m + side;
            if (at >= teamNames.size()) continue;
            TeamBadge::Show(teamNames[at], at < icons.size() ? icons[at] : engine::Ref<FlagGraphic>(),
                            record(pairs[m][side]));
            if (teamNames[at]) {
                teamNames[at]->SetColor(pairs[m][side] == playerTeamN ? TeamBadge::kPlayerYellow
                                                                      : UiKit::kWhite);
            }
        }
    }
    const TeamsScriptable* restA = record(AmericaCup::Resting(stageN, 0));
    const TeamsScriptable* restB = record(AmericaCup::Resting(stageN, 1));
    if (restA && restB) UiKit::Write(restingT, "Resting: " + restA->flagName + " and " + restB->flagName);
}

void FixturesAmerica::GroupMatchStartButton() {
    GameManager* gm = GameManager::manager;
    if (!gm || !gs || started || gs->currentRound >= GsAmerica::kStages) return;
    started = true;
    matches.round = gs->currentRound;
    playerNotPassBuy = false;
    // The player's entry keeps its zero goals, while the others are replaced by what GroupMatch
    // returns. The loop runs to its end before a scene is loaded, so the whole stage is decided by
    // then.
    for (auto& m : match) {
        if (m[0] == playerTeamN || m[1] == playerTeamN) {
            if (loadoutSc) {
                gm->playingTeam1 = loadoutSc->WorldTeam(m[0]);
                gm->playingTeam2 = loadoutSc->WorldTeam(m[1]);
            }
            playerNotPassBuy = true;
            continue;
        }
        m = matches.GroupMatch(m[0], m[1]);
    }
    gm->afterGroupGame = true;
    if (playerNotPassBuy) {
        gm->isEliminationGame = false;
        // Together with afterGame, this flag makes the cup scene's Start book the result.
        gm->isItAmericaCup = true;
        gm->LoadSceneWithName("PlayMode", false);
        return;
    }
    // The player's team rests: the stage is over at once.
    gm->afterGroupGame = false;
    // Goes on without a pitch scene; AfterMatchButton saves the rows that the loop above has just
    // decided.
    if (loadoutSc) loadoutSc->AfterMatchButton();
}

}  // namespace game
