#pragma once

#include "engine/animation/StateHook.h"
#include "engine/core/Object.h"

namespace game {

class FreekickPlayManager;

// On the taker's reaction states: entering one cuts to the result camera; shortly before it ends,
// the free kick is handed back to the play mode.
class DestroyFreekickSMB : public engine::StateHook {
public:
    static constexpr float kLeadSeconds = 0.2f;

    engine::Ref<FreekickPlayManager> freekickPlayManager;
    bool sended = false;
    float normalTime = 0.0f;  // seconds in the state

    DestroyFreekickSMB();
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
};

}  // namespace game
