#pragma once

#include "engine/animation/StateHook.h"
#include "engine/core/Object.h"

namespace game {

class MatchScript;

// On a kick's closing animation state: shortly before the state ends, the next kick starts.
class DestroyShootSMB : public engine::StateHook {
public:
    static constexpr float kLeadSeconds = 0.2f;

    engine::Ref<MatchScript> matchScript;
    bool sended = false;
    float normalTime = 0.0f;  // counted from the hook's creation, not reset on later entries

    DestroyShootSMB();
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
};

}  // namespace game
