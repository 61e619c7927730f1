#pragma once

#include <string>
#include <vector>

namespace engine {

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// If/IfNot test a bool or a set trigger; the others compare a float or int with threshold.
struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
    int parameterIndex = -1;  // filled by AnimatorController::Compile
};

// A move from one state (or from any state) to another when every condition holds and, with
// hasExitTime, when the source's normalised time passes exitTime (each pass of the fraction when
// exitTime is below 1). The two states blend over duration seconds; the new one starts at offset.
struct AnimatorTransition {
    std::string from;  // empty or "Any": any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.1f;
    float offset = 0.0f;
    bool canTransitionToSelf = false;  // any-state transitions only

    int fromState = -1;  // -1: any state; filled by Compile
    int toState = -1;    // -1: unresolved, never taken

    AnimatorTransition& When(std::string parameterName,
                             AnimatorConditionMode mode = AnimatorConditionMode::If, float threshold = 0.0f) {
        conditions.push_back(AnimatorCondition{std::move(parameterName), mode, threshold, -1});
        return *this;
    }
    bool fromAnyState() const { return from.empty() || from == "Any"; }
};

}  // namespace engine
