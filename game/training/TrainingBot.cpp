/*
 * Plays the training by itself: it clicks through the introduction and lesson cards and swipes at
 * the target when a ball is ready. AimFor works out direction and height by simulating the flight,
 * and OnScreen turns the aim into the swipe's end point. Watch then measures where the ball
 * crosses the target's depth and adds the miss to a correction for the next shot at the same
 * target. Update drives all this, with the pace deciding when an action is due.
 */
#include "game/training/TrainingBot.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiTest.h"
#include "game/core/PitchGeometry.h"
#include "game/penalty/BallScript.h"
#include "game/penalty/PenaltyBot.h"
#include "game/penalty/SwipeTrail.h"
#include "game/training/MainTuto.h"
#include "game/training/TrainingBall.h"
#include "game/training/TrainingLobut.h"
#include "game/training/TrainingManager.h"

namespace game {

namespace {
constexpr float kGravity = 9.81f;
// AimFor uses this both to turn impulses into speed and to step the flight, so it must equal the
// physics step or the aim drifts.
constexpr float kStep = 0.02f;
constexpr float kMaxFlight = 3.0f;
const engine::Vector2 kSwipeStart{0.5f, 0.12f};  // a thumb low in the middle, as screen fractions

bool ButtonShown(const char* name) {
    const engine::GameObject* button = engine::UiQuery::FindByName(name);
    return button && button->activeInHierarchy();
}
}  // namespace

// Returns the direction and height to aim for, not a world position. Spot and target must share
// one space in which z grows towards the goal.
engine::Vector2 TrainingBot::AimFor(const engine::Vector3& spot, const engine::Vector3& target, float power) {
    // The ball's flight as the physics steps it: gravity, then drag, then the move. Sideways and
    // upward speeds scale the same travel, so the aim follows from one run of the forward speed.
    const float damping = 1.0f / (1.0f + BallScript::kDrag * kStep);
    float vz = power * BallScript::kForwardImpulse * kStep / BallScript::kMass;
    float z = spot.z;
    float travel = 0.0f;  // distance per unit of starting speed
    float keep = 1.0f;
    float fallSpeed = 0.0f;
    float fall = 0.0f;
    // Ends when the ball reaches the target's depth or after 3 s of flight. "travel" adds up the
    // damped share of a starting speed of 1, and "fall" is the drop from gravity alone, a negative
    // number.
    for (float t = 0.0f; t < kMaxFlight && z < target.z; t += kStep) {
        fallSpeed = (fallSpeed - kGravity * kStep) * damping;
        vz *= damping;
        keep *= damping;
        const float zBefore = z;
        const float travelBefore = travel;
        const float fallBefore = fall;
        z += vz * kStep;
        travel += keep * kStep;
        fall += fallSpeed * kStep;
        if (z >= target.z) {
            // The last step usually overshoots, so travel and fall are cut back to the exact
            // depth. Going from z = 10.8 to 11.2 with the target at 11.0 gives a share of 0.5.
            const float share = (target.z - zBefore) / (z - zBefore);
            travel = travelBefore + (travel - travelBefore) * share;
            fall = fallBefore + (fall - fallBefore) * share;
        }
    }
    // No step was taken because the target is not in front of the ball; returning here avoids
    // dividing by zero.
    if (travel <= 0.0f) return {target.x, target.y};
    const float vx = (target.x - spot.x) / travel;
    // Subtracting the negative fall adds the upward speed needed to make up for gravity.
    const float vy = (target.y - spot.y - fall) / travel;
    const float dir = vx * BallScript::kMass / (BallScript::kSideImpulse * kStep);
    const float height = vy * BallScript::kMass / (BallScript::kHeightImpulse * kStep);
    // Undo the lift the shot gives a low aim (BallScript::PlayerAimHeight).
    const float lifted = power > 8.0f ? height - (power - 7.0f) : height;
    // At power 10 a height of 5 becomes 5 - 3 = 2 and is returned unchanged. A height of 3.4
    // becomes 0.4, which is below 1, so a further 0.5 is taken off and -0.1 is returned.
    return {dir, lifted >= 1.0f ? lifted : lifted - 0.5f};
}

engine::Vector2 TrainingBot::OnScreen(const engine::Transform& frame, const engine::Vector3& at) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return {0.0f, 0.0f};
    const engine::Vector3 screen = camera->WorldToScreenPoint(frame.TransformPoint(at));
    return {screen.x, screen.y};
}

