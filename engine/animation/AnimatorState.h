#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateHook.h"

namespace engine {

// One node of a layer's state machine. A state with no clip animates nothing but still has a length
// (emptyLength), so hooks and exit times work on it.
struct AnimatorState {
    std::string name;
    int nameHash = 0;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1.0f;
    std::optional<bool> loop;    // unset: the clip's own setting
    std::string speedParameter;  // a float parameter multiplied into speed, if named
    float emptyLength = 1.0f;
    std::vector<StateHook::Factory> hooks;

    int speedParameterIndex = -1;  // filled by AnimatorController::Compile

    template <class T>
    AnimatorState& AddHook() {
        hooks.push_back([] { return std::make_unique<T>(); });
        return *this;
    }
};

}  // namespace engine
