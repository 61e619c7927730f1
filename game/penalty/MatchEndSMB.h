#pragma once

#include "engine/animation/StateHook.h"
#include "engine/core/Object.h"

namespace game {

class MatchScript;

// On the camera rig's end-of-match state: when it is left, the view widens to the stadium.
class MatchEndSMB : public engine::StateHook {
public:
    engine::Ref<MatchScript> matchScript;

    MatchEndSMB();
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
};

}  // namespace game
