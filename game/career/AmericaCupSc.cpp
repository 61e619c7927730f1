/*
 * Runs the America cup's scene, from the team choice through the group stages and the knock-out
 * rounds. Two numberings meet here: cup numbers index teamsList and entrants, while
 * selectedCountry, the playing teams and the match-day panel use world numbers. Progress lives in
 * gs, and ShowPage picks the page from its continueCup and currentRound. After a match Start hands
 * over to AfterMatch, which leads to Eliminated, Champion or AfterMatchButton; these change gs,
 * save and redraw. Awake has to come before Start so that gs is set.
 */
#include "game/career/AmericaCupSc.h"

#include <algorithm>
#include <string>

#include "engine/core/Events.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/career/AmericaCup.h"
#include "game/career/FixturesAmerica.h"
#include "game/career/KnockoutRounds.h"
#include "game/career/Last8America.h"
#include "game/career/MatchDayPanel.h"
#include "game/career/Matches.h"
#include "game/career/TeamBadge.h"
#include "game/core/Counters.h"
#include "game/core/GameManager.h"
#include "game/core/GsAmerica.h"
#include "game/core/TeamsList.h"
#include "game/frontend/MenuScript.h"
#include "game/ui/UiKit.h"
#include "game/ui/UiTable.h"

namespace game {

namespace {
// The static empty list gives callers a valid reference when no list is set, so their size checks
// see no teams.
const std::vector<std::shared_ptr<TeamsScriptable>>& TeamsOf(const engine::Ref<TeamsList>& list) {
    static const std::vector<std::shared_ptr<TeamsScriptable>> none;
    return list ? list->teams : none;
}
}  // namespace

void AmericaCupSc::Awake() {
    if (!gs && GameManager::manager) gs = &GameManager::manager->career.america;
}

void AmericaCupSc::Start() {
    GameManager* gm = GameManager::manager;
    // The cup flag is tested before it is cleared, and the result is booked before the page is
    // drawn. A finished match without the cup flag keeps its afterGame mark.
    if (gm && gm->afterGame && gm->isItAmericaCup) AfterMatch();
    if (gm) gm->isItAmericaCup = false;
    ShowPage();
    SelectTeam(std::max(0, PlayerCupTeam()));
}

// The position of the player's world number in entrants is the cup number: with entrants 12, 5, 30
// and selectedCountry 5 the answer is 1. -1 means no cup state or a team that is not in the cup.
int AmericaCupSc::PlayerCupTeam() const {
    if (!gs) return -1;
    const auto it = std::find(entrants.begin(), entrants.end(), gs->selectedCountry);
    return it == entrants.end() ? -1 : static_cast<int>(it - entrants.begin());
}

// The reverse of PlayerCupTeam: with entrants 12, 5, 30, cup team 2 is world team 30.
int AmericaCupSc::WorldTeam(int cupTeam) const {
    return cupTeam >= 0 && cupTeam < static_cast<int>(entrants.size())
               ? entrants[static_cast<size_t>(cupTeam)]
               : -1;
}

void AmericaCupSc::SelectTeam(int cupTeam) {
    const auto& teams = TeamsOf(teamsList);
    if (cupTeam < 0 || cupTeam >= static_cast<int>(teams.size())) return;
    selectFlagNum = cupTeam;
    for (size_t i = 0; i < selectedFlagImgs.size(); ++i)
        UiKit::Show(selectedFlagImgs[i], static_cast<int>(i) == cupTeam);
    const TeamsScriptable& team = *teams[static_cast<size_t>(cupTeam)];
    UiKit::Write(selectedName, team.flagName + "  |  Overall " + std::to_string(team.overall));
}

// Leaves gs alone until the team is known to be open, so a refused start keeps the cup as it was.
// The lock is looked up by world number in the career's list, the name in the message by cup
// number in the cup's own.
void AmericaCupSc::StartCup() {
    GameManager* gm = GameManager::manager;
    const auto& teams = TeamsOf(teamsList);
    if (!gm || !gs || selectFlagNum < 0 || selectFlagNum >= static_cast<int>(teams.size())) return;
    const int world = WorldTeam(selectFlagNum);
    // The same locks as the world tournament's team screen.
    const TeamsScriptable* record = world >= 0 && world < static_cast<int>(gm->career.teams.size())
                                        ? gm->career.teams[static_cast<size_t>(world)].get()
                                        : nullptr;
    if (!record || !MenuScript::IsTeamOpen(*record, gm->level, gm->buyedFlags)) {
        gm->ShowSystemMessege(teams[static_cast<size_t>(selectFlagNum)]->flagName +
                              " is locked: open it on the team screen first");
        return;
    }
    // The resets come before LoadRows, which is given gs and must see the new cup, and Save
    // follows the last change to gs.
    gs->ResetRounds();
    gs->StartingGroupsSet();
    std::fill(gs->semifinalTeams.begin(), gs->semifinalTeams.end(), 0);
    gs->currentRound = 0;
    gs->selectedCountry = world;
    gs->continueCup = true;
    gs->eliminated = false;
    AmericaCup::LoadRows(*gs, teams);
    engine::Events::Emit({{"event", "career_start"}, {"team", world}, {"cup", "america"}});
    gm->Save();
    // ShowPage does not touch the banners, so those of an earlier cup are hidden here.
    UiKit::Show(eliminatedO, false);
    UiKit::Show(championO, false);
    ShowPage();
}

// With no cup running the team choice shows; otherwise a round below kStages shows the groups and
// a later one the bracket.
void AmericaCupSc::ShowPage() {
    if (!gs) return;
    const bool running = gs->continueCup;
    const int round = gs->currentRound;
    UiKit::Show(teamSelect, !running);
    UiKit::Show(groupsPage, running && round < GsAmerica::kStages);
    UiKit::Show(bracketPage, running && round >= GsAmerica::kStages);
    UiKit::Write(roundNameT,
                 running ? std::string("America Cup  -  ") + AmericaCup::RoundName(round) : "America Cup");
    if (!running) return;
    FillTables();
    // Re-open the round's panel so it fills itself for the round.
    if (round < GsAmerica::kStages && fixtures) {
        // Turning the panel off and on runs its OnEnable, which also clears its started mark;
        // otherwise the start button would stay dead after a stage in which the player's team
        // rested.
        fixtures->gameObject().SetActive(false);
        fixtures->gameObject().SetActive(true);
    }
    if (round >= GsAmerica::kStages && bracket) bracket->SetTeams();
}

void AmericaCupSc::FillTables() {
    if (!gs) return;
    const auto& teams = TeamsOf(teamsList);
    const int player = PlayerCupTeam();
    for (int g = 0; g < 2; ++g) {
        UiTable* table = tables[static_cast<size_t>(g)].Get();
        if (!table) continue;
        const auto ranked = AmericaCup::RankGroup(*gs, g, teams);
        table->SetRowCount(GsAmerica::kGroupSize);
        // Stays -1 in the group without the player's team, so that table gets no highlighted row.
        int highlighted = -1;
        for (int r = 0; r < GsAmerica::kGroupSize; ++r) {
            const int team = ranked[static_cast<size_t>(r)];
            const TeamsScriptable* record = team >= 0 && team < static_cast<int>(teams.size())
                                                ? teams[static_cast<size_t>(team)].get()
                                                : nullptr;
            TeamBadge::Show(table->CellText(r, kNameColumn),
                            tableFlags[static_cast<size_t>(g)][static_cast<size_t>(r)], record);
            // Score column c goes to table column c + 2, so the points, score column 7, stand in
            // column 9. A rank without a team record shows zeros.
            for (int c = 0; c < TeamsScriptable::kGroupScoreColumns; ++c) {
                const int value = record ? record->groupScores[static_cast<size_t>(c)] : 0;
                table->SetCell(r, kFirstNumberColumn + c, std::to_string(value));
            }
            if (team == player) highlighted = r;
        }
        table->SetHighlightedRow(highlighted);
    }
}

// Takes cup numbers and converts them, because the panel is given the world career's list. The
// flag set here lets Start take the result as a cup match.
void AmericaCupSc::MatchDay(int team1Num, int team2Num) {
    GameManager* gm = GameManager::manager;
    if (!gm || !gs || !matchDay) return;
    gm->isItAmericaCup = true;
    matchDay->Open(WorldTeam(team1Num), WorldTeam(team2Num),
                   std::string("America Cup  -  ") + AmericaCup::RoundName(gs->currentRound),
                   gm->career.teams);
}

void AmericaCupSc::SkipToMainMenu() {
    ShowPage();
}

void AmericaCupSc::NextOpponentFinder(const std::vector<std::int32_t>&) {
    // The cup's pages show the player's opponent on the match-day panel; there is no box to fill.
}

// With continueCup false, ShowPage falls back to the team choice. The banner stays up until
// StartCup hides it.
void AmericaCupSc::Eliminated() {
    GameManager* gm = GameManager::manager;
    if (!gm || !gs) return;
    gs->continueCup = false;
    gs->eliminated = true;
    engine::Events::Emit({{"event", "eliminated"}, {"round", gs->currentRound}, {"cup", "america"}});
    gm->Save();
    UiKit::Show(eliminatedO, true);
    ShowPage();
}

void AmericaCupSc::AfterMatchButton() {
    GameManager* gm = GameManager::manager;
    if (!gm || !gs) return;
    gm->PayMatchReward();
    const auto& teams = TeamsOf(teamsList);
    // Rows are saved and reported while currentRound still names the finished stage, so the
    // increment has to stay below.
    if (gs->currentRound < GsAmerica::kStages) {
        AmericaCup::SaveRows(*gs, teams);
        ReportTables();
    }
    // The last group stage fixes the qualifiers, as cup numbers. If the player's team is not among
    // them, Eliminated does its own save and redraw, and the return keeps the round from
    // advancing.
    if (gs->currentRound == GsAmerica::kStages - 1) {
        const auto list = AmericaCup::Quarterfinalists(*gs, teams);
        gs->groupWinners.assign(list.begin(), list.end());
        engine::Events::Emit({{"event", "bracket"},
                              {"cup", "america"},
                              {"round", gs->currentRound},
                              {"groupWinners", gs->groupWinners}});
        if (KnockoutRounds::IndexOf(gs->groupWinners, PlayerCupTeam()) < 0) {
            Eliminated();
            return;
        }
    }
    ++gs->currentRound;
    gm->Save();
    ShowPage();
}

// Clears afterGame first, so the same result is not booked again when the scene next opens. The
// playing teams are world numbers and are turned into cup numbers to find their rows; a group
// match then closes the stage whatever its score.
void AmericaCupSc::AfterMatch() {
    GameManager* gm = GameManager::manager;
    gm->afterGame = false;
    const auto& teams = TeamsOf(teamsList);
    if (gs->currentRound < GsAmerica::kStages) {
        gm->afterGroupGame = false;
        const auto cupOf = [this](int world) {
            const auto it = std::find(entrants.begin(), entrants.end(), world);
            return it == entrants.end() ? -1 : static_cast<int>(it - entrants.begin());
        };
        const int t1 = cupOf(gm->playingTeam1), t2 = cupOf(gm->playingTeam2);
        if (t1 >= 0 && t2 >= 0) {
            Matches::ApplyGroupResult(teams[static_cast<size_t>(t1)]->groupScores,
                                      teams[static_cast<size_t>(t2)]->groupScores, gm->team1GoalsForGroup,
                                      gm->team2GoalsForGroup);
        }
        AfterMatchButton();
        return;
    }
    // Result 2 puts the player out in the final too, so it is tested before the final round; other
    // results go through.
    if (gm->matchResult == 2) {
        Eliminated();
    } else if (gs->currentRound == GsAmerica::kFinalRound) {
        Champion();
    } else {
        AfterMatchButton();
    }
}

// The title is counted under the world number, in the same first entry that the Champions table
// reads.
void AmericaCupSc::Champion() {
    GameManager* gm = GameManager::manager;
    const int team = gs->selectedCountry;
    // Counted with the world titles; the save keeps titles for teams 0 to 35.
    if (team >= 0 && team < static_cast<int>(gm->champions.size()))
        Counters::AddTo(gm->champions[static_cast<size_t>(team)][0], 1);
    gm->championed = true;
    gs->continueCup = false;
    engine::Events::Emit(
        {{"event", "champion"}, {"round", gs->currentRound}, {"team", team}, {"cup", "america"}});
    // Raised after the event, which therefore carries the round of the final.
    ++gs->currentRound;
    gm->Save();
    UiKit::Show(championO, true);
    ShowPage();
}

void AmericaCupSc::ReportTables() const {
    if (!engine::Events::Enabled() || !gs) return;
    const auto& teams = TeamsOf(teamsList);
    engine::EventJson groups = engine::EventJson::object();
    for (int g = 0; g < 2; ++g) {
        engine::EventJson rows = engine::EventJson::array();
        for (const int team : AmericaCup::RankGroup(*gs, g, teams)) {
            rows.push_back({{"team", team}, {"row", teams[static_cast<size_t>(team)]->groupScores}});
        }
        groups[g == 0 ? "A" : "B"] = std::move(rows);
    }
    engine::Events::Emit({{"event", "group_table"},
                          {"cup", "america"},
                          {"round", gs->currentRound},
                          {"groups", std::move(groups)}});
}

}  // namespace game
