/*
 * Leads the lesson through its numbered steps and supplies the balls for it. NextBut raises
 * tutoNum and Tutorials applies the new step: its text, animation, panels and whether shooting is
 * open. The footballer calls NewShoot each time he is back on his spot, and CreateBall keeps to
 * one ball at a time. Swipe and power button are opened and closed together through CanShoot, so
 * neither accepts a shot alone.
 */
#include "game/training/TrainingManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/penalty/GoalPostCont.h"
#include "game/penalty/Hud.h"
#include "game/penalty/PowerButton.h"
#include "game/penalty/SwipeTrail.h"
#include "game/training/TrainingBall.h"
#include "game/training/TrainingPlayer.h"
#include "game/ui/UiKit.h"

namespace game {

// Steps -5, -2, 0 and 2 give null, and Tutorials then leaves the previous text in place.
const char* TrainingManager::StepText(int num) {
    switch (num) {
        case -4:
            return "Put your finger where you want the ball to go";
        case -3:
            return "Hold and release";
        case -1:
            return "Hit the targets!";
        case kWellDoneStep:
            return "Well done";
        default:
            return nullptr;
    }
}

void TrainingManager::Awake() {
    if (!goalPostCont) goalPostCont = GoalPostCont::Instance;
    if (!goalPostCont) goalPostCont = engine::FindObjectOfType<GoalPostCont>();
    if (!swipeTrail) swipeTrail = GetComponent<SwipeTrail>();
    if (swipeTrail) swipeTrail->SwitchTrail(true);
}

void TrainingManager::Start() {
    // The footballer has to be found before the lines below, which hand him to the power button
    // and call AnotherShoot on him.
    if (shooter1) trainingPlayer = shooter1->GetComponent<TrainingPlayer>();
    if (trainingPlayer) trainingPlayer->trainingManager = this;
    if (powerButton) powerButton->FindShooterTra(trainingPlayer.Get());
    tutoNum = kFirstStep;
    NewShoot();
    CanShoot(false);
    Tutorials(kFirstStep);
    // A tablet's wider view would show the goal small; move the camera closer.
    const GameManager* gm = GameManager::manager;
    if (gm && !gm->isItPhone && trainingCam) {
        engine::Transform& cam = trainingCam->transform();
        cam.SetPosition(cam.position() + engine::Vector3(0.0f, 0.0f, kTabletCameraForward));
    }
}

// Successive presses from -5 run the steps -4, -3, -1, 0, 1 and 2. The last target's hit comes
// through here too, taking 0 to 1.
void TrainingManager::NextBut() {
    ++tutoNum;
    Tutorials(tutoNum);
}

void TrainingManager::Tutorials(int num) {
    if (const char* text = StepText(num)) UiKit::Write(tutText, text);
    switch (num) {
        case -4:
            if (tutoAnim) tutoAnim->SetTrigger("teach1");
            UiKit::Show(howToShoot, true);
            break;
        case -3:
            if (tutoAnim) tutoAnim->SetTrigger("teach2");
            // There is no step -2: the next press goes straight to -1.
            tutoNum = -2;
            break;
        case -1:
            UiKit::Show(howToShoot, false);
            // Shooting stays closed here, because tutoNum is -1 and NewShoot opens it only at step
            // 0. The unkicked ball from Start is kept if it is still there.
            NewShoot();
            break;
        case kShootingStep:
            for (const auto& object : tutoGroup) UiKit::Show(object, false);
            CanShoot(true);
            break;
        case kWellDoneStep:
            CanShoot(false);
            for (const auto& object : tutoGroup) UiKit::Show(object, true);
            if (swipeTrail) swipeTrail->SwitchTrail(false);
            // From now on AnotherShoot returns at once, so he is not reset for a further kick.
            if (trainingPlayer) trainingPlayer->shootsDone = true;
            break;
        case kLastStep:
            if (GameManager* gm = GameManager::manager) {
                // Set before Save, so that the finished tutorial is already recorded in the
                // manager when it saves.
                gm->tutoDone = true;
                gm->DestroyTrainingMusic();
                gm->Save();
                gm->LoadSceneWithName("MainMenu");
            }
            break;
        default:
            break;
    }
}

void TrainingManager::NewShoot() {
    CreateBall();
    if (trainingPlayer) trainingPlayer->AnotherShoot();
    // Not while the last ball is still about: the next one comes when it goes.
    if (tutoNum == kShootingStep && !nextBallDue) CanShoot(true);
}

void TrainingManager::CanShoot(bool isActive) {
    if (swipeTrail) swipeTrail->canShoot = isActive;
    if (powerButton) powerButton->CanShoot(isActive);
}

void TrainingManager::CreateBall() {
    // Leaves nextBallDue as it was when no ball may be made.
    if (itsDone || tutoNum > kLastStep || !ballP) return;
    if (trainingBall) {
        // A ball that was already kicked makes the next one due later, and NewShoot then keeps
        // shooting closed. One still waiting on the spot is reused: the flag stays false and the
        // same ball can be shot.
        nextBallDue = trainingBall->shooted;
        return;
    }
    nextBallDue = false;
    const engine::Vector3 at = penaltySpot ? penaltySpot->transform().position() : transform().position();
    engine::GameObject* ball = engine::Instantiate(ballP, &transform());
    ball->transform().SetPosition(at);
    trainingBall = ball->GetComponent<TrainingBall>();
    // The footballer picks up his ball through the manager, and the ball gets its way back to the
    // manager here.
    if (trainingBall) trainingBall->trainingManager = this;
    // The net follows this ball only (none until it carries a capsule).
    if (goalPostCont) goalPostCont->FindBallCollider(ball->GetComponentInChildren<engine::CapsuleCollider>());
    if (Hud::hud) Hud::hud->TrainingNewShoot();
}

}  // namespace game
