/*
 * Builds a controller's parameter and layer tables, then turns the names used by states,
 * transitions and conditions into indexes. Adding a parameter or a layer clears the compiled flag;
 * Compile walks the layers, stores the indexes beside the names and sets the flag again. Editing
 * the public members directly, or a layer through the reference AddLayer returned, does not clear
 * the flag, so a change made that way to a compiled controller needs another Compile call.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/Animator.h"

namespace engine {

// The result is the parameter's position in the vector, the same number Compile stores in
// conditions. A repeated name is accepted, but FindParameter stops at the first match.
int AnimatorController::AddParameter(std::string parameterName, AnimatorParameterType type) {
    isCompiled = false;
    parameters.push_back(AnimatorParameter{std::move(parameterName), type, 0.0f, 0, false});
    return static_cast<int>(parameters.size()) - 1;
}

AnimatorLayer& AnimatorController::AddLayer(std::string layerName) {
    isCompiled = false;
    // The deque keeps references to earlier layers valid while more are added.
    AnimatorLayer& layer = layers.emplace_back();
    layer.name = std::move(layerName);
    // Only the base layer starts at full weight; upper layers are faded in by the game.
    layer.defaultWeight = layers.size() == 1 ? 1.0f : 0.0f;
    // The new layer is already counted here, so a size of 1 means it is the first.
    layer.ikPass = layers.size() == 1;
    return layer;
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == parameterName) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindLayer(std::string_view layerName) const {
    for (size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].name == layerName) return static_cast<int>(i);
    }
    return -1;
}

namespace {
// Decides whether a test makes sense for a parameter's type. Equals on a float is refused, for
// example, while the same test on an int passes.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    const bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    const bool test = mode == AnimatorConditionMode::If || mode == AnimatorConditionMode::IfNot;
    if (flag) return test;
    if (type == AnimatorParameterType::Float) {
        return mode == AnimatorConditionMode::Greater || mode == AnimatorConditionMode::Less;
    }
    return !test;  // ints compare every way
}
}  // namespace

std::vector<std::string> AnimatorController::Compile() {
    std::vector<std::string> problems;
    auto problem = [&](const AnimatorLayer& layer, const std::string& text) {
        problems.push_back("layer '" + layer.name + "': " + text);
    };
    for (AnimatorLayer& layer : layers) {
        // Index 0 also remains for a layer with no states or a default name that is not found, so
        // it does not prove that a state exists.
        layer.defaultStateIndex = 0;
        if (!layer.defaultState.empty()) {
            const int found = layer.FindState(layer.defaultState);
            if (found < 0) {
                problem(layer, "default state '" + layer.defaultState + "' does not exist");
            } else {
                layer.defaultStateIndex = found;
            }
        }
        for (AnimatorState& state : layer.states) {
            // Hashing again picks up a name changed after AddState.
            state.nameHash = Animator::StringToHash(state.name);
            // Cleared first so that compiling again cannot keep an index from an earlier run.
            state.speedParameterIndex = -1;
            if (state.speedParameter.empty()) continue;
            const int p = FindParameter(state.speedParameter);
            if (p < 0 || parameters[static_cast<size_t>(p)].type != AnimatorParameterType::Float) {
                problem(layer, "state '" + state.name + "': speed parameter '" + state.speedParameter +
                                   "' is not a float parameter");
            } else {
                state.speedParameterIndex = p;
            }
        }
        for (AnimatorTransition& t : layer.transitions) {
            const std::string label =
                "transition '" + (t.fromAnyState() ? std::string("Any") : t.from) + "' -> '" + t.to + "'";
            bool ok = true;
            // Here -1 can mean any state or a missing source; toState, set below, tells the two
            // apart.
            t.fromState = t.fromAnyState() ? -1 : layer.FindState(t.from);
            if (!t.fromAnyState() && t.fromState < 0) {
                problem(layer, label + ": no state '" + t.from + "'");
                ok = false;
            }
            const int to = layer.FindState(t.to);
            if (to < 0) {
                problem(layer, label + ": no state '" + t.to + "'");
                ok = false;
            }
            // Checking goes on after a failure, so one run reports each bad condition.
            for (AnimatorCondition& c : t.conditions) {
                c.parameterIndex = FindParameter(c.parameter);
                if (c.parameterIndex < 0) {
                    problem(layer, label + ": no parameter '" + c.parameter + "'");
                    ok = false;
                } else if (!ModeFits(c.mode, parameters[static_cast<size_t>(c.parameterIndex)].type)) {
                    problem(layer, label + ": the test on '" + c.parameter + "' does not fit its type");
                    ok = false;
                }
            }
            // One bad name disables the whole transition: a target at index 2 with an unknown
            // parameter still ends as -1.
            t.toState = ok ? to : -1;
        }
    }
    // Set even when problems were found; the caller learns of them only from the returned list.
    isCompiled = true;
    return problems;
}

}  // namespace engine
