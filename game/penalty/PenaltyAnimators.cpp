#include "game/penalty/PenaltyAnimators.h"

#include <string>
#include <utility>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationLoader.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Engine.h"
#include "game/penalty/GKExitSkill.h"
#include "game/penalty/MatchEndSMB.h"
#include "game/penalty/MatchScript.h"
#include "game/penalty/PrepareShootSMB.h"
#include "game/penalty/Hud.h"
#include "game/pitch/ClosingStateSMB.h"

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

// The kicks' flow, once the mode is up; a hook may be made where no engine runs.
MatchScript* PenaltyFlow() {
    return engine::Engine::CurrentOrNull() ? engine::FindObjectOfType<MatchScript>() : nullptr;
}

// A closing state: it lasts kClosingSeconds and, with the hook, starts the next kick shortly before it ends.
engine::AnimatorState& AddClosingState(engine::AnimatorLayer& layer, const std::string& name, bool hook,
                                       std::shared_ptr<const engine::AnimationClip> clip) {
    engine::AnimatorState& state = layer.AddState(name, std::move(clip));
    state.emptyLength = PenaltyAnimators::kClosingSeconds;
    state.loop = false;
    if (hook) {
        ClosingStateSMB<MatchScript>::AddTo(
            state,
            {.find = &PenaltyFlow, .ending = &MatchScript::DestroyThisAndNewShoot, .countEachVisit = false});
    }
    return state;
}

// The keeper's reaction picked by a trigger with a digit ("Happy0" to "Happy2"), all on the one state.
void AddClosing(engine::AnimatorController& controller, engine::AnimatorLayer& layer, const std::string& name,
                int variants, std::shared_ptr<const engine::AnimationClip> clip) {
    AddClosingState(layer, name, false, std::move(clip));
    for (int digit = 0; digit < variants; ++digit) {
        const std::string trigger = name + std::to_string(digit);
        controller.AddParameter(trigger, engine::AnimatorParameterType::Trigger);
        layer.AddAnyStateTransition(name).When(trigger).duration = 0.2f;
    }
}

// The taker's reactions: each digit has its own state and clip ("Happy2" plays clips/happy2.json). A
// taker is spawned for one kick, so he closes through one of them once.
void AddTakerReactions(engine::AnimatorController& controller, engine::AnimatorLayer& layer,
                       const std::string& name, int variants, const std::string& clipPrefix) {
    for (int digit = 0; digit < variants; ++digit) {
        const std::string trigger = name + std::to_string(digit);
        const std::string path = "clips/" + clipPrefix + std::to_string(digit) + ".json";
        AddClosingState(layer, trigger, true, Clip(path.c_str()));
        controller.AddParameter(trigger, engine::AnimatorParameterType::Trigger);
        layer.AddAnyStateTransition(trigger).When(trigger).duration = 0.2f;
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
    // The walk-in to the run-up spot, in one of two gaits.
    base.AddState("Walk0", Clip("clips/taker_walk0.json"));
    base.AddState("Walk1", Clip("clips/taker_walk1.json"));
    base.AddState("Kick", KickClip()).loop = false;
    base.AddState("Run", Clip("clips/run.json")).loop = true;
    base.AddAnyStateTransition("Prepare").When("Prepare");
    base.AddAnyStateTransition("Walk0").When("Walk0").duration = 0.2f;
    base.AddAnyStateTransition("Walk1").When("Walk1").duration = 0.2f;
    base.AddAnyStateTransition("Kick").When("Shoot").duration = 0.15f;
    base.AddAnyStateTransition("Run").When("Run").duration = 0.2f;
    engine::AnimatorTransition& back = base.AddTransition("Kick", "Idle");
    back.hasExitTime = true;
    back.exitTime = 0.95f;
    back.duration = 0.25f;
    AddTakerReactions(*controller, base, "Happy", 5, "happy");
    AddTakerReactions(*controller, base, "Sad", 3, "sad");
    controller->Compile();
    return controller;
}

std::shared_ptr<engine::AnimatorController> PenaltyAnimators::Keeper() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "PenaltyKeeper";
    engine::AnimatorLayer& base = controller->AddLayer("Base");
    base.defaultState = "idle";
    // Each reaction is its own state, entered from anywhere by the trigger of the same name. The
    // dives carry the keeper sideways by root motion; "R" is his right (the goal's negative x).
    struct Reaction {
        const char* trigger;
        const char* clip;
        float blend;
    };
    static constexpr Reaction kReactions[] = {
        {"idle", "clips/idle.json", 0.25f},
        {"ready", "clips/keeper_ready.json", 0.25f},
        {"1", "clips/keeper_dive_high_r.json", 0.1f},
        {"2", "clips/keeper_dive_low_r.json", 0.1f},
        {"4", "clips/keeper_dive_short_r.json", 0.1f},
        {"8", "clips/keeper_dive_short_l.json", 0.1f},
        {"9", "clips/keeper_dive_high_l.json", 0.1f},
        {"10", "clips/keeper_dive_low_l.json", 0.1f},
        {"midsave", "clips/keeper_midsave.json", 0.1f},
        {"midsaveM", "clips/keeper_midsave_m.json", 0.1f},
        {"missR", "clips/keeper_miss_r.json", 0.1f},
        {"missL", "clips/keeper_miss_l.json", 0.1f},
        {"ssl", "clips/keeper_sidestep_l.json", 0.08f},
        {"ssr", "clips/keeper_sidestep_r.json", 0.08f},
        {"jump", "clips/keeper_jump.json", 0.1f},
        {"crouch", "clips/keeper_crouch.json", 0.1f},
    };
    for (const Reaction& reaction : kReactions) {
        controller->AddParameter(reaction.trigger, engine::AnimatorParameterType::Trigger);
        engine::AnimatorState& state = base.AddState(reaction.trigger, Clip(reaction.clip));
        if (!state.clip) state.emptyLength = 1.0f;
        base.AddAnyStateTransition(reaction.trigger).When(reaction.trigger).duration = reaction.blend;
    }
    // The closing reactions sit on their own layer, weighted in by SetFinalizationWeight; their
    // hook starts the next kick.
    engine::AnimatorLayer& closing = controller->AddLayer("Finalization");
    closing.defaultWeight = 0.0f;
    closing.AddState("Empty").emptyLength = 1.0f;
    closing.defaultState = "Empty";
    AddClosing(*controller, closing, "Happy", 3, Clip("clips/keeper_happy.json"));
    AddClosing(*controller, closing, "Sad", 3, Clip("clips/keeper_sad.json"));
    for (engine::AnimatorState& state : closing.states) {
        if (state.name != "Empty") state.AddHook<GKExitSkill>();
    }
    controller->Compile();
    return controller;
}

