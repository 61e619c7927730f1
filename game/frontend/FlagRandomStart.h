#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

namespace game {

// Starts a waving flag after a short random wait and at its own speed, so the flags on the menu
// never wave in step.
class FlagRandomStart : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;

    void Start() override;
    void RandomTimeAnim();
};

}  // namespace game
