#pragma once

#include "engine/animation/StateHook.h"

namespace game {

// On the keeper's side-step states: when the step is left, the legs layer lets go again.
class FreekickKeeperStepSMB : public engine::StateHook {
public:
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info,
                     int layerIndex) override;
};

}  // namespace game
