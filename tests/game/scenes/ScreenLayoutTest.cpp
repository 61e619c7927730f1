/*
 * Takes the game's scenes through their screens at each size in kSizes and fails wherever
 * ScreenCheck::Faults() reports something. A test sets the size, starts its scene, taps or calls
 * its way to a state, steps the engine so that the state is laid out, and passes its name to
 * ExpectClean. The steps form a chain: a panel has to be answered or closed before the next one is
 * checked, so one lost tap can spoil the rest of that size.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "game/core/GsAmerica.h"
#include "engine/core/Time.h"
#include "engine/ui/UiTest.h"
#include "game/freekick/FreekickPlayManager.h"
#include "game/freekick/HUDFreekick.h"
#include "game/penalty/Hud.h"
#include "game/penalty/MatchScript.h"
#include "game/penalty/SwipeTrail.h"
#include "game/training/TrainingManager.h"
#include "tests/game/frontend/MenuFixture.h"
#include "tests/game/hub/HubFixture.h"
#include "tests/game/penalty/PlayModeFixture.h"
#include "tests/game/scenes/ScreenCheck.h"
#include "tests/game/training/TrainingFixture.h"

namespace game::test {
namespace {

// The screens the game is laid out for: phones (16:9 and a long 19.5:9), the desktop, a tablet.
struct ScreenSize {
    int width, height;
};
constexpr ScreenSize kSizes[] = {{1280, 720}, {2340, 1080}, {1920, 1080}, {2048, 1536}};

std::string SizeName(const ScreenSize& s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height);
}

// Each fault becomes its own non-fatal failure, so one bad screen neither hides its other faults
// nor keeps the test from the screens after it. Step the engine before calling this.
void ExpectClean(const std::string& screen) {
    for (const std::string& fault : ScreenCheck::Faults()) ADD_FAILURE() << screen << ": " << fault;
}

class PlaySceneLayout : public PlayModeScene {
protected:
    // The check has to start its scene afresh, since nothing is reset between sizes. An ASSERT
    // that fails inside the check leaves only the check, so the remaining sizes still run.
    void ForEachSize(const std::function<void()>& check) {
        for (const ScreenSize& size : kSizes) {
            SCOPED_TRACE(SizeName(size));
            engine::Screen::SetSize(size.width, size.height, 96.0f);
            check();
        }
        // The size is set through a static call and would otherwise outlast this test.
        engine::Screen::SetSize(1280, 720, 96.0f);
    }
    void StepUntilClock(float seconds) {
        // The HUD may not exist in the first frames, hence the null test. The bound is 720 steps,
        // or 12 seconds at 60 steps a second.
        StepUntil([seconds] { return Hud::hud && Hud::hud->shotClock.Elapsed() >= seconds; }, 60 * 12);
    }
};

TEST_F(PlaySceneLayout, APenaltyItsPauseMenuAndTheTryAgainPanel) {
    ForEachSize([this] {
        Play(true, false);
        StepUntilClock(5.5f);  // the shot clock is up
        ExpectClean("penalty");
        ASSERT_TRUE(engine::UiTest::Click("PauseButton"));
        run->Step(2);
        ExpectClean("pause menu");
        ASSERT_TRUE(engine::UiTest::Click("PauseMenuYes"));
        run->Step(2);
        PlayManager::playManager->BackFromSinglePenaltyMode(false);
        run->Step(2);
        ExpectClean("try again");
    });
}

TEST_F(PlaySceneLayout, AShootoutFromItsTakerOrderToItsEnd) {
    ForEachSize([this] {
        MatchScript& match = Shootout(true);
        run->Step(2);
        ExpectClean("taker order");
        ASSERT_TRUE(engine::UiTest::Click("ReadyButton"));
        StepUntil([&match] { return match.currentShooter && Hud::hud->shotClock.Running(); }, 60 * 10);
        run->Step(30);
        ExpectClean("shoot-out kick, table up");
        StepUntilClock(5.5f);
        ExpectClean("shoot-out kick, clock up");
        // Ends the match without playing out the kicks. The rating prompt comes first and has to
        // be put away before the end panel is checked.
        match.MatchFinished(false);
        run->Step(2);
        ExpectClean("rating prompt");
        ASSERT_TRUE(engine::UiTest::Click("RateLaterButton"));
        run->Step(3);
        ExpectClean("end panel");
    });
}

TEST_F(PlaySceneLayout, AFreeKickFromItsHowToPanelToTheStroke) {
    ForEachSize([this] {
        Play(true, false);
        PlayManager& play = PlayModeMatch::ClearSetPieces(*run);
        play.lastPositionFreekickPosNum = 4;
        play.StartFreekickMode(true, 85, 1, 1, "A", "B", {1, 0, 0, 1}, {0, 0, 1, 1});
        run->Step(2);
        ExpectClean("free-kick how-to");
        ASSERT_TRUE(engine::UiTest::Click("FreekickTutorialButton"));
        run->Step(2);
        ExpectClean("free-kick start");
        ASSERT_TRUE(engine::UiTest::Click("FreekickStartButton"));
        FreekickPlayManager& kick = *FreekickPlayManager::freekickPlayManager;
        StepUntil([&kick] { return kick.freekickStarted; }, 60 * 6);
        ExpectClean("free-kick stroke");
    });
}

using MenuLayout = MenuFixture;

TEST_F(MenuLayout, TheMainMenu) {
    for (const ScreenSize& size : kSizes) {
        SCOPED_TRACE(SizeName(size));
        engine::Screen::SetSize(size.width, size.height, 96.0f);
        Launch();
        ExpectClean("main menu");
    }
}

// Taps a control and lets the tap land (down, then up a frame later).
void Tap(engine::Engine& run, const char* name) {
    // ASSERT leaves only this helper: after a missing control the caller goes on to its next step,
    // so the first name printed matters most.
    ASSERT_TRUE(engine::UiTest::Click(name)) << name;
    run.Step(3);
}

// The team screen as a tournament and a quick match open it, with a team out of reach, one to buy
// and an open one picked.
TEST_F(MenuLayout, TheTeamScreen) {
    struct Case {
        const char* name;
        int level, gem;
        const char* mode;
        const char* flag;  // tapped on the list, or none
    };
    // The first two cases make the same taps and differ only in the save: level 3 without gems,
    // against level 12 with 1000.
    const Case cases[] = {
        {"career, a team above the level", 3, 0, "CareerButton", nullptr},
        {"career, a team to buy", 12, 1000, "CareerButton", nullptr},
        {"career, an open team", 3, 0, "CareerButton", "Flag1"},
        {"quick match", 3, 0, "QuickMatchButton", "Flag7"},
    };
    for (const ScreenSize& size : kSizes) {
        SCOPED_TRACE(SizeName(size));
        engine::Screen::SetSize(size.width, size.height, 96.0f);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            save.level = c.level;
            save.gem = c.gem;
            Launch();
            Tap(*run, c.mode);
            // A quick match asks for a confirmation first. The std::string compares the text,
            // where two char pointers would compare addresses.
            if (std::string(c.mode) == "QuickMatchButton") Tap(*run, "DialogueOk");
            if (c.flag) Tap(*run, c.flag);
            ExpectClean(std::string("team screen, ") + c.name);
        }
    }
}

class TrainingLayout : public TrainingFixture {
protected:
    // Tests the condition before each step, so one already met costs none. Seconds become steps at
    // 60 a second, 8 giving 480. Running out is silent, so a caller that depends on the condition
    // has to check it afterwards.
    template <class Done>
    void StepUntil(Done done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f) && !done(); ++i) run->Step(1);
    }
};

// The training ground: the coach's steps, a target up with the power bar, the pause menu, and the
// bot's run through to "Well done".
TEST_F(TrainingLayout, TheTrainingGroundFromTheCoachToWellDone) {
    for (const ScreenSize& size : kSizes) {
        SCOPED_TRACE(SizeName(size));
        engine::Screen::SetSize(size.width, size.height, 96.0f);
        Open("tutoPenalty", false);
        // tutoNum stays below zero during the coach's steps, and each tap on the next button
        // should move him on. The bound of 6 ends the loop if a tap has no effect.
        for (int step = 0; Manager().tutoNum < 0 && step < 6; ++step) {
            ExpectClean("coach step " + std::to_string(Manager().tutoNum));
            Tap(*run, TrainingManager::kNextButton);
        }
        TrainingManager& manager = Manager();
        StepUntil([&manager] { return manager.trainingBall && manager.swipeTrail->canShoot; }, 8.0f);
        ExpectClean("a target");
        Tap(*run, "PauseButton");
        ExpectClean("pause menu");
        Tap(*run, "PauseMenuYes");

        Open("tutoPenalty", true);
        // After the second Open the training has to reach itsDone without a tap from the test.
        // Manager() is asked afresh, since the reference above was taken during the first opening.
        StepUntil([] { return Manager().itsDone; }, 120.0f);
        ASSERT_TRUE(Manager().itsDone);
        run->Step(30);
        ExpectClean("well done");
    }
}

using HubLayout = HubFixture;

TEST_F(HubLayout, TheHubAndItsPanels) {
    save.hak1 = true;
    save.saveDate1 = kNow;
    for (const ScreenSize& size : kSizes) {
        SCOPED_TRACE(SizeName(size));
        engine::Screen::SetSize(size.width, size.height, 96.0f);
        LaunchHub();
        ExpectClean("hub");
        Tap(LoadoutSc::kShopButton);
        Tap("MarketButton1");
        ExpectClean("upgrade shop");
        Tap("UpgradeBackButton");
        Tap(LoadoutSc::kSpeechButton);
        ExpectClean("speech question");
        Tap("QuesNo");
        // Set in the running game, just before the next-round tap that has to bring up the
        // watch-advert panel.
        Gm().hak2 = true;
        Gm().saveDate2 = kNow;
        Tap(LoadoutSc::kNextRoundButton);
        ExpectClean("watch-advert panel");
        Tap("WatchAdsClose");
        AfterMatch(1);
        ExpectClean("after-match panel");
        Tap(LoadoutSc::kAfterMatchContinue);
        run.reset();
    }
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

using TourLayoutCheck = MenuFixture;

TEST_F(TourLayoutCheck, TheTournamentScreens) {
    save.level = 10;  // every team open, so the America cup starts with the first one
    std::fill(save.buyedFlags.begin(), save.buyedFlags.end(), true);
    for (const ScreenSize& size : kSizes) {
        SCOPED_TRACE(SizeName(size));
        engine::Screen::SetSize(size.width, size.height, 96.0f);
        Launch();
        std::filesystem::remove(folder.path / GsAmerica::kFileName);  // the last size's cup
        // Launch has already run, so the copy in memory is reset along with the file.
        Gm().career.america = GsAmerica{};
        // AmericaCup comes last because the tap after the loop needs its start button on screen.
        for (const char* scene : {"ZuvoPlayoffs", "Fixtures", "Groups", "Playoffs", "AmericaCup"}) {
            run->LoadSceneNow(scene);
            run->Step(5);
            ExpectClean(scene);
        }
        ASSERT_TRUE(engine::UiTest::Click("CupStartButton"));
        run->Step(3);
        ExpectClean("America cup groups");
    }
}

}  // namespace
}  // namespace game::test
