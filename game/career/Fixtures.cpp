/*
 * Shows the fixtures of a world group match-day and starts the player's match. OnEnable fills
 * match and the name boxes through GroupStage, using the round held by the GameManager. The start
 * button then lets GroupStage decide the other matches, leaves the player's pairing in the
 * GameManager and loads the pitch scene. InitTeams has to have run for the current round, because
 * the button plays whatever match holds.
 */
#include "game/career/Fixtures.h"

#include "engine/ui/Text.h"
#include "game/career/TeamBadge.h"
#include "game/core/GameManager.h"
#include "game/core/GsWorld.h"
#include "game/core/TeamsList.h"
#include "game/ui/UiKit.h"

namespace game {

void Fixtures::Awake() {
    GameManager* gm = GameManager::manager;
    if (!gs && gm) gs = gm->gs;
    if (teamsList) matches.teamsList = teamsList->teams;
}

void Fixtures::OnEnable() {
    started = false;
    InitTeams();
    if (GameManager::manager) playerTeamN = GameManager::manager->selectedCountry;
}

void Fixtures::InitTeams() {
    const GameManager* gm = GameManager::manager;
    if (!gm || !gs) return;
    // DayTitle gives an empty string outside the three group days, so its first character serves
    // as the test.
    const int round = gm->currentRound;
    // Only a group match-day has fixtures; any other round leaves the panel as it is.
    if (GroupStage::DayTitle(round)[0] == '\0') return;
    UiKit::Write(roundName, GroupStage::DayTitle(round));
    match = GroupStage::DayFixtures(*gs, round);
    const auto& teams = matches.teamsList;
    for (int k = 0; k < GroupStage::kMatches; ++k) {
        for (int side = 0; side < 2; ++side) {
            // Boxes run two to a match: k = 5 and side 1 give box 11, the second team of group C's
            // second match. Boxes missing from a shorter list are passed on as empty references.
            const size_t at = static_cast<size_t>(2 * k + side);
            const int team = match[static_cast<size_t>(k)][static_cast<size_t>(side)];
            const TeamsScriptable* record = team >= 0 && team < static_cast<int>(teams.size())
                                                ? teams[static_cast<size_t>(team)].get()
                                                : nullptr;
            TeamBadge::Show(at < teamNames.size() ? teamNames[at] : engine::Ref<engine::Text>(),
                            at < icons.size() ? icons[at] : engine::Ref<FlagGraphic>(), record);
            if (at < teamNames.size() && teamNames[at]) {
                teamNames[at]->SetColor(team == gm->selectedCountry ? TeamBadge::kPlayerYellow
                                                                    : UiKit::kWhite);
            }
        }
    }
}

void Fixtures::GroupMatchStartButton() {
    GameManager* gm = GameManager::manager;
    if (!gm || !gs || started) return;
    matches.round = gm->currentRound;
    const auto [team1, team2] = GroupStage::PlayDay(match, playerTeamN, matches);
    if (team1 < 0) {
        // Not a day of the player's team (the panel was filled for another round).
        gm->ShowSystemMessege("No match for your team on this day");
        return;
    }
    // Set only once a match for the player is found, so a refused start does not block the button.
    started = true;
    gm->playingTeam1 = team1;
    gm->playingTeam2 = team2;
    gm->isEliminationGame = false;
    gm->afterGroupGame = true;
    gm->LoadSceneWithName("PlayMode", false);
}

}  // namespace game
