#pragma once

#include <memory>

#include "engine/animation/AnimatorState.h"
#include "engine/animation/StateHook.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace game {

// On a set piece's closing animation states (a kick's last state, the taker's reactions): tells the
// mode as a state is entered, if it asks, and once, kLeadSeconds before the state ends, tells it to
// hand the set piece on. The mode is looked up as the hook is made and again on entry while it is
// missing: hooks may be made before the mode is up.
template <class Mode>
class ClosingStateSMB : public engine::StateHook {
public:
    static constexpr float kLeadSeconds = 0.2f;

    struct Calls {
        Mode* (*find)();
        void (Mode::*ending)();
        void (Mode::*entered)() = nullptr;
        // Whether a state's seconds start again on each visit; otherwise they add up from the
        // hook's creation, so a second visit ends at once.
        bool countEachVisit = true;
    };

    // One on `state`; each animator gets its own.
    static void AddTo(engine::AnimatorState& state, Calls calls) {
        state.hooks.push_back([calls] { return std::make_unique<ClosingStateSMB>(calls); });
    }

    explicit ClosingStateSMB(Calls hookCalls) : calls(hookCalls), mode(hookCalls.find()) {}

    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) override {
        ended = false;
        if (calls.countEachVisit) seconds = 0.0f;
        if (!mode) mode = calls.find();
        if (mode && calls.entered) (mode.Get()->*calls.entered)();
    }

    void OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo& info, int) override {
        if (ended) return;
        seconds += engine::Time::deltaTime();
        if (info.length - seconds < kLeadSeconds) {
            ended = true;
            if (mode) (mode.Get()->*calls.ending)();
        }
    }

private:
    Calls calls;
    engine::Ref<Mode> mode;
    bool ended = false;
    float seconds = 0.0f;  // in the state
};

}  // namespace game
