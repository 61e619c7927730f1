/*
 * Plays finger gestures against the swipe and power controls and reads the shot that reaches the
 * ball. The fixture builds a goal, camera, ball and taker and links the controls to them; Swipe
 * then injects touches and steps the engine between them. A release over the aiming surface should
 * give the shot its direction and height, and the time held its power. The controls have to be
 * readied through CanShoot and canShoot before a kick, and after a shot they stay shut until that
 * is done again.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "game/core/PitchGeometry.h"
#include "game/core/ShooterController.h"
#include "game/penalty/AimFrame.h"
#include "game/penalty/BallScript.h"
#include "game/penalty/PenaltyTemplates.h"
#include "game/penalty/PowerButton.h"
#include "game/penalty/SwipeTrail.h"

namespace game::test {
namespace {

using engine::PointerAction;

// A goal with its aiming surface, a camera behind the spot, the swipe and power controls, and a
// skill-20 taker whose ball records the shot it was given.
class SwipeShot : public ::testing::Test {
protected:
    SwipeShot() {
        engine::Log::SetQuiet(true);
        // The raw touch positions in these tests are pixels of this screen: x = 640 is its middle.
        engine::Screen::SetSize(1280, 720, 96.0f);
        engine::GameObject* frame = engine::GameObject::Create("Penalties");
        PenaltyTemplates::BuildGoal(frame->transform());
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->tag = "MainCamera";
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->transform().SetPosition({0.0f, 2.0f, -12.0f});
        camera->transform().LookAt({0.0f, 1.0f, PitchGeometry::kFrameGoalLineZ});
        const engine::Vector3 spot{0.0f, BallScript::kRadius, PitchGeometry::kPenaltySpotZ};
        ball = engine::Instantiate(PenaltyTemplates::Ball(), spot, engine::Quaternion(1, 0, 0, 0),
                                   &frame->transform())
                   ->GetComponent<BallScript>();
        ball->FindGk(nullptr, 20.0f);
        taker = engine::GameObject::Create("Taker", &frame->transform())->AddComponent<ShooterController>();
        taker->ballScript = ball;
        swipe = frame->AddComponent<SwipeTrail>();
        // An empty build function is enough, as the tests only ask whether a trail exists.
        swipe->redTrailPrefab = engine::Template{"Trail", [](engine::GameObject&) {}};
        swipe->shootCam = camera;
        swipe->startPos = &ball->gameObject();
        // A layer mask holds one bit for each layer, so the layer number has to be shifted into
        // place.
        swipe->layermask1 = 1 << PenaltyTemplates::kAimLayer;
        power = frame->AddComponent<PowerButton>();
        power->swipe = swipe;
        swipe->powerButton = power;
        // One frame passes before the controls are readied and another after, so no touch arrives
        // while the scene is still being set up.
        eng.Step(1);
        power->FindShooter(taker);
        power->CanShoot(true);
        swipe->canShoot = true;
        eng.Step(1);
    }
    // The quiet flag is not part of the fixture, so it has to be put back for the tests that
    // follow.
    ~SwipeShot() override { engine::Log::SetQuiet(false); }

    // Turns a point on the goal-line plane, in metres, into the pixel a finger would touch. The
    // depth is dropped.
    engine::Vector2 ScreenOf(float x, float y) const {
        const engine::Vector3 p = camera->WorldToScreenPoint({x, y, PitchGeometry::kFrameGoalLineZ});
        return {p.x, p.y};
    }
    // One finger: down, held for some frames, dragged up to the aim, released there.
    void Swipe(engine::Vector2 release, int heldFrames) {
        const engine::Vector2 start{640.0f, 60.0f};
        engine::Input::InjectTouch(0, PointerAction::Down, start);
        eng.Step(1);
        for (int i = 0; i < heldFrames; ++i) {
            // The moves split the way into heldFrames + 1 parts, so the last one stops short of
            // the release: three held frames touch at 1/4, 2/4 and 3/4.
            engine::Input::InjectTouch(0, PointerAction::Move,
                                       start + (release - start) * (float(i + 1) / float(heldFrames + 1)));
            eng.Step(1);
        }
        engine::Input::InjectTouch(0, PointerAction::Up, release);
        eng.Step(2);
    }

    engine::Engine eng{engine::EngineSettings{.headless = true, .seed = 2, .seeded = true}};
    engine::Camera* camera = nullptr;
    BallScript* ball = nullptr;
    ShooterController* taker = nullptr;
    SwipeTrail* swipe = nullptr;
    PowerButton* power = nullptr;
};

TEST_F(SwipeShot, ReleasingOnTheGoalShootsAtThatPointWithThePowerReached) {
    Swipe(ScreenOf(-2.0f, 1.5f), 6);
    ASSERT_TRUE(taker->isShooted);
    // The release point in metres, read as the zone table's aim.
    const engine::Vector2 aim = AimFrame::ToUnits({-2.0f, 1.5f});
    EXPECT_NEAR(ball->currentDir, aim.x, 0.02f);
    EXPECT_NEAR(ball->currentHeight, aim.y, 0.02f);
    // Seven frames of 1/60 s cover five or six physics steps of 0.02 s.
    EXPECT_GE(ball->currentPower, 5.5f + 0.1f * 5 - 1e-4f);
    // Seven frames last about 0.117 s, or 5.8 physics steps. At 0.1 a step from 5.5, the power
    // must lie between 6.0 and 6.1.
    EXPECT_LE(ball->currentPower, 5.5f + 0.1f * 6 + 1e-4f);
    // Further touches are ignored until the next kick is readied.
    ball->currentPower = 0.0f;
    // The power was set to zero just before, so a second shot would show. isShooted could not
    // tell, being true already.
    Swipe(ScreenOf(1.0f, 1.0f), 2);
    EXPECT_EQ(ball->currentPower, 0.0f);
}

TEST_F(SwipeShot, ATapShootsWithTapPowerAndALongHoldNeverPassesTheTop) {
    struct Case {
        int heldFrames;
        float powerAtRelease;
    };
    // 240 frames are four seconds, about 200 physics steps. The climb from 5.5 to 7.6 takes only
    // 21 of them, so the second case spends nearly the whole hold at the top.
    for (const Case c : {Case{0, 5.5f}, Case{240, 7.6f}}) {
        // Both cases share one set of controls, so what the last kick left behind is undone first.
        // With isShooted still true, the check below would pass without a new shot.
        power->CloseSlider();
        power->CanShoot(true);
        swipe->canShoot = true;
        swipe->lineDrawed = false;
        taker->isShooted = false;
        eng.Step(1);
        if (c.heldFrames == 0) {
            // Pressed and released between two physics steps.
            power->Pressed();
            // Called directly because Swipe steps a frame between down and up, in which a physics
            // step could already add power.
            power->ChangeDirAndShoot(0.5f, 1.2f);
        } else {
            Swipe(ScreenOf(0.5f, 1.2f), c.heldFrames);
        }
        ASSERT_TRUE(taker->isShooted) << c.heldFrames;
        EXPECT_NEAR(ball->currentPower, c.powerAtRelease, 1e-4f) << c.heldFrames;
    }
}

TEST_F(SwipeShot, TwoFingersAndAReleaseOffTheAimingSurfaceDoNotShoot) {
    engine::Input::InjectTouch(0, PointerAction::Down, {600.0f, 80.0f});
    engine::Input::InjectTouch(1, PointerAction::Down, {700.0f, 80.0f});
    eng.Step(2);
    EXPECT_FALSE(swipe->currentTrail);
    // Both fingers lift over the goal, so the missing shot can only come from there having been
    // two of them.
    engine::Input::InjectTouch(0, PointerAction::Up, ScreenOf(0.0f, 1.0f));
    engine::Input::InjectTouch(1, PointerAction::Up, ScreenOf(0.0f, 1.0f));
    eng.Step(2);
    EXPECT_FALSE(taker->isShooted);

    // The sky above the aiming surface: the trail stays and the power keeps charging.
    Swipe({640.0f, 715.0f}, 3);
    EXPECT_FALSE(taker->isShooted);
    EXPECT_TRUE(swipe->currentTrail);
    EXPECT_TRUE(power->pressed);
    // Nothing is readied again here: the failed release must leave the controls open for a new
    // swipe.
    Swipe(ScreenOf(1.0f, 1.0f), 3);
    EXPECT_TRUE(taker->isShooted);
}

}  // namespace
}  // namespace game::test
