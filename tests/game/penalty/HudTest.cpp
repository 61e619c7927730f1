/*
 * Drives the penalty mode's on-screen controls through simulated touches, button clicks and app
 * pauses, and checks what the player sees against what the game records. The tests start a single
 * penalty or a shoot-out, step frames at 60 to the second, then read the Hud, the match script,
 * GameManager and the text of the event log. Waits are bounded by a number of frames, so an
 * assertion usually follows to tell a reached state from a wait that ran out. Hud, match and
 * manager objects are reached through static pointers and are fetched again whenever a test starts
 * another penalty or shoot-out.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"
#include "game/core/GameManager.h"
#include "game/core/PitchGeometry.h"
#include "game/core/ShooterController.h"
#include "game/penalty/GoalKeeperController.h"
#include "game/penalty/Hud.h"
#include "game/penalty/HudPlayManager.h"
#include "game/penalty/KeeperButs.h"
#include "game/penalty/MatchScript.h"
#include "game/penalty/PlayManager.h"
#include "game/penalty/PowerButton.h"
#include "game/ui/UiDialog.h"
#include "tests/game/penalty/PlayModeFixture.h"

namespace game::test {
namespace {

// Adds touch and clock helpers to the play-mode fixture. Touches are injected as raw input at
// screen positions, so they take the same path as a finger, while named buttons are pressed
// through UiTest.
class PenaltyHud : public PlayModeScene {
protected:
    // The check is an EXPECT because ASSERT_NE returns without a value, which a function returning
    // a reference cannot do. The reference belongs to the penalty just started, so call this again
    // for each new one.
    Hud& SinglePenalty(bool quickMatch) {
        Play(true, quickMatch);
        EXPECT_NE(Hud::hud, nullptr);
        return *Hud::hud;
    }
    // Steps single frames until the clock's reading reaches the given time, the clock stops, or
    // 1,200 frames (20 s) pass. It can overshoot by about one frame: asking for 4.95 ends by
    // roughly 4.97, still short of five seconds. A clock that has stopped ends the wait at once,
    // so callers check Running() themselves where it matters.
    void StepUntilClock(const Hud& hud, float seconds) {
        for (int guard = 0; hud.shotClock.Running() && hud.shotClock.Elapsed() < seconds && guard < 60 * 20;
             ++guard)
            run->Step(1);
    }
    // Projects with the main camera as it stands at the time of the call, so compute the point
    // right before the touch. Depth is dropped, as touches are two-dimensional.
    static engine::Vector2 ScreenOf(const engine::Vector3& world) {
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // Down and up go in on separate frames, so that a frame runs with the finger held before it
    // lifts.
    void Tap(engine::Vector2 at) {
        engine::Input::InjectTouch(0, engine::PointerAction::Down, at);
        run->Step(1);
        engine::Input::InjectTouch(0, engine::PointerAction::Up, at);
        run->Step(1);
    }
    // Takes six frames (0.1 s): down, four moves, up. The moves stop at four fifths of the way and
    // the release covers the last fifth. For a release at (440, 380) they are (600, 140), (560,
    // 200), (520, 260) and (480, 320).
    void Swipe(engine::Vector2 release) {
        const engine::Vector2 start{640.0f, 80.0f};
        engine::Input::InjectTouch(0, engine::PointerAction::Down, start);
        run->Step(1);
        for (int i = 1; i <= 4; ++i) {
            engine::Input::InjectTouch(0, engine::PointerAction::Move,
                                       start + (release - start) * (i / 5.0f));
            run->Step(1);
        }
        engine::Input::InjectTouch(0, engine::PointerAction::Up, release);
        run->Step(1);
    }
};

TEST_F(PenaltyHud, TheShotClockCountsDownShowsItselfAfterFiveSecondsAndTimesOutAsAMiss) {
    Hud& hud = SinglePenalty(false);
    ASSERT_TRUE(hud.shotClock.Running());
    // The times sit just either side of the five-second mark and near both ends. The texts fit the
    // remaining time rounded to the nearest second: 0.05 leaves 9.95 and shows 10, while 4.95 and
    // 5.05 leave 5.05 and 4.95 and both show 5. Only the visibility changes between those two.
    const struct {
        float at;
        std::string shown;
        bool displayed;
    } clock[] = {{0.05f, "10", false}, {4.95f, "5", false}, {5.05f, "5", true}, {9.9f, "0", true}};
    for (const auto& c : clock) {
        StepUntilClock(hud, c.at);
        EXPECT_EQ(hud.shooterTimer->text(), c.shown) << c.at;
        EXPECT_EQ(hud.shooterTimerObj->activeSelf(), c.displayed) << c.at;
    }
    // Up to 9.9 s no result may have been logged; the kick is settled by the clock running out,
    // not before.
    EXPECT_EQ(EventsText().find(R"("event":"kick_result")"), std::string::npos);

    run->GetEvents().Open(events);
    // The wait ends when the clock stops at its limit, not at 10.5; the extra half second only
    // guarantees that the limit is passed.
    StepUntilClock(hud, 10.5f);
    EXPECT_FALSE(hud.shotClock.Running());
    EXPECT_TRUE(hud.timeOut->activeSelf());
    EXPECT_FALSE(hud.powerButton->enabled());
    run->Step(60);
    ASSERT_EQ(Hud::hud, &hud);  // the mode is still closing the kick
    EXPECT_FALSE(hud.timeOut->activeSelf());
    run->Step(60 * 5);
    // The missed decisive penalty offers the retry.
    EXPECT_TRUE(PlayManager::playManager->hudPlayManager->tryAgainP->activeSelf());
    const std::string log = EventsText();
    EXPECT_NE(
        log.find(R"("event":"kick_result","kind":"penalty","shootout":false,"player":true,"goal":false)"),
        std::string::npos)
        << log;
    EXPECT_NE(log.find(R"("timeout":true)"), std::string::npos) << log;
}

TEST_F(PenaltyHud, AShotJustBeforeTheClockEndsIsANormalShotAndStopsTheClock) {
    Hud& hud = SinglePenalty(false);
    // The swipe needs six frames, so starting at 9.85 puts the release near 9.95, just inside the
    // ten seconds. A longer swipe or a later start would turn this into a time-out.
    StepUntilClock(hud, 9.85f);
    Swipe(ScreenOf({-2.0f, 1.2f, PitchGeometry::kGoalLineZ}));
    EXPECT_FALSE(hud.shotClock.Running());
    // The reading stays available after the clock stops, and shows that the shot stopped it rather
    // than the limit.
    EXPECT_LT(hud.shotClock.Elapsed(), ShotClock::kSeconds);
    run->Step(60 * 3);
    const std::string log = EventsText();
    EXPECT_NE(log.find(R"("event":"kick_result")"), std::string::npos) << log;
    EXPECT_EQ(log.find(R"("timeout":true)"), std::string::npos) << log;
}

TEST_F(PenaltyHud, SendingTheAppAwayDuringAPenalty) {
    // The same interruption has two outcomes: a quick match is abandoned to the main menu with a
    // message, while a career knock-out stays in the play scene and counts the kick as timed out.
    const struct {
        bool quickMatch;
        const char* scene;
        const char* message;
    } cases[] = {{true, "MainMenu", "You lost connect"}, {false, "PlayMode", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quickMatch ? "quick match" : "career knock-out");
        SinglePenalty(c.quickMatch);
        run->SendApplicationPause(false);  // coming back changes nothing
        run->Step(2);
        ASSERT_NE(Hud::hud, nullptr);
        EXPECT_TRUE(Hud::hud->shotClock.Running());
        run->SendApplicationPause(true);
        run->Step(10);
        EXPECT_EQ(run->ActiveSceneName(), c.scene);
        EXPECT_EQ(GameManager::manager->errorMes, c.message);
        const std::string log = EventsText();
        if (!c.quickMatch) {
            // The career's penalty is lost, once, and the retry is offered.
            EXPECT_NE(log.find(R"("goal":false,"saved":false,"post":false,"timeout":true)"),
                      std::string::npos)
                << log;
            EXPECT_TRUE(PlayManager::playManager->hudPlayManager->tryAgainP->activeSelf());
            EXPECT_FALSE(PlayManager::playManager->objectsPenalties);
        }
    }
}

TEST_F(PenaltyHud, SendingTheAppAwayAfterAGoalHandsBackTheGoal) {
    // The ball is in but not yet reported, and reported with the closing animation still playing.
    for (const bool reported : {false, true}) {
        SCOPED_TRACE(reported ? "goal reported" : "ball just in");
        Hud& hud = SinglePenalty(false);
        MatchScript& match = *hud.matchScript;
        Swipe(ScreenOf({-3.0f, 2.0f, PitchGeometry::kGoalLineZ}));
        GameManager& gm = *GameManager::manager;
        // The two rounds stop at different moments: the first as soon as the goal flag is set, the
        // second once the kick has been reported through shootOver.
        StepUntil([&] { return reported ? match.shootOver : gm.isPlayResultGoal; }, 60 * 4);
        ASSERT_TRUE(gm.isPlayResultGoal);
        // Proves that the pause falls in the intended window. Without it, a first round that ran
        // on past the report would merely repeat the second.
        ASSERT_EQ(match.shootOver, reported);
        run->SendApplicationPause(true);
        run->Step(10);
        // A result of 1 goes with the text "You Win"; a lost match has 2.
        EXPECT_EQ(gm.matchResult, 1);
        EXPECT_EQ(PlayManager::playManager->hudPlayManager->matchEndT->text(), "You Win");
        EXPECT_FALSE(PlayManager::playManager->hudPlayManager->tryAgainP->activeSelf());
        const std::string log = EventsText();
        EXPECT_NE(log.find(R"("player":true,"goal":true)"), std::string::npos) << log;
        EXPECT_EQ(log.find(R"("timeout":true)"), std::string::npos) << log;
    }
}

TEST_F(PenaltyHud, SendingTheAppAwayDuringAShootoutChangesNothing) {
    MatchScript& match = Shootout(true);
    ASSERT_TRUE(Hud::hud->shootoutStarted);
    run->SendApplicationPause(true);
    run->Step(10);
    EXPECT_EQ(run->ActiveSceneName(), "PlayMode");
    EXPECT_FALSE(match.matchFinished);
}

TEST_F(PenaltyHud, AQuickMatchShootoutStartsTwoSecondsAfterBothSidesAreReady) {
    // In the first round the opponent is awaited before Ready is tapped; in the second the tap
    // comes at once and the opponent follows within six seconds. The later of the two starts the
    // countdown.
    for (const bool pressLate : {true, false}) {
        SCOPED_TRACE(pressLate ? "opponent ready first" : "player ready first");
        MatchScript& match = Shootout(true);
        Hud& hud = *Hud::hud;
        if (pressLate) {
            StepUntil([&hud] { return hud.meqt2Ready; }, 60 * 6);
            ASSERT_TRUE(hud.meqt2Ready);
            EXPECT_TRUE(hud.meqT2NameT->activeSelf());
        }
        ASSERT_TRUE(engine::UiTest::Click("ReadyButton"));
        run->Step(2);  // the tap's down and up
        EXPECT_TRUE(hud.meqt1Ready);
        EXPECT_TRUE(hud.meqT1NameT->activeSelf());
        // Returns immediately in the round where the opponent was ready first.
        StepUntil([&hud] { return hud.meqt2Ready; }, 60 * 6);
        ASSERT_TRUE(hud.meqt2Ready);
        // Brackets the two-second delay: no shooter after 110 frames, one after 130. The margin
        // absorbs the few frames spent on the tap.
        run->Step(60 * 2 - 10);
        EXPECT_FALSE(match.currentShooter);
        run->Step(20);
        EXPECT_TRUE(match.currentShooter);
        EXPECT_FALSE(hud.matchAwake->activeSelf());
    }
}

TEST_F(PenaltyHud, AShootoutWhoseKicksAllTimeOutRunsToItsEnd) {
    MatchScript& match = Shootout(false);
    ASSERT_TRUE(engine::UiTest::Click("ReadyButton"));
    // The ceiling is 36,000 frames, ten minutes of play, since each of the player's kicks has to
    // use up its whole clock.
    StepUntil([&match] { return match.matchFinished; }, 60 * 600);
    ASSERT_TRUE(match.matchFinished);
    run->Step(10);
    EXPECT_EQ(GameManager::manager->matchResult, 2);
    EXPECT_EQ(PlayManager::playManager->hudPlayManager->matchEndT->text(), "You Lose");
    const std::string log = EventsText();
    // The player's score must be 0 as no shot is taken; the opponent's is left open in the search
    // text.
    EXPECT_NE(log.find(R"("event":"shootout_end","player":0,"opponent":)"), std::string::npos) << log;
    EXPECT_NE(log.find(R"("won":false)"), std::string::npos) << log;
    // Every kick of the player's side ran out of time.
    EXPECT_EQ(
        log.find(R"("shootout":true,"player":true,"goal":false,"saved":false,"post":false,"timeout":false)"),
        std::string::npos)
        << log;
}

TEST_F(PenaltyHud, TheDiveZonesPickTheKeepersSideForTheComputersKick) {
    MatchScript& match = Shootout(false);
    ASSERT_TRUE(engine::UiTest::Click("ReadyButton"));
    Hud& hud = *Hud::hud;
    ASSERT_TRUE(match.whichTeamUse);  // the player's side kicks first
    EXPECT_FALSE(hud.keeperButtons->activeSelf());
    // Waits for the shooter as well as the turn, because shooterController is dereferenced further
    // down.
    StepUntil([&match] { return !match.whichTeamUse && match.shooterController; }, 60 * 20);
    ASSERT_FALSE(match.whichTeamUse);
    run->Step(1);
    ASSERT_TRUE(hud.keeperButtons->activeSelf());
    auto* buttons = hud.keeperButtons->GetComponent<KeeperButs>();
    ASSERT_NE(buttons, nullptr);
    GoalKeeperController& keeper = *match.goalKeeperController;
    // Checks all zones, so a second highlighted one fails too. Passing -1 matches no zone and
    // demands that all are unchosen.
    auto painted = [&buttons](int chosen) {
        for (int side = 0; side < KeeperButs::kSides; ++side) {
            const auto& expected = side == chosen ? buttons->selMat : buttons->notSelMat;
            EXPECT_EQ(buttons->sideMesh[static_cast<size_t>(side)]->material, expected) << "zone " << side;
        }
    };
    EXPECT_EQ(buttons->lastSide, 1);
    painted(1);

    // Lies outside the sides 0 to 2, so if it is still there after a tap, the tap did not set the
    // keeper's side. A real side could not show that when the same zone is tapped twice.
    constexpr int kUntouched = 7;
    constexpr int kSky = -1;
    const struct {
        int tapped;
        int keeperSide;  // kUntouched when the tap changes nothing
        int chosen;
    } taps[] = {{1, kUntouched, 1}, {0, 0, 0}, {0, kUntouched, 0}, {kSky, kUntouched, 0}, {2, 2, 2}};
    // The rows build on each other, since the highlighted zone carries over. Tapping the middle,
    // already chosen, leaves 7; zone 0 sets 0; zone 0 again leaves 7; a tap above the zones
    // changes nothing; zone 2 sets 2.
    for (const auto& t : taps) {
        SCOPED_TRACE("tap " + std::to_string(t.tapped));
        keeper.currentSide = kUntouched;
        // Centres the zones on the goal: 0 gives minus one zone width, 1 gives zero and 2 gives
        // plus one width.
        const float x = PitchGeometry::kDiveZoneWidth * static_cast<float>(t.tapped - 1);
        const float y = t.tapped == kSky ? 9.0f : 1.2f;
        Tap(ScreenOf(
            {t.tapped == kSky ? 0.0f : x, y, PitchGeometry::kGoalLineZ - PitchGeometry::kDiveZoneInFront}));
        EXPECT_EQ(keeper.currentSide, t.keeperSide);
        EXPECT_EQ(buttons->lastSide, t.chosen);
        painted(t.chosen);
    }
    keeper.currentSide = 2;
    // The taps must all have landed before the strike, otherwise the wait below would end at once
    // and prove nothing about the side being kept.
    ASSERT_FALSE(match.shooterController->isShooted);
    StepUntil([&match] { return match.shooterController->isShooted; }, 60 * 5);
    EXPECT_EQ(keeper.currentSide, 2);
    StepUntil([&match] { return match.shootOver; }, 60 * 5);
    // The closed buttons are all unchosen.
    EXPECT_FALSE(hud.keeperButtons->activeSelf());
    painted(-1);
}

TEST_F(PenaltyHud, ThePauseButtonFreezesTheKickAndItsMenuResumesOrLeaves) {
    Hud& hud = SinglePenalty(false);
    run->Step(1);
    ASSERT_TRUE(hud.pauseButton->activeInHierarchy());
    ASSERT_TRUE(engine::UiTest::Click("PauseButton"));
    run->Step(2);
    ASSERT_TRUE(hud.Paused());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(hud.pauseButton->activeSelf());
    const float frozenAt = hud.shotClock.Elapsed();
    run->Step(60 * 12);  // longer than the shot clock: nothing runs out under the menu
    // Exact equality is intended: with the time scale at 0 the frames still run but the clock must
    // not advance at all.
    EXPECT_EQ(hud.shotClock.Elapsed(), frozenAt);
    EXPECT_FALSE(engine::UiTest::Click("PowerSlider"));  // the menu's shade takes every touch

    ASSERT_TRUE(engine::UiTest::Click("PauseMenuYes"));
    run->Step(2);
    EXPECT_FALSE(hud.Paused());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(hud.pauseButton->activeSelf());
    run->Step(30);
    EXPECT_GT(hud.shotClock.Elapsed(), frozenAt);

    ASSERT_TRUE(engine::UiTest::Click("PauseButton"));
    run->Step(2);
    ASSERT_TRUE(engine::UiTest::Click("PauseMenuNo"));
    run->Step(3);
    EXPECT_EQ(run->ActiveSceneName(), "MainMenu");
    // The time scale is global, so leaving through the menu has to restore it or the main menu
    // would stay frozen.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(GameManager::manager->eliminated);
    // Leaving marks the career as eliminated without logging a result for the unfinished kick.
    EXPECT_EQ(EventsText().find(R"("event":"kick_result")"), std::string::npos);
}

TEST_F(PenaltyHud, ThePauseButtonWaitsForTheTakerOrderAndGoesWithTheEnd) {
    MatchScript& match = Shootout(false);
    Hud& hud = *Hud::hud;
    run->Step(1);
    EXPECT_FALSE(hud.pauseButton->activeSelf());  // the away side's name is in that corner
    ASSERT_TRUE(engine::UiTest::Click("ReadyButton"));
    run->Step(3);
    EXPECT_TRUE(hud.pauseButton->activeSelf());
    StepUntil([&match] { return match.matchFinished; }, 60 * 600);
    ASSERT_TRUE(match.matchFinished);
    run->Step(1);
    // Looks at the whole hierarchy, so the button also counts as gone when a parent is switched
    // off.
    EXPECT_FALSE(hud.pauseButton->activeInHierarchy());
}

TEST_F(PenaltyHud, TheShootoutTableShowsOnlyInAShootout) {
    // A single deciding penalty: never, from the spot to the retry offer.
    Hud& hud = SinglePenalty(false);
    // Eleven seconds cover the full clock and the time-out after it. The loop compares addresses
    // first and ends if another Hud takes over, before the old reference is used.
    for (int frame = 0; frame < 60 * 11 && Hud::hud == &hud; ++frame) {
        ASSERT_FALSE(hud.scores->activeInHierarchy()) << "frame " << frame;
        run->Step(1);
    }
    // A shoot-out: not over its taker-order screen, then at each kick's start.
    MatchScript& match = Shootout(false);
    Hud& shootout = *Hud::hud;
    run->Step(1);
    EXPECT_FALSE(shootout.scores->activeInHierarchy());
    ASSERT_TRUE(engine::UiTest::Click("ReadyButton"));
    StepUntil([&match] { return match.currentShooter; }, 60 * 5);
    // The shooter appears before the clock starts, so the table is checked only after both waits.
    StepUntil([&shootout] { return shootout.shotClock.Running(); }, 60 * 10);
    EXPECT_TRUE(shootout.scores->activeInHierarchy());
}

TEST_F(PenaltyHud, TheKickPromptsGoTheMomentTheBallIsStruck) {
    // The player's kick: the swipe hint and the clock, shown from five seconds, go with the shot.
    Hud& hud = SinglePenalty(false);
    // Half a second past the mark, so the clock is on screen and its disappearance can be seen.
    StepUntilClock(hud, 5.5f);
    ASSERT_TRUE(hud.shooterTimerObj->activeSelf());
    ASSERT_TRUE(hud.shooterCanvas->activeSelf());
    Swipe(ScreenOf({-2.0f, 1.2f, PitchGeometry::kGoalLineZ}));
    ASSERT_FALSE(hud.shotClock.Running());
    EXPECT_FALSE(hud.shooterTimerObj->activeSelf());
    EXPECT_FALSE(hud.shooterCanvas->activeSelf());

    // The computer's kick in a shoot-out: its clock does not linger into the next walk-in.
    MatchScript& match = Shootout(false);
    Hud& shootout = *Hud::hud;
    ASSERT_TRUE(engine::UiTest::Click("ReadyButton"));
    // No swipe is made for the player's own kick, so the wait has to outlast its ten-second clock
    // before the computer's turn comes.
    StepUntil([&match] { return !match.whichTeamUse && match.shooterController; }, 60 * 20);
    ASSERT_FALSE(match.whichTeamUse);
    StepUntil([&match] { return match.shootOver; }, 60 * 12);
    ASSERT_TRUE(match.shootOver);
    EXPECT_FALSE(shootout.shooterTimerObj->activeSelf());
    EXPECT_FALSE(shootout.shooterCanvas->activeSelf());
}

}  // namespace
}  // namespace game::test
