/*
 * Switches to the stadium camera when the animator leaves this state. The MatchScript is looked up
 * at construction if an engine exists, and again on exit if still unset.
 */
#include "game/penalty/MatchEndSMB.h"

#include "engine/core/Engine.h"
#include "game/penalty/CameraController.h"
#include "game/penalty/MatchScript.h"

namespace game {

MatchEndSMB::MatchEndSMB() {
    if (engine::Engine::CurrentOrNull()) matchScript = engine::FindObjectOfType<MatchScript>();
}

void MatchEndSMB::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    if (!matchScript) matchScript = engine::FindObjectOfType<MatchScript>();
    if (matchScript && matchScript->cameraController) matchScript->cameraController->StadiumCamera();
}

}  // namespace game
