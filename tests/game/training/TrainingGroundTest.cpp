/*
 * Drives the training ground scene by hand, with the bot off, through its introduction, its kicks
 * and its way out to the menu. OpenAtShooting presses Next until shooting is allowed, Kick sends
 * the current ball towards a chosen point, and StepUntil runs frames until the game reaches a
 * state or time runs out. The kicking tests follow that order, since a kick needs a ball and a
 * footballer who is ready. The remaining tests look at the steps of the introduction, the camera
 * on a tablet and the pause menu.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/ClothNet.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"
#include "game/core/PitchGeometry.h"
#include "game/penalty/Hud.h"
#include "game/penalty/PowerButton.h"
#include "game/penalty/SwipeTrail.h"
#include "game/pitch/GoalPostCont.h"
#include "game/pitch/Triggerer.h"
#include "game/scenes/TrainingGroundScene.h"
#include "game/training/TrainingBall.h"
#include "game/training/TrainingBot.h"
#include "game/training/TrainingLobut.h"
#include "game/training/TrainingManager.h"
#include "game/training/TrainingPlayer.h"
#include "tests/game/training/TrainingFixture.h"

namespace game::test {
namespace {

// Counts the goal volume's trigger entries on the ball it rides on.
class GoalEntries : public engine::Component {
public:
    int count = 0;
    void OnTriggerEnter(engine::Collider* other) override {
        // The ball can enter other triggers too; the number on the object it meets picks out the
        // goal volume.
        if (other && Triggerer::NumberOn(&other->gameObject()) == Triggerer::kGoalVolume) ++count;
    }
};

class TrainingGround : public TrainingFixture {
protected:
    // Four presses lead from step -5 to 0: to -4, to -3 which passes on to -2 by itself, to -1 and
    // to 0. The two frames after each press let that extra move happen before the next one.
    TrainingManager& OpenAtShooting() {
        Open("tutoPenalty", false);
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(engine::UiTest::Click(TrainingManager::kNextButton));
            run->Step(2);
        }
        EXPECT_EQ(Manager().tutoNum, 0);
        return Manager();
    }
    // Kicks the current ball at a goal-mouth point with full power, as a release would.
    static void Kick(TrainingManager& manager, const engine::Vector3& through) {
        // The ball's world position is brought into the manager's local space, the one in which
        // callers give the point to aim through, so both arguments of AimFor share a frame.
        const engine::Vector3 spot =
            manager.transform().InverseTransformPoint(manager.trainingBall->transform().position());
        const engine::Vector2 aim = TrainingBot::AimFor(spot, through, TrainingBot::kFullPower);
        manager.trainingPlayer->Shoot(TrainingBot::kFullPower, aim.x, aim.y);
    }
    // The condition is tested before each frame and once more after the last, so 2 seconds means
    // up to 120 frames and a state reached on the final one still counts. If it already holds, no
    // frame is run.
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            if (done()) return true;
            run->Step(1);
        }
        return done();
    }
    // An empty reference counts as hidden, and so does an object whose parent is switched off.
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeInHierarchy();
    }
};

TEST_F(TrainingGround, TheNextButtonWalksThroughTheStepsAndSkipsMinusTwo) {
    Open("tutoPenalty", false);
    TrainingManager& manager = Manager();
    const struct {
        int tutoNum;
        const char* text;
        bool hint;
        bool panel;
        bool canShoot;
    } steps[] = {
        {-5, "Welcome to the training ground!", false, true, false},
        {-4, "Put your finger where you want the ball to go", true, true, false},
        // Step -3 moves on to -2 at once, so one more press leads to -1.
        {-2, "Hold and release", true, true, false},
        {-1, "Hit the targets!", false, true, false},
        {0, "Hit the targets!", false, false, true},
    };
    // Each row is checked first and Next pressed afterwards, which leads to the following row. The
    // last row has no panel and therefore no press.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.tutoNum);
        EXPECT_EQ(manager.tutoNum, step.tutoNum);
        EXPECT_EQ(manager.tutText->text(), step.text);
        EXPECT_EQ(Shown(manager.howToShoot), step.hint);
        EXPECT_EQ(Shown(manager.tutoGroup.front()), step.panel);
        EXPECT_EQ(manager.swipeTrail->canShoot, step.canShoot);
        EXPECT_EQ(manager.powerButton->canShoot, step.canShoot);
        EXPECT_TRUE(manager.trainingBall);
        if (step.panel) {
            EXPECT_TRUE(engine::UiTest::Click(TrainingManager::kNextButton));
        }
        run->Step(2);
    }
    EXPECT_EQ(manager.tutoNum, 0);
}

TEST_F(TrainingGround, AKickedBallGoesAfterThreeSecondsAndTheFootballerGetsTheNextOne) {
    TrainingManager& manager = OpenAtShooting();
    TrainingBall* first = manager.trainingBall.Get();
    TrainingPlayer& player = *manager.trainingPlayer;
    // Taken before the kick, as the place he has to come back to.
    const engine::Vector3 center = player.shooterCenter->transform().position();
    Kick(manager, {0.0f, 1.0f, PitchGeometry::kFrameGoalLineZ});
    ASSERT_TRUE(StepUntil([&] { return first->shooted; }, 2.0f));
    EXPECT_FALSE(manager.swipeTrail->canShoot);
    EXPECT_GT(first->ballRigid->velocity.z, 15.0f);
    // He walks back and turns; the ball is still about until its three seconds are up.
    EXPECT_TRUE(StepUntil([&] { return player.goingToUsingPos; }, 2.5f));
    ASSERT_TRUE(StepUntil([&] { return manager.trainingBall.Get() != first; }, 3.5f));
    // The wait above would also end on an empty reference, which differs from first as well; this
    // makes sure a new ball has really taken its place.
    ASSERT_TRUE(manager.trainingBall);
    EXPECT_FALSE(manager.trainingBall->shooted);
    EXPECT_EQ(manager.trainingBall->transform().position(), manager.penaltySpot->transform().position());
    // Both are needed: he must have finished walking back, and the swipe must be open again for
    // the next kick.
    EXPECT_TRUE(StepUntil([&] { return !player.goingToUsingPos && manager.swipeTrail->canShoot; }, 3.0f));
    EXPECT_LT(glm::length(player.transform().position() - center), 0.01f);
}

TEST_F(TrainingGround, ABallEnteringTheGoalASecondTimeTakesNoSecondNetCapsule) {
    TrainingManager& manager = OpenAtShooting();
    TrainingBall* ball = manager.trainingBall.Get();
    // Rides on the ball to prove that it really went in twice; without that the single capsule
    // would show nothing.
    auto* entries = ball->gameObject().AddComponent<GoalEntries>();
    // Aimed one metre behind the goal line, so that the ball flies through the mouth into the
    // goal.
    Kick(manager, {0.0f, 1.0f, PitchGeometry::kFrameGoalLineZ + 1.0f});
    ASSERT_TRUE(StepUntil([&] { return ball->goal; }, 2.0f));
    engine::GameObject* capsule = ball->ballCapsulT.Get();
    ASSERT_NE(capsule, nullptr);
    // Out of the goal and in again.
    ball->ballRigid->velocity = engine::Vector3(0.0f);
    ball->transform().SetPosition(manager.transform().TransformPoint({0.0f, 1.0f, 0.0f}));
    run->Step(3);
    ball->transform().SetPosition(
        manager.transform().TransformPoint({0.0f, 1.0f, PitchGeometry::kFrameGoalLineZ + 1.0f}));
    run->Step(3);
    EXPECT_GE(entries->count, 2);
    // The same object as after the first entry, neither replaced nor removed.
    EXPECT_EQ(ball->ballCapsulT.Get(), capsule);
    int capsules = 0;
    // A second capsule would be another child with the same name, so the children are counted by
    // name.
    for (int i = 0; i < ball->transform().childCount(); ++i)
        capsules += ball->transform().GetChild(i)->gameObject().name == capsule->name ? 1 : 0;
    EXPECT_EQ(capsules, 1);
    // Every net must know the one capsule and no more.
    for (const auto& cloth : manager.goalPostCont->cloths) EXPECT_EQ(cloth->CapsuleColliderCount(), 1u);
}

TEST_F(TrainingGround, TheThirdTargetEndsTheLessonAndNoBallFollows) {
    TrainingManager& manager = OpenAtShooting();
    TrainingLobut* lobuts[3] = {};
    // Passing true takes in the targets that are still switched off. Each is stored under its own
    // number, so the order of the search does not matter.
    for (TrainingLobut* lobut : manager.gameObject().GetComponentsInChildren<TrainingLobut>(true))
        lobuts[lobut->lobutNum] = lobut;
    for (int num = 0; num < 3; ++num) {
        SCOPED_TRACE(num);
        // After a hit the next target, a new ball and the footballer's return each take their own
        // time, so the kick waits for all three.
        ASSERT_TRUE(StepUntil(
            [&] {
                return lobuts[num]->gameObject().activeInHierarchy() && manager.trainingBall &&
                       manager.swipeTrail->canShoot;
            },
            8.0f));
        // Targets have world positions, while Kick expects a point in the manager's space.
        Kick(manager, manager.transform().InverseTransformPoint(lobuts[num]->transform().position()));
        ASSERT_TRUE(StepUntil([&] { return lobuts[num]->hited; }, 2.0f));
    }
    EXPECT_TRUE(manager.itsDone);
    EXPECT_EQ(manager.tutoNum, TrainingManager::kWellDoneStep);
    EXPECT_EQ(manager.tutText->text(), "Well done");
    EXPECT_TRUE(Shown(manager.tutoGroup.front()));
    EXPECT_FALSE(lobuts[2]->gameObject().activeSelf());
    EXPECT_FALSE(manager.swipeTrail->canShoot);
    EXPECT_EQ(Events("lesson").size(), 1u);
    // He walks back to the spot and the last ball goes; nothing replaces it.
    run->Step(60 * 6);
    EXPECT_FALSE(manager.trainingBall);
    EXPECT_EQ(engine::FindObjectOfType<TrainingBall>(), nullptr);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "tutoPenalty");
    // Next ends the tutorial for good.
    Gm().tutoDone = false;
    EXPECT_TRUE(engine::UiTest::Click(TrainingManager::kNextButton));
    EXPECT_TRUE(StepUntilScene("MainMenu", 2.0f));
    // The fixture's save starts with the tutorial done, so the flag was cleared before the press;
    // otherwise these two checks would pass without the button doing anything.
    EXPECT_TRUE(Gm().tutoDone);
    EXPECT_TRUE(SavedNow().tutoDone);
}

TEST_F(TrainingGround, ATabletMovesTheCameraThreeMetresCloser) {
    float z[2] = {};
    for (const bool phone : {true, false}) {
        // A fresh launch for each device, with the flag set before the scene loads, so that it is
        // known when the camera is placed.
        Launch(5);
        Gm().isItPhone = phone;
        run->LoadSceneNow("tutoPenalty");
        run->Step(2);
        z[phone ? 0 : 1] = engine::Camera::main()->transform().position().z;
    }
    // The phone is in z[0] and the tablet in z[1]; a positive difference means further along z,
    // towards the goal.
    EXPECT_NEAR(z[1] - z[0], TrainingManager::kTabletCameraForward, 0.001f);
}

TEST_F(TrainingGround, SendingTheAppAwayPausesTheTrainingGround) {
    OpenAtShooting();
    run->SendApplicationPause(true);
    // Frames still run while the time scale is 0, so the pause has to hold through all ten.
    run->Step(10);
    EXPECT_EQ(run->ActiveSceneName(), "tutoPenalty");
    EXPECT_EQ(Gm().errorMes, "");
    ASSERT_NE(Hud::hud, nullptr);
    EXPECT_TRUE(Hud::hud->Paused());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    run->SendApplicationPause(false);
    // Coming back to the app leaves the pause menu up; the game runs again after this press.
    ASSERT_TRUE(engine::UiTest::Click("PauseMenuYes"));
    run->Step(2);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // Leaving the training ground goes to the menu and gives nothing up.
    ASSERT_TRUE(engine::UiTest::Click("PauseButton"));
    run->Step(2);
    ASSERT_TRUE(engine::UiTest::Click("PauseMenuNo"));
    run->Step(3);
    EXPECT_EQ(run->ActiveSceneName(), "MainMenu");
    // Leaving from the pause menu must not count as being knocked out.
    EXPECT_FALSE(Gm().eliminated);
}

}  // namespace
}  // namespace game::test
