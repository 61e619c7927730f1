/*
 * Entering the state resets the clock and the latch and asks the director for the camera change;
 * updates then add up frame time until the remainder drops below kLeadSeconds and report once per
 * entry.
 */
#include "game/freekick/DestroyFreekickSMB.h"

#include "engine/core/Time.h"
#include "game/freekick/FreekickPlayManager.h"

namespace game {

DestroyFreekickSMB::DestroyFreekickSMB() : freekickPlayManager(FreekickPlayManager::freekickPlayManager) {}

void DestroyFreekickSMB::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    sended = false;
    normalTime = 0.0f;
    // The hook may be made before this kick's director is up.
    if (!freekickPlayManager) freekickPlayManager = FreekickPlayManager::freekickPlayManager;
    if (freekickPlayManager) freekickPlayManager->ChangeCameraAfterFreekick();
}

void DestroyFreekickSMB::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo& info, int) {
    if (sended) return;
    normalTime += engine::Time::deltaTime();
    // A 2.4 s state reports just after 2.2 s; one under 0.2 s reports on its first update.
    if (info.length - normalTime < kLeadSeconds) {
        sended = true;
        if (freekickPlayManager) freekickPlayManager->DestroyFreekickSMB();
    }
}

}  // namespace game
