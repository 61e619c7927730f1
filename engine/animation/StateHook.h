#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/AnimatorStateInfo.h"

namespace engine {

class Animator;

// Behaviour attached to an animator state. Each animator gets its own instance of every hook of its
// controller. For a visit of a state: OnStateEnter on the frame it is entered, OnStateUpdate on each
// later frame it plays (also while it blends out), OnStateExit on the frame it is left.
class StateHook {
public:
    virtual ~StateHook() = default;
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}

    using Factory = std::function<std::unique_ptr<StateHook>()>;

    // Hooks named in controller files are made through factories registered by class name.
    static void Register(std::string name, Factory factory);
    template <class T>
    static void Register(std::string name) {
        Register(std::move(name), [] { return std::make_unique<T>(); });
    }
    static Factory Find(std::string_view name);
};

}  // namespace engine