std::shared_ptr<engine::AnimatorController> PenaltyAnimators::CameraRig() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "PenaltyCameraRig";
    engine::AnimatorLayer& base = controller->AddLayer("Base");
    base.defaultState = "idle";
    base.AddState("idle");
    // Each shot holds for its length, then the rig rests; the hooks act on leaving.
    struct Shot {
        const char* trigger;
        float seconds;
        const char* then;
    };
    static constexpr Shot kShots[] = {
        {"pre", kPreShotSeconds, "idle"},
        {"Shoot", kShootShotSeconds, "idle"},
        {"end", kEndShotSeconds, "stadium"},
    };
    base.AddState("stadium").loop = true;
    for (const Shot& shot : kShots) {
        controller->AddParameter(shot.trigger, engine::AnimatorParameterType::Trigger);
        engine::AnimatorState& state = base.AddState(shot.trigger);
        state.emptyLength = shot.seconds;
        state.loop = false;
        if (state.name == "pre") state.AddHook<PrepareShootSMB>();
        if (state.name == "end") state.AddHook<MatchEndSMB>();
        base.AddAnyStateTransition(shot.trigger).When(shot.trigger).duration = 0.0f;
        engine::AnimatorTransition& done = base.AddTransition(shot.trigger, shot.then);
        done.hasExitTime = true;
        done.exitTime = 1.0f;
        done.duration = 0.0f;
    }
    // Beside the shots, so the ball's shot runs on: the closing shots of a kick fade to black just
    // as the next kick is made (the taker's closing reaction hands on kLeadSeconds before its end).
    engine::AnimatorLayer& fade = controller->AddLayer("Fade");
    fade.defaultWeight = 1.0f;
    fade.AddState("none");
    fade.defaultState = "none";
    auto closing = std::make_shared<engine::AnimationClip>();
    closing->name = "CloseFade";
    closing->length = kClosingSeconds;
    constexpr float kBlackSeconds = 0.15f;  // held black before the next kick clears it
    closing->AddEvent(
        {kClosingSeconds - ClosingStateSMB<MatchScript>::kLeadSeconds - Hud::kFadeSeconds - kBlackSeconds, "Fading", {}});
    engine::AnimatorState& close = fade.AddState("close", std::move(closing));
    close.loop = false;
    controller->AddParameter("close", engine::AnimatorParameterType::Trigger);
    fade.AddAnyStateTransition("close").When("close").duration = 0.0f;
    engine::AnimatorTransition& cleared = fade.AddTransition("close", "none");
    cleared.hasExitTime = true;
    cleared.exitTime = 1.0f;
    cleared.duration = 0.0f;
    controller->Compile();
    return controller;
}

}  // namespace game
