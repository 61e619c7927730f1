/*
 * Appends states and transitions to one layer's state machine and finds states by name;
 * transitions keep plain names until the controller is compiled.
 */
#include "engine/animation/AnimatorLayer.h"

#include "engine/animation/Animator.h"

namespace engine {

AnimatorState& AnimatorLayer::AddState(std::string stateName, std::shared_ptr<const AnimationClip> clip) {
    AnimatorState& state = states.emplace_back();
    // The hash has to be taken before the name is moved away on the next line.
    state.nameHash = Animator::StringToHash(stateName);
    state.name = std::move(stateName);
    state.clip = std::move(clip);
    return state;
}

AnimatorTransition& AnimatorLayer::AddTransition(std::string from, std::string to) {
    AnimatorTransition& transition = transitions.emplace_back();
    transition.from = std::move(from);
    transition.to = std::move(to);
    return transition;
}

int AnimatorLayer::FindState(std::string_view stateName) const {
    // With duplicate names the earliest state wins.
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine
