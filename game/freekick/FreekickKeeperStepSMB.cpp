/*
 * Sets the legs layer weight to zero as an animator state ends; the FreekickKeeper must sit on the
 * animator's own object, otherwise nothing happens.
 */
#include "game/freekick/FreekickKeeperStepSMB.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "game/freekick/FreekickKeeper.h"

namespace game {

void FreekickKeeperStepSMB::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& /*info*/,
                                        int /*layerIndex*/) {
    if (auto* keeper = animator.gameObject().GetComponent<FreekickKeeper>()) keeper->SetLegsLayerWeight(0.0f);
}

}  // namespace game
