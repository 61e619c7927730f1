#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorLayer.h"
#include "engine/animation/AnimatorParameter.h"
#include "engine/animation/RuntimeAnimatorController.h"

namespace engine {

// Parameters and layers of state machines, shared by every Animator that plays it.
// Build it in code or load it (AnimationLoader), then Compile once before use; an Animator compiles
// a controller it is given if that has not happened.
class AnimatorController : public RuntimeAnimatorController {
public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::deque<AnimatorLayer> layers;

    int AddParameter(std::string parameterName, AnimatorParameterType type);
    AnimatorParameter& Parameter(int index) { return parameters.at(static_cast<size_t>(index)); }
    AnimatorLayer& AddLayer(std::string layerName);
    int FindParameter(std::string_view parameterName) const;
    int FindLayer(std::string_view layerName) const;

    // Resolves state and parameter names. Transitions that name a missing state or parameter are
    // kept but never taken; each problem is returned as a line of text (empty: all good).
    std::vector<std::string> Compile();
    bool compiled() const { return isCompiled; }

    AnimatorController* Graph() override { return this; }
    const AnimationClip* ClipFor(const AnimatorState& state) const override { return state.clip.get(); }

private:
    bool isCompiled = false;
};

}  // namespace engine
