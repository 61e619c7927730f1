/*
 * Carries the footballer through a kick and back to his spot. Shoot starts the kick clip and gives
 * the ball its power and direction; messages from the clips then call AnimatorTimingForce,
 * TurnDone and Turn2Done in turn. Between the last two, Update walks him back while
 * goingToUsingPos is set. Root motion is off for that walk, as the transform is moved by code, and
 * on again for the closing turn.
 */
#include "game/training/TrainingPlayer.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Time.h"
#include "game/penalty/Hud.h"
#include "game/training/TrainingBall.h"
#include "game/training/TrainingManager.h"

namespace game {

namespace {
// A shorter flattened direction gives no dependable heading, so he keeps the rotation he has.
constexpr float kMinFacingDistance = 0.01f;
}

void TrainingPlayer::Awake() {
    if (!anim) anim = GetComponent<engine::Animator>();
    // The kick and the walk-back clips call these.
    RegisterMessage("AnimatorTimingForce", [this](const engine::MessageArgument&) { AnimatorTimingForce(); });
    RegisterMessage("TurnDone", [this](const engine::MessageArgument&) { TurnDone(); });
    RegisterMessage("Turn2Done", [this](const engine::MessageArgument&) { Turn2Done(); });
}

void TrainingPlayer::Start() {
    if (anim) anim->applyRootMotion = true;
    if (!ignoreThat) SnapToCenter();
}

void TrainingPlayer::SnapToCenter() {
    if (!shooterCenter) return;
    const engine::Transform& center = shooterCenter->transform();
    transform().SetPosition(center.position());
    transform().SetRotation(center.rotation());
}

void TrainingPlayer::Update() {
    if (!goingToUsingPos || !shooterCenter) return;
    const engine::Vector3 spot = shooterCenter->transform().position();
    const engine::Vector3 at = transform().position();
    // Moves him by a share of what is left, so he slows as he nears: a frame of 0.02 s covers 3%
    // of the remaining gap. He would never quite arrive, hence the distance test below.
    transform().SetPosition(at + kWalkBackRate * engine::Time::deltaTime() * (spot - at));
    // Tests z alone, for a walk toward smaller z. With the spot at z 0 it ends once he is below
    // 0.75.
    if (spot.z > transform().position().z - kTurnBackDistance) {
        goingToUsingPos = false;
        if (anim) {
            anim->applyRootMotion = true;
            anim->SetTrigger("turn2");
        }
    }
}

void TrainingPlayer::Shoot(float power, float xDir, float yDir) {
    if (shooterCenter) transform().SetRotation(shooterCenter->transform().rotation());
    if (anim) anim->SetTrigger("Shoot");
    // Fetched for each kick, since the manager replaces the ball between shots.
    if (trainingManager) trainingBall = trainingManager->trainingBall;
    if (trainingBall) trainingBall->Shoot(power, xDir, yDir);
    if (Hud::hud) Hud::hud->ShootedBall();
}

void TrainingPlayer::AnimatorTimingForce() {
    // The ball leaves at the clip's moment of contact rather than when the button lets go.
    // Shooting then closes until NewShoot opens it again.
    if (trainingBall) trainingBall->AddForce();
    if (trainingManager) trainingManager->CanShoot(false);
}

void TrainingPlayer::TurnDone() {
    if (anim) anim->applyRootMotion = false;
    if (shooterCenter) {
        // Face the spot he walks back to.
        engine::Vector3 toSpot = shooterCenter->transform().position() - transform().position();
        toSpot.y = 0.0f;
        if (glm::length(toSpot) > kMinFacingDistance) transform().SetRotation(engine::LookRotation(toSpot));
    }
    goingToUsingPos = true;
}

void TrainingPlayer::Turn2Done() {
    if (anim) anim->SetTrigger("done");
    // Closes the gap left when the walk stopped short, so the next kick starts exactly from the
    // spot.
    SnapToCenter();
    if (trainingManager) trainingManager->NewShoot();
}

void TrainingPlayer::AnotherShoot() {
    if (shootsDone) return;
    if (anim) anim->SetBool("isLeftFoot", false);
    SnapToCenter();
}

}  // namespace game
