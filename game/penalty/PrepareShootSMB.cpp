/*
 * Turns the pre-kick camera on when the animator state is entered and off when it is left. The
 * constructor searches for the controller only if an engine is running.
 */
#include "game/penalty/PrepareShootSMB.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "game/penalty/CameraController.h"

namespace game {

PrepareShootSMB::PrepareShootSMB() {
    if (engine::Engine::CurrentOrNull()) cameraController = engine::FindObjectOfType<CameraController>();
}

void PrepareShootSMB::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    // Second chance for a hook whose constructor found no controller: look on the animator's
    // object.
    if (!cameraController) cameraController = animator.GetComponent<CameraController>();
    if (cameraController) cameraController->PreShootCam(true);
}

void PrepareShootSMB::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (!cameraController) cameraController = animator.GetComponent<CameraController>();
    if (cameraController) cameraController->PreShootCam(false);
}

}  // namespace game
