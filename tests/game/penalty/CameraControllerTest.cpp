#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiTest.h"
#include "game/core/ShooterController.h"
#include "game/penalty/BallScript.h"
#include "game/penalty/CameraController.h"
#include "game/penalty/GoalKeeperController.h"
#include "game/penalty/Hud.h"
#include "game/penalty/MatchScript.h"
#include "game/penalty/PenaltyAnimators.h"
#include "game/ui/OutcomeBanner.h"
#include "tests/game/penalty/PlayModeFixture.h"

namespace game::test {
namespace {

// A career shoot-out (a knock-out penalty missed, the retry refused), past its taker-order screen.
class PenaltyCameras : public PlayModeScene {
protected:
    MatchScript& StartShootout() {
        MatchScript& match = Shootout(false);
        EXPECT_TRUE(engine::UiTest::Click("ReadyButton"));
        run->Step(1);
        return match;
    }
    static engine::VirtualCamera* Live() {
        auto* brain = engine::Camera::main()->gameObject().GetComponent<engine::CameraBrain>();
        return brain ? brain->activeVirtualCamera() : nullptr;
    }
    static bool RigIn(const CameraController& cams, const char* state) {
        return cams.anim->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
};

TEST_F(PenaltyCameras, TheFirstKickOpensWithTheWalkInThenTheMainCameraByTheTakersFoot) {
    MatchScript& match = StartShootout();
    ASSERT_TRUE(match.cameraController);
    CameraController& cams = *match.cameraController;
    run->Step(2);
    // The build-up: the taker walks toward his run-up spot under the pre-kick camera; no clock yet.
    EXPECT_TRUE(RigIn(cams, "pre"));
    EXPECT_TRUE(cams.preShootCam->activeSelf());
    EXPECT_FALSE(cams.pkCam->activeSelf());
    EXPECT_EQ(&Live()->gameObject(), cams.preShootCam.Get());
    EXPECT_FALSE(Hud::hud->shotClock.Running());
    ShooterController& taker = *match.shooterController;
    const float startZ = taker.transform().position().z;
    run->Step(60);
    EXPECT_GT(taker.transform().position().z, startZ + 1.0f);
    EXPECT_LT(taker.transform().position().z, taker.RunUpSpot().z);

    StepUntil([&] { return !RigIn(cams, "pre"); }, 60 * 3);
    run->Step(2);
    EXPECT_TRUE(cams.pkCam->activeSelf());
    EXPECT_FALSE(cams.preShootCam->activeSelf());
    EXPECT_EQ(Live(), cams.pkVc.Get());
    EXPECT_TRUE(Hud::hud->shotClock.Running());
    EXPECT_FALSE(taker.anim->applyRootMotion);
    EXPECT_NEAR(glm::length(taker.transform().position() - taker.RunUpSpot()), 0.0f, 0.05f);
    // The main camera stands on the side away from the taker's run-up.
    EXPECT_FLOAT_EQ(cams.pkVc->followOffset.x,
                    taker.isLeftFoot ? -CameraController::kFollowOffsetX : CameraController::kFollowOffsetX);
    EXPECT_EQ(cams.pkVc->lookAt(), &(taker.isLeftFoot ? cams.lookLeft : cams.lookRight)->transform());
}

TEST_F(PenaltyCameras, EveryOutcomeCutsToACloseUpAndTheEndShotWidensToTheStadium) {
    MatchScript& match = StartShootout();
    CameraController& cams = *match.cameraController;
    // The player's kicks run out of time, the computer's are kicked, until the shoot-out is
    // decided; each outcome shows a close-up.
    int outcomes = 0, takerShots = 0;
    while (!match.matchFinished && outcomes < 12) {
        StepUntil([&] { return match.shootOver || match.matchFinished; }, 60 * 20);
        if (match.matchFinished) break;
        ++outcomes;
        run->Step(2);
        ASSERT_FALSE(cams.pkCam->activeSelf()) << "kick " << outcomes;
        const engine::VirtualCamera* live = Live();
        ASSERT_NE(live, nullptr);
        // The keeper's face after a save or the woodwork, the taker's after a goal or anything else.
        const bool goal = match.ballScript && match.ballScript->isGoal;
        const bool keepers = !goal && (match.keeperSave || match.postSave);
        if (keepers) {
            EXPECT_EQ(live, cams.keeperVcs[static_cast<size_t>(cams.selectedKeeperCam)].Get());
            EXPECT_EQ(live->lookAt(), &match.goalKeeperController->transform());
        } else {
            EXPECT_EQ(live, cams.shooterVcs[static_cast<size_t>(cams.selectedShooterCam)].Get());
            EXPECT_EQ(live->lookAt(), &match.shooterController->transform());
        }
        if (!keepers) ++takerShots;
        // The word over the pitch, unless the kick ran out of time: that has its own banner.
        const OutcomeBanner& banner = *Hud::hud->outcomeBanner;
        if (Hud::hud->timeOut->activeSelf()) {
            EXPECT_FALSE(banner.IsShowing()) << "kick " << outcomes;
        } else {
            const char* word = goal ? "GOAL!" : match.keeperSave ? "SAVED!" : match.postSave ? "POST!" : "MISSED";
            EXPECT_EQ(banner.Message(), word) << "kick " << outcomes;
        }
        // The close-up opens on its replay angle and settles on its own framing while the flow
        // still waits: the next kick comes no sooner for it.
        EXPECT_EQ(cams.replaying(), live) << "kick " << outcomes;
        const engine::Vector3 replayAngle = live->followOffset;
        run->Step(static_cast<int>(60 * CameraController::kReplaySeconds) + 2);
        EXPECT_EQ(cams.replaying(), nullptr) << "kick " << outcomes;
        EXPECT_NE(live->followOffset, replayAngle) << "kick " << outcomes;
        EXPECT_TRUE(match.shootOver || match.matchFinished) << "kick " << outcomes;
        StepUntil([&] { return !match.shootOver || match.matchFinished; }, 60 * 6);
    }
    ASSERT_TRUE(match.matchFinished);
    EXPECT_GT(takerShots, 0);
    run->Step(2);
    EXPECT_TRUE(RigIn(cams, "end"));
    EXPECT_TRUE(cams.endMatch->activeSelf());
    EXPECT_EQ(&Live()->gameObject(), cams.endMatch.Get());
    run->Step(static_cast<int>(60 * PenaltyAnimators::kEndShotSeconds) + 2);
    EXPECT_FALSE(cams.endMatch->activeSelf());
    EXPECT_TRUE(cams.std->activeSelf());
    EXPECT_EQ(&Live()->gameObject(), cams.std.Get());
}

TEST_F(PenaltyCameras, TheMainCameraEdgesAfterTheBallOnlyAfterTheKick) {
    MatchScript& match = StartShootout();
    CameraController& cams = *match.cameraController;
    StepUntil([&] { return Hud::hud->shotClock.Running(); }, 60 * 4);
    const float before = cams.follow->transform().localPosition().z;
    run->Step(30);
    EXPECT_EQ(cams.follow->transform().localPosition().z, before);
    match.CameraShootFollow();
    run->Step(60 * 2);
    EXPECT_NEAR(cams.follow->transform().localPosition().z, before + CameraController::kShootPushMax, 1e-3f);
    EXPECT_TRUE(RigIn(cams, "idle"));
}

}  // namespace
}  // namespace game::test
