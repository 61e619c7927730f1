/*
 * Runs one training ball from kick to removal. Shoot only stores the aim, and AddForce later
 * applies it once and starts the life timer. Trigger and collision callbacks handle the net and
 * the frame, and DestroyThisBall removes the ball and may ask the manager for the next one.
 */
#include "game/training/TrainingBall.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Vibration.h"
#include "game/penalty/BallScript.h"
#include "game/pitch/GoalPostCont.h"
#include "game/pitch/Triggerer.h"
#include "game/training/TrainingManager.h"

namespace game {


void TrainingBall::Awake() {
    if (!ballRigid) ballRigid = GetComponent<engine::Rigidbody>();
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
}

void TrainingBall::Start() {
    if (!goalPostCont) goalPostCont = GoalPostCont::Instance;
}

void TrainingBall::Update() {
    if (!shooted) return;
    shootResultTimer += engine::Time::deltaTime();
    if (shootResultTimer > kLifeAfterKick) DestroyThisBall();
}

void TrainingBall::Shoot(float power, float xDir, float yDir) {
    currentDir = xDir;
    currentHeight = BallScript::PlayerAimHeight(power, yDir);
    currentPower = power;
}

void TrainingBall::AddForce() {
    // A second call for the same ball is ignored, so it is kicked only once.
    if (!ballRigid || shooted) return;
    if (audioSource) audioSource->Play();
    BallScript::Kick(*ballRigid, currentDir, currentHeight, currentPower);
    shooted = true;
}

void TrainingBall::DestroyThisBall() {
    // Clearing the flag stops Update from coming back here while the destruction is still pending.
    shooted = false;
    engine::Destroy(&gameObject());
    // Only the ball the manager currently holds may clear the slot and request a successor; an
    // older one just disappears. The slot is emptied before NewShoot so that it does not find this
    // ball there.
    if (!trainingManager || trainingManager->trainingBall.Get() != this) return;
    trainingManager->trainingBall = {};
    if (trainingManager->nextBallDue) trainingManager->NewShoot();
}

void TrainingBall::OnTriggerEnter(engine::Collider* other) {
    if (!other || goal || Triggerer::NumberOn(&other->gameObject()) != Triggerer::kGoalVolume) return;
    // Latched so that the net reacts once, and later touches of the frame make no sound or
    // vibration.
    goal = true;
    if (!ballCapsuleForWebsP) return;
    // The capsule is created under the ball, and its collider is handed over for the net to react
    // to.
    ballCapsulT = engine::Instantiate(ballCapsuleForWebsP, &transform());
    if (goalPostCont && ballCapsulT)
        goalPostCont->FindBallCollider(ballCapsulT->GetComponentInChildren<engine::CapsuleCollider>());
}

void TrainingBall::OnCollisionEnter(const engine::Collision& collision) {
    if (goal || !collision.gameObject) return;
    if (Triggerer::NumberOn(collision.gameObject) != Triggerer::kGoalFrame) return;
    if (goalPostCont) goalPostCont->PostSound();
    engine::Vibration::Vibrate();
}

}  // namespace game
