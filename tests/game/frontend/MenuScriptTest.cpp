/*
 * Plays the main menu as a player would, through taps on named controls, and checks the visible
 * panels, the game manager, the save on disk and the events log. Most tests fill in the save,
 * launch, tap and compare; the save must be ready before the launch, which writes it out. The team
 * lock rule and the draw of the quick match opponent are tested directly as static functions,
 * without a menu on the screen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "MenuFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/platform/Browser.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiTest.h"
#include "game/core/GsWorld.h"
#include "game/core/TeamsList.h"
#include "game/core/TeamsScriptable.h"
#include "game/frontend/QuickSearchAnimation.h"
#include "game/ui/FlagGraphic.h"

namespace game::test {
namespace {

using engine::UiTest;

// A null reference counts as not shown, so a false result does not tell a hidden object from one
// that was never made.
bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
}

// Taps a control and lets the tap land (down, then up a frame later).
void Tap(engine::Engine& run, const char* name) {
    // A failed ASSERT leaves only this helper. The calling test goes on with its next line,
    // without the frames having been run.
    ASSERT_TRUE(UiTest::Click(name)) << name;
    run.Step(3);
}

struct LockCase {
    const char* what;
    int level;
    int openLevel;
    int teamNum;
    bool bought;
    bool open;
    bool boughtAfter;
};

class MenuLocks : public ::testing::TestWithParam<LockCase> {};

// The rule both answers and records: a team with no level need is written into the bought list by
// the call itself, so the list is checked again afterwards.
TEST_P(MenuLocks, FollowLevelAndPurchase) {
    const LockCase& c = GetParam();
    TeamsScriptable team;
    team.openLevel = c.openLevel;
    team.teamNum = c.teamNum;
    std::vector<bool> bought(GameManager::kFlagCount, false);
    // Team 36 lies just past the end of the list, so its slot must not be touched here or below.
    // The size check at the end proves that the rule did not grow the list for it.
    if (c.teamNum < GameManager::kFlagCount) bought[static_cast<size_t>(c.teamNum)] = c.bought;
    EXPECT_EQ(MenuScript::IsTeamOpen(team, c.level, bought), c.open);
    if (c.teamNum < GameManager::kFlagCount) {
        EXPECT_EQ(bought[static_cast<size_t>(c.teamNum)], c.boughtAfter);
    }
    EXPECT_EQ(bought.size(), static_cast<size_t>(GameManager::kFlagCount)) << "no slot is ever added";
}

INSTANTIATE_TEST_SUITE_P(
    MenuTable, MenuLocks,
    ::testing::Values(LockCase{"free team is recorded as bought", 0, 0, 1, false, true, true},
                      LockCase{"negative level need is free", 0, -3, 6, false, true, true},
                      LockCase{"bought but above the level stays closed", 5, 6, 9, true, false, true},
                      LockCase{"level reached, not bought", 6, 6, 9, false, false, false},
                      LockCase{"level reached and bought", 7, 6, 9, true, true, true},
                      LockCase{"last team has no save slot: level opens it", 2, 2, 36, false, true, false},
                      LockCase{"last team below its level", 1, 2, 36, false, false, false}),
    [](const ::testing::TestParamInfo<LockCase>& param) { return "Case" + std::to_string(param.index); });

class MenuScreen : public MenuFixture {
protected:
    // From the menu to the quick match's search with team 7.
    MenuScript& SearchWithTeam7() {
        // Leaves the game three frames into the search. Team 7 has to be open in the save, since
        // the start button is offered only for an open team.
        MenuScript& menu = Launch();
        Tap(*run, "QuickMatchButton");
        Tap(*run, "DialogueOk");
        Tap(*run, "Flag7");
        Tap(*run, "StartButton");
        return menu;
    }
};

TEST_F(MenuScreen, StartRecordsFreeTeamsAndShowsTheFirstTeam) {
    save.level = 3;
    MenuScript& menu = Launch();
    EXPECT_FALSE(Shown(menu.wait)) << "the start cover goes after a second";
    EXPECT_TRUE(Shown(menu.otherGamesAndroid));
    EXPECT_FALSE(Shown(menu.otherGamesIphone));
    EXPECT_FALSE(Shown(menu.champions));
    EXPECT_FALSE(Shown(menu.continueTour));
    EXPECT_TRUE(Gm().buyedFlags[1]) << "team 1 is free";
    EXPECT_FALSE(Gm().buyedFlags[0]);
    // A list that is empty on disk also means that nothing was bought; testing for it first keeps
    // index 0 from being read out of range.
    EXPECT_TRUE(SavedNow().buyedFlags.empty() || !SavedNow().buyedFlags[0]);
    EXPECT_EQ(menu.selectFlagNum, 0);
    EXPECT_EQ(menu.selectedName->text(), "Valdoria");
    EXPECT_EQ(menu.selOverallT->text(), "Overall: 91");
    EXPECT_EQ(menu.selExpT->text(), "Experience: 88");
    ASSERT_TRUE(menu.dancingShooterO);
    EXPECT_TRUE(menu.dancingShooterO->activeSelf());

    // The list shows its locks once the team screen opens.
    Tap(*run, "CareerButton");
    EXPECT_TRUE(Shown(menu.teamSelect));
    EXPECT_TRUE(Shown(menu.flagsLockImg[0])) << "team 0 needs level 10";
    EXPECT_FALSE(Shown(menu.flagsLockImg[1]));
    EXPECT_TRUE(Shown(menu.selectedFlagImgs[0]));
    EXPECT_FALSE(Shown(menu.selectedFlagImgs[1]));
    EXPECT_FALSE(menu.dancingShooterO->activeSelf());
}

// Team 0 is shown first and needs level 10. At level 3 the level panel comes up and the gem panel
// stays hidden, although the player holds 1000 gems: the level is asked for before the price.
TEST_F(MenuScreen, LockedTeamShowsTheLevelItNeeds) {
    save.level = 3;
    save.gem = 1000;
    MenuScript& menu = Launch();
    Tap(*run, "CareerButton");
    EXPECT_TRUE(Shown(menu.buyFlagPanel));
    EXPECT_TRUE(Shown(menu.levelEnoughP));
    EXPECT_EQ(menu.buyLvlT->text(), "level 10");
    EXPECT_FALSE(Shown(menu.buyWithGemsP));
    EXPECT_FALSE(Shown(menu.buyButtonO));
    EXPECT_FALSE(Shown(menu.startButtonO));
    EXPECT_TRUE(menu.lockImage->gameObject().activeInHierarchy());
}

TEST_F(MenuScreen, BuyingWithExactlyThePriceLeavesNoGemsAndIsSaved) {
    // Team 5 needs level 6 and 90 gems.
    save.level = 6;
    save.gem = 90;
    MenuScript& menu = Launch();
    Tap(*run, "CareerButton");
    menu.SelectTeam(*menu.Teams()[5]);
    EXPECT_TRUE(Shown(menu.buyWithGemsP));
    EXPECT_EQ(menu.youHaveGemsT->text(), "90");
    EXPECT_EQ(menu.youNeedGemsT->text(), "90");
    ASSERT_TRUE(Shown(menu.buyButtonO)) << "exactly the price is enough";
    EXPECT_TRUE(Shown(menu.flagsLockImg[5]));

    Tap(*run, "BuyButton");
    EXPECT_EQ(Gm().gem, 0);
    EXPECT_TRUE(Gm().buyedFlags[5]);
    EXPECT_FALSE(Shown(menu.buyFlagPanel));
    EXPECT_TRUE(Shown(menu.startButtonO));
    EXPECT_FALSE(Shown(menu.flagsLockImg[5]));
    EXPECT_EQ(menu.youHaveGemsT->text(), "0");
    // Read back through the write queue, so this proves that the purchase itself asked for a save
    // and not just that memory changed.
    const PlayerData onDisk = SavedNow();
    EXPECT_EQ(onDisk.gem, 0);
    ASSERT_GT(onDisk.buyedFlags.size(), 5u);
    EXPECT_TRUE(onDisk.buyedFlags[5]);

    // One gem short: no buy button, and a stray call spends nothing.
    Gm().gem = 89;
    menu.SelectTeam(*menu.Teams()[9]);
    EXPECT_TRUE(Shown(menu.buyWithGemsP));
    EXPECT_FALSE(Shown(menu.buyButtonO));
    // Called directly because the buy button is hidden and cannot be tapped. The handler has to
    // check the price on its own.
    menu.BuyButtonClick();
    EXPECT_EQ(Gm().gem, 89);
    EXPECT_FALSE(Gm().buyedFlags[9]);
}

TEST_F(MenuScreen, ArrowsWrapAtBothEnds) {
    MenuScript& menu = Launch();
    Tap(*run, "CareerButton");
    // The selection starts at team 0, so one step left has to land on the last index and one step
    // right from there on 0 again.
    const int last = static_cast<int>(menu.Teams().size()) - 1;
    Tap(*run, "LeftArrow");
    EXPECT_EQ(menu.selectFlagNum, last);
    EXPECT_TRUE(Shown(menu.selectedFlagImgs[static_cast<size_t>(last)]));
    EXPECT_FALSE(Shown(menu.selectedFlagImgs[0])) << "the old highlight goes";
    Tap(*run, "RightArrow");
    EXPECT_EQ(menu.selectFlagNum, 0);
    Tap(*run, "RightArrow");
    EXPECT_EQ(menu.selectFlagNum, 1);
    Tap(*run, "Flag7");
    EXPECT_EQ(menu.selectFlagNum, 7) << "a flag of the list selects its team";
}

// One saved round and what the continue panel makes of it. Round 12 lies past the final and has no
// name of its own, so the label stays as it was built; an eliminated player gets no panel at all.
struct RoundCase {
    int round;
    bool eliminated;
    bool panel;
    const char* text;  // null: the label keeps its text
};

class MenuContinuePanel : public MenuFixture, public ::testing::WithParamInterface<RoundCase> {};

TEST_P(MenuContinuePanel, NamesTheNextRound) {
    const RoundCase& c = GetParam();
    save.continueTour = true;
    save.currentRound = c.round;
    save.selectedCountry = 7;
    // Eliminated is not saved: set it as a scene that just knocked the player out would.
    Launch(2);
    if (c.eliminated) {
        // Set on the running manager, which outlives the scene change; the reloaded menu then
        // reads the flag when it starts.
        Gm().eliminated = true;
        run->LoadSceneNow("MainMenu");
    }
    run->Step(65);  // past the start cover
    MenuScript& menu = Menu();
    EXPECT_EQ(Shown(menu.continueTour), c.panel);
    if (!c.panel) return;
    // A null text stands for the label's initial "Next match".
    EXPECT_EQ(menu.roundNameT->text(), c.text ? c.text : "Next match");
    EXPECT_FALSE(menu.continueFlag->design.colors.empty()) << "the career team's flag is shown";
    Tap(*run, "ContinueButton");
    run->Step(2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Loadout");
}

INSTANTIATE_TEST_SUITE_P(MenuRounds, MenuContinuePanel,
                         ::testing::Values(RoundCase{0, false, true, "Play-offs Round 1"},
                                           RoundCase{5, false, true, "Group Stage Round 1"},
                                           RoundCase{9, false, true, "Quarter Finals"},
                                           RoundCase{11, false, true, "Final"},
                                           RoundCase{12, false, true, nullptr},
                                           RoundCase{3, true, false, nullptr}));

TEST_F(MenuScreen, PendingMessageIsShownOnceAndChampionsGetTheirBanner) {
    save.championed = true;
    Launch(2);
    // Two frames after the launch the menu is still behind its start cover. The message is left
    // with the manager, and the 70 frames that follow let the menu pick it up and clear the flag.
    Gm().ShowLoadingWithErrorMessage("You lost connect");
    run->Step(70);
    MenuScript& menu = Menu();
    EXPECT_TRUE(Shown(menu.dialogueO));
    EXPECT_EQ(menu.dialogueT->text(), "You lost connect");
    EXPECT_FALSE(Gm().showErrorMes);
    EXPECT_FALSE(menu.dancingShooterO->activeSelf());
    EXPECT_TRUE(Shown(menu.champions));
    Tap(*run, "DialogueOk");
    EXPECT_FALSE(Shown(menu.dialogueO));
    EXPECT_TRUE(menu.dancingShooterO->activeSelf());

    run->LoadSceneNow("MainMenu");
    run->Step(3);
    // Looked up again, because the earlier reference belongs to the menu that the reload replaced.
    EXPECT_FALSE(Shown(Menu().dialogueO)) << "the message is not shown twice";
}

TEST_F(MenuScreen, QuickMatchNeedsTheNetwork) {
    engine::Application::SetForcedOffline(true);
    MenuScript& menu = Launch();
    Tap(*run, "QuickMatchButton");
    EXPECT_TRUE(Shown(menu.dialogueO));
    EXPECT_EQ(menu.dialogueT->text(), "No Internet Connection");
    EXPECT_FALSE(Shown(menu.teamSelect));
    EXPECT_FALSE(Gm().isItQuickMatch);
    const auto messages = Messages();
    // Guards the index below: with fewer than two messages, size() - 2 would wrap round to a huge
    // unsigned number.
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(messages[messages.size() - 2], "Checking Internet Connection");
    EXPECT_EQ(messages.back(), "No Internet Connection");

    engine::Application::SetForcedOffline(false);
    // The refusal has to be closed first. The second try then passes the same network check and
    // opens the team list.
    Tap(*run, "DialogueOk");
    Tap(*run, "QuickMatchButton");
    EXPECT_TRUE(Shown(menu.teamSelect));
    EXPECT_EQ(menu.dialogueT->text(), "Connection Success . . .");
    EXPECT_TRUE(Gm().isItQuickMatch);
    EXPECT_TRUE(Gm().isEliminationGame);
}

TEST_F(MenuScreen, QuickMatchSearchDrawsAnOpponentThenLoadsThePitch) {
    MenuScript& menu = SearchWithTeam7();
    EXPECT_TRUE(Shown(menu.quickWaitP));
    EXPECT_EQ(Gm().tempSelectedCountyForQuickMatch, 7);
    EXPECT_EQ(Gm().playingTeam1, 7);
    EXPECT_EQ(menu.quickPlayer->design.colors, menu.Teams()[7]->flagImage.colors);
    // Empty colours mean that no flag has been set. The opponent is already drawn and logged at
    // this point, but still kept from the player.
    EXPECT_TRUE(menu.quickOpponent->design.colors.empty()) << "the opponent is not shown yet";
    const auto draws = Events("quick_match");
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0]["player"], 7);
    EXPECT_NE(draws[0]["opponent"], 7);
    EXPECT_EQ(draws[0]["opponent"], Gm().playingTeam2);

    // At least 4 + 2 seconds of search, at most 11 + 4.
    run->Step(60 * 6 - 10);
    // 350 frames and the 3 from the tap on start make 353, just under the 360 of the shortest
    // search.
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainMenu");
    // 9.5 seconds are 570 more frames, 923 in all, which covers the longest search of 15 seconds
    // or 900 frames.
    EXPECT_TRUE(StepUntilScene("PlayMode", 9.5f));
}

TEST_F(MenuScreen, TheSearchKeepsMovingUntilTheOpponentIsShown) {
    MenuScript& menu = SearchWithTeam7();
    QuickSearchAnimation& search = *menu.quickSearch;
    int flagChanges = 0;
    std::map<int, int> dotsLit;
    // Three seconds stay below the shortest search of four, so the flags should still be changing
    // throughout this loop.
    for (int frame = 0; frame < 60 * 3; ++frame) {
        const std::vector<engine::Vector4> before = menu.quickOpponent->design.colors;
        run->Step(1);
        // The comparison counts as 1 when the flag changed in this frame. The colours are copied
        // before the step, since the step overwrites them.
        flagChanges += menu.quickOpponent->design.colors != before;
        ++dotsLit[search.LitDot()];
        ASSERT_NE(menu.quickOpponent->design.colors, menu.Teams()[7]->flagImage.colors) << "never the player's";
    }
    EXPECT_GE(flagChanges, 5);
    // The map has one entry for each dot seen lit, so equal sizes mean that the light went round
    // all of them.
    EXPECT_EQ(dotsLit.size(), search.dots.size());
    // Once the draw is shown, its flag stays.
    for (int frame = 0; frame < 60 * 12 && search.Cycling(); ++frame) run->Step(1);
    // The loop above ends after twelve seconds at the latest, so a search that never settles fails
    // here and does not hang the test.
    ASSERT_FALSE(search.Cycling());
    const int opponent = Gm().playingTeam2;
    // One second is shorter than the two that pass at least between the draw and the pitch, so the
    // menu is still there to be read.
    run->Step(60);
    EXPECT_EQ(menu.quickOpponent->design.colors, menu.Teams()[static_cast<size_t>(opponent)]->flagImage.colors);
}

TEST_F(MenuScreen, CareerStartsANewTournamentWithTheShownTeam) {
    save.cash = 5;
    MenuScript& menu = Launch();
    GsWorld& world = *Gm().gs;
    const auto teams = menu.Teams();  // the records outlive the menu
    // Kept before the start, so the later check looks at the same team whatever the start does to
    // the groups.
    const int qualifierOpponent = world.grp[3][0];
    // Leftovers of an earlier tournament are planted in two records. Both must be back at 0 once
    // the new one has started.
    teams[static_cast<size_t>(qualifierOpponent)]->groupOppos[0] = 17;
    teams[2]->groupScores[7] = 9;
    Tap(*run, "CareerButton");
    EXPECT_FALSE(Gm().isItQuickMatch);
    EXPECT_TRUE(Gm().connectionInfoReady);
    Tap(*run, "Flag18");
    Tap(*run, "StartButton");
    run->Step(2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Loadout");
    EXPECT_EQ(Gm().selectedCountry, 18);
    EXPECT_TRUE(Gm().continueTour);
    // The saved 5 is replaced, not added to: a new career starts with 1000.
    EXPECT_EQ(Gm().cash, 1000);
    EXPECT_EQ(Gm().currentRound, 0);
    EXPECT_EQ(teams[static_cast<size_t>(qualifierOpponent)]->groupOppos[0], 0);
    EXPECT_EQ(teams[2]->groupScores[7], 0);
    EXPECT_EQ(static_cast<int>(Gm().shirtNumFormationSort.size()), 16) << "the team's line-up is saved";
}

TEST_F(MenuScreen, LinkButtonsOpenTheConfiguredPages) {
    Launch();
    const std::map<std::string, std::string> buttons{
        {"WebsiteButton", "https://www.example.com/stoppage-time"},
        {"VideosButton", "https://www.youtube.com/@example"},
        {"OtherGamesAndroid", "https://play.google.com/store/apps/details?id=com.example.siblinggame"},
        {"PcGameButton", "https://store.steampowered.com/app/0000000/"}};
    for (const auto& [button, url] : buttons) {
        Tap(*run, button.c_str());
        // The log keeps the pages opened earlier in this loop too, so the newest entry is the one
        // to compare.
        const auto opened = Events("open_url");
        ASSERT_FALSE(opened.empty()) << button;
        EXPECT_EQ(opened.back()["url"], url) << button;
    }
    // The iPhone button is hidden on this platform, so its handler is called without a tap.
    Menu().MivraAS();
    EXPECT_EQ(Events("open_url").back()["url"], "https://apps.apple.com/app/id0000000000");
}

TEST_F(MenuScreen, PagesTheLinksFileDoesNotNameGetNoButtonAndNoRatingPrompt) {
    // A links file broken by a bad edit: nothing can be opened, so nothing offers to.
    const std::filesystem::path broken = folder.path / "links.json";
    // The stream is a temporary: it is closed at the end of this statement, so the text is on the
    // disk before the load below reads it.
    std::ofstream(broken) << "{\"links\": {";
    // Has to come before the launch, because the menu decides while it is being built which link
    // buttons to make.
    ASSERT_FALSE(engine::Browser::LoadLinks(broken.string()));
    Launch();
    for (const char* name :
         {"WebsiteButton", "VideosButton", "OtherGamesAndroid", "OtherGamesIphone", "PcGameButton"})
        EXPECT_EQ(engine::UiQuery::FindByName(name), nullptr) << name;
    Gm().RatePanel();
    run->Step(2);
    EXPECT_EQ(engine::UiQuery::FindByName("RateLaterButton"), nullptr);
    EXPECT_TRUE(engine::UiQuery::FindByName("QuickMatchButton")) << "the rest of the menu is there";
    // The loaded links are shared by the whole process and outlive this test, so the normal file
    // is put back for the tests that follow.
    ASSERT_TRUE(engine::Browser::LoadLinks(engine::Browser::DefaultLinksPath()));
}

TEST_F(MenuScreen, ExitButtonQuits) {
    Launch();
    Tap(*run, "ExitButton");
    // The button only raises a request on the engine; the test process keeps running.
    EXPECT_TRUE(run->QuitRequested());
}

// Over many seeded draws the opponent follows the weights: three times in four one of teams 2, 0,
// 8 and 4 alike, else any of the 37; the player's own team never comes up.
TEST(MenuQuickOpponent, FollowsTheWeightsAndNeverPicksThePlayer) {
    // Needed for its seed, although nothing reads it by name: the 2000 draws come out the same on
    // each run.
    engine::Engine eng(engine::EngineSettings{.headless = true, .seed = 11, .seeded = true});
    constexpr int kDraws = 2000, kTeams = 37;
    const auto tally = [](int player) {
        std::vector<int> counts(kTeams, 0);
        for (int i = 0; i < kDraws; ++i)
            counts[static_cast<size_t>(MenuScript::DrawQuickOpponent(player, kTeams))]++;
        return counts;
    };
    // 4 standard deviations of a binomial count.
    const auto near = [](int count, double p) {
        // For a favourite p is about 0.194: the mean is 388.5, the deviation 17.7, and counts from
        // 318 to 459 pass.
        const double mean = kDraws * p, sd = std::sqrt(kDraws * p * (1 - p));
        return std::abs(count - mean) <= 4 * sd;
    };
    // A favourite can come up in two ways: as one of the four in the weighted draw, or as one of
    // the 37 in the open draw. The other teams have only the second way.
    const double favourite = 0.75 / 4 + 0.25 / kTeams;
    const double other = 0.25 / kTeams;

    const std::vector<int> plain = tally(10);
    EXPECT_EQ(plain[10], 0);
    for (int f : {2, 0, 8, 4})
        EXPECT_TRUE(near(plain[static_cast<size_t>(f)], favourite)) << f << ": " << plain[f];
    int rest = 0;
    for (int t = 0; t < kTeams; ++t) {
        if (t != 2 && t != 0 && t != 8 && t != 4) rest += plain[static_cast<size_t>(t)];
    }
    // 33 teams are outside the favourites. Player 10 himself counts 0, but his share still falls
    // on a team in this group, so the sum stays at 33 shares, about 446 of 2000.
    EXPECT_TRUE(near(rest, 33 * other)) << rest;  // team 10's share goes to team 9

    // A pick of the player's own team moves one down, and team 0 moves to team 2.
    const std::vector<int> eight = tally(8);
    EXPECT_EQ(eight[8], 0);
    // Team 7 keeps its own small share and takes over the whole share of team 8, a favourite:
    // about 402 draws.
    EXPECT_TRUE(near(eight[7], favourite + other)) << eight[7];
    const std::vector<int> zero = tally(0);
    EXPECT_EQ(zero[0], 0);
    // Team 0 has no team below it, so its share goes to team 2, itself a favourite. Two favourite
    // shares make about 777 draws.
    EXPECT_TRUE(near(zero[2], 2 * favourite)) << zero[2];
}

}  // namespace
}  // namespace game::test
