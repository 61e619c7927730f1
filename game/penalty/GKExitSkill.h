#pragma once

#include "engine/animation/StateHook.h"
#include "engine/core/Object.h"

namespace game {

class MatchScript;

// On the keeper's closing (joy or sorrow) state: shortly before it ends, the next kick starts and
// the closing layer fades out of the keeper's pose.
class GKExitSkill : public engine::StateHook {
public:
    static constexpr float kLeadSeconds = 0.2f;

    bool sended = false;
    float normalTime = 0.0f;  // seconds played in this visit of the state
    engine::Ref<MatchScript> matchScript;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
};

}  // namespace game
