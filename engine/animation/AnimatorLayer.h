#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorState.h"
#include "engine/animation/AnimatorTransition.h"

namespace engine {

enum class AnimatorLayerBlending { Override, Additive };

// A state machine whose pose is laid over the layers below it by weight. mask lists the bones the
// layer may move (empty: all). Deques keep references to states and transitions valid while adding.
class AnimatorLayer {
public:
    std::string name;
    float defaultWeight = 1.0f;
    AnimatorLayerBlending blending = AnimatorLayerBlending::Override;
    bool ikPass = false;  // run OnAnimatorIK and the IK solve for this layer (AddLayer sets it on the base)
    std::vector<std::string> mask;
    std::string defaultState;  // empty: the first state
    std::deque<AnimatorState> states;
    std::deque<AnimatorTransition> transitions;

    int defaultStateIndex = 0;  // filled by AnimatorController::Compile

    AnimatorState& AddState(std::string stateName, std::shared_ptr<const AnimationClip> clip = nullptr);
    AnimatorTransition& AddTransition(std::string from, std::string to);
    AnimatorTransition& AddAnyStateTransition(std::string to) { return AddTransition("Any", std::move(to)); }
    // -1 when there is no such state.
    int FindState(std::string_view stateName) const;
};

}  // namespace engine
