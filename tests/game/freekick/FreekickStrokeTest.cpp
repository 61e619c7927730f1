/*
 * Plays single free kicks in a running engine, from the how-to panel to the result. The fixture's
 * Kick sets one up, ToContact brings it to the moment the player may draw, and Draw sends a stroke
 * through the touch input. The tests then read the director, its HUD, the ball and the logged
 * events. Time scale matters throughout: the game freezes while the how-to panel is up and while a
 * shot is awaited, so waits there cannot rely on scaled game time.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game/freekick/FreekickBall.h"
#include "game/freekick/FreekickStarterCanvas.h"
#include "game/freekick/FreekickTemplates.h"
#include "game/freekick/WallMan.h"
#include "tests/game/core/HeardSounds.h"
#include "tests/game/freekick/FreekickFixture.h"

namespace game::test {
namespace {

constexpr int kCentral20m = FreekickTemplates::kLanes + 4;  // x 0, 20 m out

// Aiming columns lose their collider as a stroke passes over them, so this count tells how many
// have registered. Children without a collider are passed over.
int DisabledColumns(const FreekickPlayManager& director) {
    int off = 0;
    for (const engine::Transform* column : director.shootLayerO->transform().Children()) {
        if (auto* collider = column->gameObject().GetComponent<engine::Collider>();
            collider && !collider->enabled())
            ++off;
    }
    return off;
}

TEST_F(FreekickFixture, BuildsTheKickAndItsWall) {
    FreekickPlayManager& kick = Kick(kCentral20m, true);
    EXPECT_EQ(kick.currentStartPos.x, 0.0f);
    EXPECT_NEAR(kick.currentStartPos.z, -15.0f, 1e-4f);
    // Three points for each of the 20 m, less the whole part of the power: a power of 12.9 would
    // give 60 - 12 = 48.
    EXPECT_EQ(kick.numberOfPoints, 3 * 20 - static_cast<int>(kick.currentShootPower));
    ASSERT_GE(kick.wallManCount, 4);
    ASSERT_LE(kick.wallManCount, 6);
    // The list has one extra entry when a man lies behind the wall, so the loop below goes by
    // wallManCount and not by the list's size.
    ASSERT_EQ(static_cast<int>(kick.wallMenList.size()), kick.wallManCount + (kick.isThereLayMan ? 1 : 0));
    for (int i = 0; i < kick.wallManCount; ++i) {
        const engine::Vector3 at = kick.wallMenList[static_cast<size_t>(i)]->transform().localPosition();
        // Man 0 stands at 2.805 and man 3 at 1.155, in a line at z -15 + 9.15 = -5.85.
        EXPECT_NEAR(at.x, 2.805f - 0.55f * static_cast<float>(i), 1e-3f) << i;
        EXPECT_NEAR(at.z, -15.0f + 9.15f, 1e-3f);
    }
    // The aiming columns halfway to the goal, hanging from (0, 25, z).
    ASSERT_TRUE(kick.shootLayerO);
    EXPECT_NEAR(kick.InFrame(kick.shootLayerO->transform().position()).z, -5.0f, 1e-4f);
    // The taker waits behind the ball, the start panel up, time running for the how-to panel only.
    EXPECT_TRUE(kick.freekicker);
    EXPECT_LT(kick.freekicker->transform().localPosition().z, kick.currentStartPos.z);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

// One instruction at a time: none over the how-to panel, then the phase line, which the start
// panel leaves to itself, telling the next step.
TEST_F(FreekickFixture, OneInstructionShowsAtATime) {
    FreekickPlayManager& kick = Kick(kCentral20m, true);
    const HUDFreekick& hud = *kick.hUDFreekick;
    // A hidden phase line reads as an empty string, so one comparison covers both its visibility
    // and its text.
    const auto phase = [&hud] { return hud.phaseText->activeInHierarchy() ? hud.phaseLabel->text() : ""; };
    EXPECT_TRUE(hud.tutorial->activeSelf());
    EXPECT_EQ(phase(), "");
    ASSERT_TRUE(engine::UiTest::Click("FreekickTutorialButton"));
    eng.Step(2);
    EXPECT_EQ(phase(), "Tap to start the run-up");
    // Passing true also collects inactive labels, so the loop can show that the start panel has
    // texts but displays none of them.
    for (const engine::Text* label :
         kick.freekicker->starter()->gameObject().GetComponentsInChildren<engine::Text>(true))
        EXPECT_FALSE(label->gameObject().activeInHierarchy()) << label->text();
    ASSERT_TRUE(engine::UiTest::Click("FreekickStartButton"));
    ASSERT_TRUE(StepUntil([&kick] { return kick.freekickStarted; }, 6.0f));
    EXPECT_EQ(phase(), "Draw your shot at the goal");
}

// The referee whistles the run-up in: at the player's tap, not before; and for the computer's kick.
TEST_F(FreekickFixture, TheRefereeWhistlesAsTheRunUpStarts) {
    FreekickPlayManager& kick = Kick(kCentral20m, true);
    HeardSounds sounds;
    ASSERT_TRUE(engine::UiTest::Click("FreekickTutorialButton"));
    // Half a second with the how-to panel gone but no start tap: closing that panel must not bring
    // the whistle.
    sounds.Step(eng, 30);
    EXPECT_FALSE(sounds.Heard("whistle")) << "before the tap";
    ASSERT_TRUE(engine::UiTest::Click("FreekickStartButton"));
    sounds.Step(eng, 2);
    EXPECT_TRUE(sounds.Heard("whistle"));
    EXPECT_EQ(kick.freekicker->isAIFreekicker, false);

    // The first kick is removed and 90 steps run before Forget clears the record, so the whistle
    // heard later can only belong to the computer's kick.
    engine::Destroy(&kick.gameObject());
    sounds.Step(eng, 90);
    sounds.Forget();
    Kick(kCentral20m, true, false);
    sounds.Step(eng, 2);
    EXPECT_TRUE(sounds.Heard("whistle")) << "the computer's kick";
}

// Three strokes on one kick: two are released over the bar and refused, the third ends in the goal
// and shoots. A refusal must leave the kick open, while the columns and middle point already
// registered stay as they are.
TEST_F(FreekickFixture, AimAcrossKeepsTheKickOpenAndColumnsCountOnce) {
    FreekickPlayManager& kick = Kick(kCentral20m, false);
    ASSERT_TRUE(ToContact());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    auto* starter = kick.freekicker->starter();
    ASSERT_TRUE(starter);
    EXPECT_TRUE(starter->hand->activeInHierarchy());

    // Out to the right over the middle, released high over the bar: refused.
    const engine::Vector3 bend{3.0f, 1.5f, -5.0f};
    Draw(bend, {0.0f, 9.0f, 5.0f});
    EXPECT_EQ(kick.aimAcrossCount, 1);
    EXPECT_TRUE(kick.freekickStarted);
    // The refused stroke's trail is gone, and the hint gives way to the aim message.
    EXPECT_FALSE(kick.currentTrail);
    EXPECT_TRUE(kick.hUDFreekick->aimAcross->activeInHierarchy());
    EXPECT_FALSE(starter->hand->activeInHierarchy());
    const int off = DisabledColumns(kick);
    EXPECT_GT(off, 3);
    const engine::GameObject* middle = kick.point1.Get();
    ASSERT_TRUE(middle);
    EXPECT_EQ(middle->name, "Mid");

    // The same stroke again registers nothing new; then a release in the goal shoots.
    Draw(bend, {0.0f, 9.0f, 5.0f});
    EXPECT_EQ(kick.aimAcrossCount, 2);
    // Columns switched off by the first stroke stay off, so repeating it leaves both the count and
    // the middle object unchanged.
    EXPECT_EQ(DisabledColumns(kick), off);
    EXPECT_EQ(kick.point1.Get(), middle);
    EXPECT_TRUE(kick.freekickStarted);
    Draw(bend, {-2.0f, 1.5f, 5.0f});
    EXPECT_FALSE(kick.freekickStarted);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // The path is filled only by the accepted stroke, with exactly the promised number of
    // waypoints, and its last one lies on the target.
    ASSERT_EQ(static_cast<int>(kick.positions.size()), kick.numberOfPoints);
    const engine::Vector3 target = kick.point2->transform().localPosition();
    EXPECT_LT(glm::length(kick.positions.back() - target), 1e-4f);
    EXPECT_NEAR(target.z, 5.0f, 0.05f);
    EXPECT_NEAR(target.x, -2.0f, 0.5f);
    // The middle point is lifted by the rule, not where the finger crossed.
    EXPECT_NEAR(
        kick.point1->transform().localPosition().y,
        FreekickPlayManager::MiddleHeight(kick.currentStartPos.y, target.y, kick.topOfWallMultiplerValue),
        1e-4f);
    const auto shots = Events("shot");
    // Refusals are logged as aim_across and not as shots, so three strokes leave one shot and two
    // aim_across events.
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]["kind"], "freekick");
    EXPECT_EQ(shots[0]["waypoints"], kick.numberOfPoints);
    EXPECT_EQ(Events("aim_across").size(), 2u);
    EXPECT_TRUE(kick.ball->GetComponent<FreekickBall>()->freekickShooted);
}

TEST_F(FreekickFixture, TwoFingersAndMovesWithoutABeginDrawNothing) {
    FreekickPlayManager& kick = Kick(kCentral20m, false);
    ASSERT_TRUE(ToContact());
    const engine::Vector2 ball = Screen(kick.currentStartPos);
    const engine::Vector2 goal = Screen({0.0f, 1.0f, 5.0f});
    engine::Input::InjectTouch(0, engine::PointerAction::Down, ball);
    // The second finger lands 200 pixels to the side in the same frame as the first. Drawing must
    // not begin, and lifting both over the goal must not shoot either.
    engine::Input::InjectTouch(1, engine::PointerAction::Down, ball + engine::Vector2(200, 0));
    eng.Step(1);
    engine::Input::InjectTouch(0, engine::PointerAction::Up, goal);
    engine::Input::InjectTouch(1, engine::PointerAction::Up, goal);
    eng.Step(1);
    EXPECT_FALSE(kick.drawBegan);
    EXPECT_TRUE(kick.freekickStarted);
    EXPECT_TRUE(kick.positions.empty());
}

TEST_F(FreekickFixture, CountdownTimesOutAsAMiss) {
    FreekickPlayManager& kick = Kick(kCentral20m, false);
    HUDFreekick& hud = *kick.hUDFreekick;
    // While the how-to panel is up the countdown waits (time frozen), for at most 10 s.
    EXPECT_TRUE(hud.tutorial->activeSelf());
    // A condition that is never true makes StepUntil run its full time. These 6 s and the 4.5 s
    // below add up to 10.5, just past the panel's 10 s limit.
    StepUntil([] { return false; }, 6.0f);
    EXPECT_FALSE(hud.tutorialPassed);
    EXPECT_EQ(hud.shotClock.Elapsed(), 0.0f);
    StepUntil([&hud] { return hud.tutorialPassed; }, 4.5f);
    EXPECT_TRUE(hud.tutorialPassed);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    StepUntil([&hud] { return hud.shotClock.Elapsed() >= 4.5f; }, 5.0f);
    EXPECT_FALSE(hud.shooterTimerObj->activeSelf());
    StepUntil([&hud] { return hud.shotClock.Elapsed() >= 5.5f; }, 2.0f);
    EXPECT_TRUE(hud.shooterTimerObj->activeSelf());
    // The countdown stays hidden early on and shows by 5.5 s; against a ten-second limit about 4.5
    // s are left then, and the label reads 4.
    EXPECT_EQ(hud.shooterTimerT->text(), "4");

    // The start tap restarts it, hidden again.
    EXPECT_TRUE(engine::UiTest::Click("FreekickStartButton"));
    eng.Step(2);
    // Two steps are about 0.03 s, so a clock under 0.1 must have started again at the tap.
    EXPECT_LT(hud.shotClock.Elapsed(), 0.1f);
    EXPECT_FALSE(hud.shooterTimerObj->activeSelf());

    // The full allowance runs from the tap, and nobody shoots, so only the clock can end this
    // kick.
    ASSERT_TRUE(StepUntil([&kick] { return kick.finalized; }, 10.5f));
    eng.Step(1);
    EXPECT_TRUE(hud.timeOut->activeSelf());
    EXPECT_FALSE(kick.isGoal);
    EXPECT_FALSE(kick.freekickStarted);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    const auto results = Events("kick_result");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0]["timeout"]);
    EXPECT_FALSE(results[0]["goal"]);
    // A goal reported afterwards changes nothing.
    kick.FinalizeFreekick(true);
    EXPECT_FALSE(kick.isGoal);
    // The first result is final: a late goal neither flips isGoal nor logs a second kick_result.
    EXPECT_EQ(Events("kick_result").size(), 1u);
    StepUntil([] { return false; }, 1.0f);
    EXPECT_FALSE(hud.timeOut->activeSelf());
}

// The computer waits while game time stands still, so the pause is counted in frames at 60 a
// second: 120 frames make 2 s.
TEST_F(FreekickFixture, ComputerKicksAfterARealTimePause) {
    FreekickPlayManager& kick = Kick(kCentral20m, true, false);
    EXPECT_FALSE(kick.hUDFreekick->startAll);
    ASSERT_TRUE(StepUntil([] { return engine::Time::timeScale() == 0.0f; }, 6.0f));
    int frozenFrames = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            ++frozenFrames;
            return kick.ball->GetComponent<FreekickBall>()->freekickShooted;
        },
        7.0f));
    // The 7 s allowed above exceed the 5.6 s checked here, so a slightly late shot fails with its
    // measured wait and not as a bare timeout.
    const float waited = static_cast<float>(frozenFrames) / 60.0f;
    EXPECT_GE(waited, 2.0f);
    EXPECT_LE(waited, 5.6f);
    const engine::Vector3 target = kick.point2->transform().localPosition();
    EXPECT_FLOAT_EQ(target.z, 5.08f);
    EXPECT_GE(target.x, -4.0f);
    EXPECT_LE(target.x, 4.0f);
    const auto shots = Events("shot");
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]["by"], "computer");
    ASSERT_TRUE(StepUntil([&kick] { return kick.finalized; }, 8.0f));
    // The kick ended by its own outcome and not by the shot clock.
    EXPECT_FALSE(kick.timedOut);
}

}  // namespace
}  // namespace game::test