void TrainingBot::Update() {
    // Unscaled time keeps the bot going when the game's time scale is zero.
    const float dt = engine::Time::unscaledDeltaTime();
    const bool due = pace.Due(dt);
    ready += dt;
    // Only a ball in flight is watched; no scene search otherwise.
    if (watched) {
        if (auto* manager = engine::FindObjectOfType<TrainingManager>()) Watch(*manager);
    }
    // Nothing new starts during a swipe, but the watching above still goes on.
    if (swiping || !due) return;
    if (Act()) pace.Acted();
}

// Tries the introduction first, then the lesson card, then a shot. Returns true only if something
// was done, so a refused attempt does not count for the pace.
bool TrainingBot::Act() {
    if (MainTuto* intro = engine::FindObjectOfType<MainTuto>()) {
        // Nobody taps a screen still dark from the fade.
        const bool dark = intro->fadeScreen && intro->fadeScreen->gameObject().activeInHierarchy();
        if (dark || ready < kReadTime || !ButtonShown(MainTuto::kNextButton)) return false;
        // Restarts the clock so that the next card gets its full reading time.
        ready = 0.0f;
        return engine::UiTest::Click(MainTuto::kNextButton);
    }
    TrainingManager* manager = engine::FindObjectOfType<TrainingManager>();
    if (!manager) return false;
    if (ButtonShown(TrainingManager::kNextButton)) {
        if (ready < kReadTime) return false;
        ready = 0.0f;
        return engine::UiTest::Click(TrainingManager::kNextButton);
    }
    return Shoot(*manager);
}

bool TrainingBot::Shoot(TrainingManager& manager) {
    TrainingBall* ball = manager.trainingBall.Get();
    const bool canShoot = manager.swipeTrail && manager.swipeTrail->canShoot;
    TrainingLobut* lobut = engine::FindObjectOfType<TrainingLobut>();
    if (!canShoot || !ball || ball->shooted || !lobut || lobut->hited) {
        // While anything needed is missing the clock is held at zero, so the thinking time counts
        // from the moment a shot becomes possible.
        ready = 0.0f;
        return false;
    }
    if (ready < kThinkTime) return false;
    // A miss says nothing about a different target, so the correction starts again from zero.
    if (correctedFor != lobut->lobutNum) {
        correctedFor = lobut->lobutNum;
        correction = engine::Vector2(0.0f);
    }
    // Everything is worked out in the manager's local space, so the training ground may stand or
    // turn anywhere in the world.
    const engine::Transform& frame = manager.transform();
    const engine::Vector3 target = frame.InverseTransformPoint(lobut->transform().position());
    const engine::Vector3 spot = frame.InverseTransformPoint(ball->transform().position());
    const engine::Vector3 aimedTarget = target + engine::Vector3(correction.x, correction.y, 0.0f);
    const engine::Vector2 aim = AimFor(spot, aimedTarget, kFullPower);
    engine::Log::Info("training bot: target ", lobut->lobutNum, " aim ", aim.x, ":", aim.y);
    // Stored for Watch. The target is kept without the correction, because the miss must be
    // measured from the real target.
    watched = ball;
    watchedTarget = target;
    lastPosition = spot;
    aimedAt = lobut->lobutNum;
    StartCoroutine(PenaltyBot::Swipe(
        kSwipeStart, OnScreen(frame, {aim.x, aim.y, PitchGeometry::kFrameGoalLineZ}), kHold, swiping));
    return true;
}

void TrainingBot::Watch(TrainingManager& manager) {
    TrainingBall* ball = watched.Get();
    // The Ref is empty once the ball is destroyed, and before the kick there is no flight to
    // measure.
    if (!ball || !ball->shooted) return;
    const engine::Vector3 at = manager.transform().InverseTransformPoint(ball->transform().position());
    // True in the single frame in which the ball passes the target's depth. The number check drops
    // a result when the target has changed since the shot.
    if (lastPosition.z < watchedTarget.z && at.z >= watchedTarget.z && aimedAt == correctedFor) {
        // Interpolates between the two frames, as a fast ball can be well past the target by now.
        const float share = (watchedTarget.z - lastPosition.z) / (at.z - lastPosition.z);
        const engine::Vector3 cross = lastPosition + (at - lastPosition) * share;
        // Aim the next ball off by what this one missed by.
        correction += engine::Vector2(watchedTarget.x - cross.x, watchedTarget.y - cross.y);
        // Measured once per ball; with the Ref empty, Update also stops searching for the manager.
        watched = {};
    }
    lastPosition = at;
}

}  // namespace game
