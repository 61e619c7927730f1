#include "game/penalty/PenaltyAnimators.h"

#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationLoader.h"
#include "engine/animation/AnimatorController.h"
#include "game/penalty/DestroyShootSMB.h"

namespace game {

namespace {

constexpr float kKickLength = 1.4f;
constexpr float kKeeperCue = 0.45f;
constexpr float kFootContact = 0.75f;

std::shared_ptr<const engine::AnimationClip> Clip(const char* path) {
    return engine::AnimationLoader::LoadClip(path);
}

// The kick with its two cues. Without the clip file the cues still fire, on a still pose.
std::shared_ptr<const engine::AnimationClip> KickClip() {
    if (auto clip = Clip("clips/kick.json")) return clip;
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Kick";
    clip->length = kKickLength;
    clip->AddEvent({kKeeperCue, "GkTimingAnim", {}});
    clip->AddEvent({kFootContact, "AnimatorTimingForce", {}});
    return clip;
}

// A reaction picked by a trigger with a digit ("Happy0" to "Happy4"); each ends a kick.
void AddClosing(engine::AnimatorController& controller, engine::AnimatorLayer& layer, const std::string& name,
                int variants, bool hook) {
    engine::AnimatorState& state = layer.AddState(name);
    state.emptyLength = PenaltyAnimators::kClosingSeconds;
    state.loop = false;
    if (hook) state.AddHook<DestroyShootSMB>();
    for (int digit = 0; digit < variants; ++digit) {
        const std::string trigger = name + std::to_string(digit);
        controller.AddParameter(trigger, engine::AnimatorParameterType::Trigger);
        layer.AddAnyStateTransition(name).When(trigger).duration = 0.2f;
    }
}

}  // namespace

std::shared_ptr<engine::AnimatorController> PenaltyAnimators::Taker() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "PenaltyTaker";
    for (const char* trigger : {"Prepare", "Shoot", "Run", "Walk0", "Walk1"}) {
        controller->AddParameter(trigger, engine::AnimatorParameterType::Trigger);
    }
    controller->AddParameter("isLeftFoot", engine::AnimatorParameterType::Bool);
    engine::AnimatorLayer& base = controller->AddLayer("Base");
    base.defaultState = "Idle";
    base.AddState("Idle", Clip("clips/idle.json"));
    base.AddState("Prepare", Clip("clips/idle.json"));
    base.AddState("Walk", Clip("clips/run.json")).speed = 0.5f;
    base.AddState("Kick", KickClip()).loop = false;
    base.AddState("Run", Clip("clips/run.json")).loop = true;
    base.AddAnyStateTransition("Prepare").When("Prepare");
    base.AddAnyStateTransition("Walk").When("Walk0");
    base.AddAnyStateTransition("Walk").When("Walk1");
    base.AddAnyStateTransition("Kick").When("Shoot").duration = 0.15f;
    base.AddAnyStateTransition("Run").When("Run").duration = 0.2f;
    engine::AnimatorTransition& back = base.AddTransition("Kick", "Idle");
    back.hasExitTime = true;
    back.exitTime = 0.95f;
    back.duration = 0.25f;
    AddClosing(*controller, base, "Happy", 5, true);
    AddClosing(*controller, base, "Sad", 3, true);
    controller->Compile();
    return controller;
}

std::shared_ptr<engine::AnimatorController> PenaltyAnimators::Keeper() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "PenaltyKeeper";
    engine::AnimatorLayer& base = controller->AddLayer("Base");
    base.defaultState = "idle";
    for (const char* state : {"idle", "ready"}) {
        controller->AddParameter(state, engine::AnimatorParameterType::Trigger);
        base.AddState(state, Clip("clips/idle.json"));
        base.AddAnyStateTransition(state).When(state);
    }
    // The closing reactions sit on their own layer, weighted in by SetFinalizationWeight.
    engine::AnimatorLayer& closing = controller->AddLayer("Finalization");
    closing.defaultWeight = 0.0f;
    closing.AddState("Empty").emptyLength = 1.0f;
    closing.defaultState = "Empty";
    AddClosing(*controller, closing, "Happy", 3, false);
    AddClosing(*controller, closing, "Sad", 3, false);
    controller->Compile();
    return controller;
}

}  // namespace game
