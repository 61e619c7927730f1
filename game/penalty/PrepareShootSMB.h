#pragma once

#include "engine/animation/StateHook.h"
#include "engine/core/Object.h"

namespace game {

class CameraController;

// On the camera rig's pre-kick state: the pre-kick camera is on while the state plays, and the
// kick is made ready when it ends.
class PrepareShootSMB : public engine::StateHook {
public:
    engine::Ref<CameraController> cameraController;

    PrepareShootSMB();
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
};

}  // namespace game
