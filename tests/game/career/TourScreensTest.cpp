/*
 * Drives the career's screens as a player would, in a headless engine: a scene is opened, buttons
 * are tapped by name, and the result is read from the game manager, the screen's components and
 * the events log. The pitch is not played out. A test sets the result that a match would leave and
 * opens the next scene, or records the score directly. Loading another scene takes the old screen
 * with it, so tests look up the component again after a match. Each test has its own folder for
 * save and log, which is how the restart tests find their data.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"
#include "game/career/AmericaCupSc.h"
#include "game/career/Champions.h"
#include "game/career/GroupStage.h"
#include "game/career/Groups.h"
#include "game/career/KnockoutRounds.h"
#include "game/career/MatchDayPanel.h"
#include "game/career/Playoffs.h"
#include "game/career/ZuvoPlayoffs.h"
#include "game/core/Autoplay.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerDataFile.h"
#include "game/core/TeamsList.h"
#include "game/penalty/PlayManager.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/TourDemo.h"
#include "game/scenes/TourDevHub.h"
#include "game/ui/UiTable.h"
#include "tests/game/core/EventsFile.h"
#include "tests/game/core/TempFolder.h"

namespace game::test {
namespace {

// The tournament's developer scenes, headless, on a save past the tutorial, with an events log.
class TourScreens : public ::testing::Test {
protected:
    // The order matters: the data path must point at the temporary folder before the save path is
    // asked for, and the save must be on disk before the engine starts and a scene reads it. The
    // events log is opened last because it belongs to the engine.
    TourScreens() {
        engine::Log::SetQuiet(true);
        engine::Application::SetPersistentDataPath(folder.path.string().c_str());
        engine::Screen::SetSize(2340, 1080, 96.0f);
        Autoplay::Configure(false, {});
        RegisterGameScenes();
        PlayerData saved;
        saved.tutoDone = true;
        std::string error;
        EXPECT_TRUE(PlayerDataFile::Save(GameManager::SaveFilePath(), saved, error)) << error;
        run = std::make_unique<engine::Engine>(
            engine::EngineSettings{.headless = true, .seed = 3, .seeded = true});
        EXPECT_TRUE(run->GetEvents().Open(EventsPath(), &error)) << error;
    }
    // The engine goes first, while its folder and settings still stand. Then the screen size and
    // logging, which outlive a test, are set back.
    ~TourScreens() override {
        run.reset();
        engine::Screen::SetSize(1280, 720, 96.0f);
        engine::Log::SetQuiet(false);
    }

    // The extra frames let the new scene's objects start before a test looks at them.
    void Open(const std::string& scene) {
        run->LoadSceneNow(scene);
        run->Step(5);
    }
    // Taps a button as a finger does; the tap lands over the next frames.
    void Tap(const std::string& name) {
        // A failed assertion leaves only this helper, and the test that called it runs on.
        ASSERT_TRUE(engine::UiTest::Click(name)) << name;
        run->Step(3);
    }
    // Reads the pointer anew on each call, so it gives the current manager after a restart too,
    // where a reference kept from before would not.
    static GameManager& Gm() { return *GameManager::manager; }
    // Index 0 of a team's row is the number of matches played.
    static int Played(int team) { return Gm().career.teams[static_cast<size_t>(team)]->groupScores[0]; }
    std::string EventsPath() const { return (folder.path / "events.jsonl").string(); }
    // Reads the log from the file at each call and returns everything of that kind since the test
    // began, so a test that wants only new events must compare counts.
    std::vector<nlohmann::json> Events(const std::string& kind) const {
        return EventsOfKind(EventsPath(), kind);
    }

    TempFolder folder;
    std::unique_ptr<engine::Engine> run;
};

TEST_F(TourScreens, StartingAMatchDayDecidesTheOthersAndGoesToThePitch) {
    Open("Fixtures");
    GameManager& gm = Gm();
    ASSERT_EQ(gm.currentRound, 6);
    const int player = gm.selectedCountry;
    // Round 6 is the second group day, and its opponent is entry 6 - 5 = 1.
    const int opponent = gm.career.teams[static_cast<size_t>(player)]->groupOppos[1];
    const size_t before = Events("ai_match").size();  // the demo career's own
    Tap("GroupMatchStartButton");
    // Still 1 from the first day: the player's own match is only set up by the tap, not decided.
    EXPECT_EQ(Played(player), 1);
    EXPECT_EQ(Played(opponent), 1);
    int others = 0;
    for (int row = 0; row < GsWorld::kGroups; ++row) {
        for (int slot = 0; slot < GsWorld::kSlots; ++slot) {
            const int team = gm.gs->grp[row][slot];
            if (team != player && team != opponent && Played(team) == 2) ++others;
        }
    }
    // The 32 grouped teams less the two who go to the pitch.
    EXPECT_EQ(others, 30);
    EXPECT_TRUE((gm.playingTeam1 == player && gm.playingTeam2 == opponent) ||
                (gm.playingTeam1 == opponent && gm.playingTeam2 == player));
    // The two flags mark the coming match as a group match, so a draw like the 2-2 below is a
    // possible end.
    EXPECT_FALSE(gm.isEliminationGame);
    EXPECT_TRUE(gm.afterGroupGame);
    EXPECT_EQ(Events("ai_match").size(), before + 15);
    EXPECT_TRUE(Events("ai_match").back().contains("goals1"));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "PlayMode");

    // Back from the pitch, the player's result completes the day and the tables are logged.
    GroupStage::RecordPlayerMatch(*gm.gs, gm.career.teams, gm.playingTeam1, gm.playingTeam2, 2, 2);
    EXPECT_EQ(Played(player), 2);
    const auto tables = Events("group_table");
    ASSERT_EQ(tables.size(), 1u);
    const int group = gm.career.teams[static_cast<size_t>(player)]->groupNum;
    // Turns the group number into the log's key: group 3, for example, becomes "D".
    const std::string letter(1, static_cast<char>('A' + group));
    bool listed = false;
    for (const auto& row : tables[0]["groups"][letter]) {
        // The whole group must stand at two matches, which shows that the table was logged after
        // the player's result went in.
        EXPECT_EQ(row["row"][0], 2);
        listed = listed || row["team"] == player;
    }
    EXPECT_TRUE(listed);
}

TEST_F(TourScreens, TheGroupPagesWrapBothWays) {
    Open("Groups");
    auto* groups = engine::FindObjectOfType<Groups>();
    ASSERT_NE(groups, nullptr);
    groups->selectedPage = 7;
    // Setting the page number alone redraws nothing, so ChangePage brings the screen into line
    // before the taps.
    groups->ChangePage();
    Tap("GroupsRight");
    // Right from the last page, 7, comes round to 0, and left from 0 goes back to 7.
    EXPECT_EQ(groups->selectedPage, 0);
    EXPECT_TRUE(groups->groupsLetters[0]->activeSelf());
    EXPECT_FALSE(groups->groupsLetters[7]->activeSelf());
    Tap("GroupsLeft");
    EXPECT_EQ(groups->selectedPage, 7);
    EXPECT_EQ(groups->pageTitle->text(), "Group H");
    // The page shows the ranked group: its leader's row first.
    const UiTable& table = *groups->tables[7];
    // The ranking kept by the screen belongs to the page shown last, here group H.
    EXPECT_EQ(table.Cell(0, Groups::kNameColumn),
              Gm().career.teams[static_cast<size_t>(groups->ranking.highest)]->flagNameShort);
}

TEST_F(TourScreens, AGroupTeamSkipsAPlayoffRoundAndTheSkipIsSaved) {
    GameManager* gm = nullptr;
    Open("ZuvoPlayoffs");
    gm = &Gm();
    // Replaces the career that the scene opened with, so the screen must be told to show its round
    // again before the tap.
    TourDemo::PlayTo(*gm, 23, 0);  // a team placed straight into group A
    auto* screen = engine::FindObjectOfType<ZuvoPlayoffs>();
    ASSERT_NE(screen, nullptr);
    screen->ShowRound(false);
    run->Step(1);
    Tap("PlayoffsOk");
    EXPECT_EQ(gm->currentRound, 1);
    ASSERT_FALSE(Events("message").empty());
    // The text is compared letter for letter, with the spelling the game uses.
    EXPECT_EQ(Events("message").back().value("text", ""), "Tour skiped");
    // The event carries the round that was skipped, not round 1 that the career has moved on to.
    EXPECT_EQ(Events("bracket").back()["round"], 0);
    // The skip reached the disk.
    run.reset();
    PlayerData saved;
    std::string error;
    ASSERT_EQ(PlayerDataFile::Load(GameManager::SaveFilePath(), saved, error).outcome,
              PlayerDataFile::Outcome::Loaded);
    EXPECT_EQ(saved.currentRound, 1);
}

TEST_F(TourScreens, TheBracketsOkShowsThePlayersMatchDay) {
    Open("Playoffs");
    GameManager& gm = Gm();
    ASSERT_EQ(gm.currentRound, 10);
    auto* bracket = engine::FindObjectOfType<Playoffs>();
    ASSERT_NE(bracket, nullptr);
    const int player = gm.selectedCountry;
    // The quarter-final list pairs the teams of round 9, so until the OK is tapped the screen
    // still holds the opponent of the round before.
    EXPECT_EQ(bracket->opponentTeamNum, KnockoutRounds::Partner(gm.gs->quarterFinals, player));
    Tap("BracketOk");
    auto* hub = engine::FindObjectOfType<TourDevHub>();
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(hub->matchDay->gameObject().activeSelf());
    // The player's team already stands in the final's list, although its semi-final has yet to be
    // played.
    EXPECT_EQ(gm.gs->finalTeams[static_cast<size_t>(gm.gs->finalMatchNum)], player);
    EXPECT_EQ(gm.playingTeam1, player);
    // The match day takes its opponent from the semi-final list, the one that belongs to round 10.
    EXPECT_EQ(gm.playingTeam2, KnockoutRounds::Partner(gm.gs->semifinalTeams, player));
    EXPECT_EQ(Events("bracket").back()["round"], 10);
    EXPECT_EQ(Events("bracket").back()["finalTeams"], gm.gs->finalTeams);
}

TEST_F(TourScreens, LeavingTheGroupsOutOfTheLast16EndsTheCareer) {
    Open("Groups");
    GameManager& gm = Gm();
    auto* groups = engine::FindObjectOfType<Groups>();
    ASSERT_NE(groups, nullptr);
    // The player's team finishes its group last.
    const int player = gm.selectedCountry;
    // Three matches, three defeats, 0-9 in goals: no points and a difference of -9.
    gm.career.teams[static_cast<size_t>(player)]->groupScores = {3, 0, 0, 3, 0, 9, -9, 0};
    groups->SetGroupsWinners();
    // Building the last 16 is what finds the player missing. The career itself ends only with
    // CheckPlayerEliminated below.
    EXPECT_TRUE(gm.eliminated);
    ASSERT_EQ(Events("last16").size(), 1u);
    EXPECT_EQ(Events("last16")[0]["teams"], gm.gs->groupWinners);
    ASSERT_EQ(Events("eliminated").size(), 1u);
    // Logged as round 8, the last 16 that the team failed to reach.
    EXPECT_EQ(Events("eliminated")[0]["round"], 8);
    groups->CheckPlayerEliminated();
    EXPECT_FALSE(gm.continueTour);
    EXPECT_TRUE(engine::FindObjectOfType<TourDevHub>()->eliminated->activeSelf());
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

TEST_F(TourScreens, TheChampionsTableListsTitledTeamsInTeamOrder) {
    Open("MainMenu");
    run->Step(70);  // past the menu's start cover
    GameManager& gm = Gm();
    gm.champions[35][0] = 1;
    gm.champions[4][0] = 3;
    Tap("ChampionsButton");
    auto* table = engine::FindObjectOfType<Champions>();
    ASSERT_NE(table, nullptr);
    // Two teams hold a title, so two rows are filled: team 4 in row 0 and team 35 in row 1, each
    // with its name and its count.
    EXPECT_EQ(table->counter, 2);
    EXPECT_EQ(table->rows->Cell(0, 0), gm.career.teams[4]->flagName);
    EXPECT_EQ(table->rows->Cell(0, 1), "3");
    EXPECT_EQ(table->rows->Cell(1, 0), gm.career.teams[35]->flagName);
    EXPECT_FALSE(table->noTitles->activeSelf());
    Tap("ChampionsClose");
    // The table is filled when it opens, so the titles are cleared while it is closed and the
    // second tap must start its count from nothing.
    gm.champions[35][0] = 0;
    gm.champions[4][0] = 0;
    Tap("ChampionsButton");
    EXPECT_EQ(table->counter, 0);
    EXPECT_TRUE(table->noTitles->activeSelf());
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

TEST_F(TourScreens, AnAmericaCupPlayedThroughItsScreensAndBackAfterARestart) {
    Open("AmericaCup");
    GameManager& gm = Gm();
    gm.level = 10;
    std::fill(gm.buyedFlags.begin(), gm.buyedFlags.end(), true);
    gm.currentRound = 6;  // a world career in its group stage, which the cup must leave alone
    const GsAmerica& cup = gm.career.america;
    auto* home = engine::FindObjectOfType<AmericaCupSc>();
    ASSERT_NE(home, nullptr);
    // Cup team 7 (group B) rests at stage 1.
    Tap("CupTeam7");
    Tap("CupStartButton");
    ASSERT_TRUE(cup.continueCup);
    // The cup counts its teams from 0 to 9, but the manager and the cup's selectedCountry use
    // world numbers, so place 7 is translated here.
    const int player = home->WorldTeam(7);
    const std::vector<int> entrants = home->entrants;  // the screen goes with the scene
    EXPECT_EQ(cup.selectedCountry, player);

    Tap("AmericaStartButton");
    EXPECT_EQ(cup.currentRound, 1) << "a resting stage moves on without a match";
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "AmericaCup");
    const auto& cupTeams = home->teamsList->teams;
    int played = 0;
    for (const auto& team : cupTeams) played += team->groupScores[0];
    // Four matches in the stage, each counted once in both teams' rows. The resting team and its
    // counterpart in the other group add nothing.
    EXPECT_EQ(played, 8);
    EXPECT_EQ(cupTeams[7]->groupScores[0], 0);
    ASSERT_FALSE(Events("group_table").empty());

    // Stage 2: the player's match goes to the pitch, and comes back with its score.
    std::vector<std::vector<int>> before;
    // Copies of the rows, because the scene with the cup's list is about to be left.
    for (const auto& team : cupTeams) before.push_back(team->groupScores);
    Tap("AmericaStartButton");
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "PlayMode");
    EXPECT_TRUE(gm.isItAmericaCup);
    EXPECT_EQ(gm.HubSceneName(), "AmericaCup");
    // The two careers must have different teams, or the next check could pass with the wrong one.
    ASSERT_NE(gm.selectedCountry, player);
    EXPECT_EQ(PlayManager::PlayerTeamNumber(), player)
        << "the pitch plays the cup's team, not the world career's";
    const int world1 = gm.playingTeam1, world2 = gm.playingTeam2;
    EXPECT_TRUE(world1 == player || world2 == player);
    // Leaves the manager as a finished match would, 3-0 to the first team. The cup's screen picks
    // the result up when it opens.
    gm.afterGame = true;
    gm.team1GoalsForGroup = 3;
    gm.team2GoalsForGroup = 0;
    Open("AmericaCup");
    home = engine::FindObjectOfType<AmericaCupSc>();
    EXPECT_EQ(cup.currentRound, 2);
    EXPECT_FALSE(gm.isItAmericaCup);
    // Gives a world team its cup place, which is its position in the entrants list.
    const auto cupOf = [&entrants](int world) {
        return static_cast<int>(std::find(entrants.begin(), entrants.end(), world) - entrants.begin());
    };
    const size_t cup1 = static_cast<size_t>(cupOf(world1)), cup2 = static_cast<size_t>(cupOf(world2));
    // The player may be on either side, so the check follows the match: the first team gains 3
    // points and the second concedes 3 goals.
    EXPECT_EQ(home->teamsList->teams[cup1]->groupScores[7], before[cup1][7] + 3);
    EXPECT_EQ(home->teamsList->teams[cup2]->groupScores[5], before[cup2][5] + 3);
    EXPECT_EQ(gm.currentRound, 6) << "the world career is where it was";
    std::vector<std::vector<int>> rows;
    for (const auto& team : home->teamsList->teams) rows.push_back(team->groupScores);

    // A restart finds the cup where it was.
    run.reset();
    run =
        std::make_unique<engine::Engine>(engine::EngineSettings{.headless = true, .seed = 4, .seeded = true});
    Open("AmericaCup");
    home = engine::FindObjectOfType<AmericaCupSc>();
    EXPECT_EQ(Gm().career.america.currentRound, 2);
    EXPECT_TRUE(Gm().career.america.continueCup);
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(home->teamsList->teams[i]->groupScores, rows[i]) << i;
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

// A cup at its quarter-finals with the player's team (cup team 5) as group B's runner-up.
class AmericaKnockouts : public TourScreens {
protected:
    // Sets the cup up by hand instead of playing five stages. Entries 0 to 3 are group A's and 4
    // to 7 group B's, so cup team 5 at entry 5 is B's second. The scene is already open by then,
    // so ShowPage has to draw the new round.
    GameManager& AtQuarterFinals() {
        Open("AmericaCup");
        GameManager& gm = Gm();
        GsAmerica& cup = gm.career.america;
        auto* home = engine::FindObjectOfType<AmericaCupSc>();
        player = home->WorldTeam(5);
        cup.continueCup = true;
        cup.selectedCountry = player;
        cup.currentRound = GsAmerica::kQuarterFinalRound;
        cup.groupWinners = {0, 1, 3, 6, 2, 5, 4, 7};
        home->ShowPage();
        run->Step(2);
        return gm;
    }
    // Plays the shown knock-out round's match with the given result and comes back.
    void PlayKnockout(int result) {
        // The first tap decides the other matches and shows the match day, the second goes to the
        // pitch. A result of 1 sends the player's team on and 2 puts it out, and opening the cup's
        // scene applies it.
        Tap("AmericaBracketOk");
        Tap("PlayMatchButton");
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "PlayMode");
        Gm().afterGame = true;
        Gm().matchResult = result;
        Open("AmericaCup");
    }
    int player = -1;
};

TEST_F(AmericaKnockouts, WinningTheFinalCountsATitle) {
    GameManager& gm = AtQuarterFinals();
    const GsAmerica& cup = gm.career.america;
    PlayKnockout(1);
    EXPECT_EQ(cup.currentRound, GsAmerica::kSemiFinalRound);
    EXPECT_EQ(cup.semifinalTeams[3], 5) << "quarter-final 3 is entries 5 and 2";
    PlayKnockout(1);
    EXPECT_EQ(cup.currentRound, GsAmerica::kFinalRound);
    // Semi-final slot 3 leads to place 1 of the final. The lists hold the cup number 5, while the
    // titles below are counted under the world number.
    EXPECT_EQ(cup.finalTeams[1], 5);
    // Read before the final, so that the check is for exactly one title more.
    const int titles = gm.champions[static_cast<size_t>(player)][0];
    PlayKnockout(1);
    EXPECT_EQ(gm.champions[static_cast<size_t>(player)][0], titles + 1);
    EXPECT_TRUE(gm.championed);
    // Winning closes the cup as well, which brings the team choice back.
    EXPECT_FALSE(cup.continueCup);
    ASSERT_EQ(Events("champion").size(), 1u);
    EXPECT_EQ(Events("champion")[0]["team"], player);
    EXPECT_TRUE(engine::FindObjectOfType<AmericaCupSc>()->teamSelect->activeSelf()) << "a new cup can start";
}

TEST_F(AmericaKnockouts, ALostMatchEndsTheCup) {
    GameManager& gm = AtQuarterFinals();
    PlayKnockout(2);
    EXPECT_FALSE(gm.career.america.continueCup);
    // The cup has its own eliminated flag beside the manager's, so going out here must leave the
    // world career's flag alone.
    EXPECT_TRUE(gm.career.america.eliminated);
    EXPECT_FALSE(gm.eliminated) << "the world career goes on";
    ASSERT_EQ(Events("eliminated").size(), 1u);
    EXPECT_EQ(Events("eliminated")[0]["round"], GsAmerica::kQuarterFinalRound);
}

}  // namespace
}  // namespace game::test
