/*
 * Builds the taker's animation graph in code and wraps it in override sets, one per run-up style.
 * Taker() makes a new controller at each call, with the stance as default state and triggers
 * leading to a run-up, the goal run or a reaction. Styles() calls it once and keeps the result in
 * a static. Clips are loaded by name, and the run-up names double as the override keys.
 */
#include "game/freekick/FreekickAnimators.h"

#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationLoader.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "game/freekick/FreekickPlayManager.h"
#include "game/pitch/ClosingStateSMB.h"

namespace game {

namespace {

constexpr float kRunUpLength = 1.8f;
// Must stay below kRunUpLength, or the contact event would lie past the fallback clip's end.
constexpr float kRunUpContact = 1.1f;
constexpr float kReactionSeconds = 2.4f;

// Style 3 with the left foot gives "fk_runup3_l".
std::string RunUpName(int style, bool left) {
    return "fk_runup" + std::to_string(style) + (left ? "_l" : "_r");
}

// A run-up clip; without its file the contact still fires, on a still pose, so a kick never hangs.
std::shared_ptr<const engine::AnimationClip> RunUp(int style, bool left) {
    const std::string name = RunUpName(style, left);
    if (auto clip = engine::AnimationLoader::LoadClip("clips/" + name + ".json")) return clip;
    auto clip = std::make_shared<engine::AnimationClip>();
    // Styles() names the clip to replace by this string, so the fallback has to carry it too.
    clip->name = name;
    clip->length = kRunUpLength;
    clip->AddEvent({kRunUpContact, "AnimKeyFrameHitBall", {}});
    return clip;
}

// Unlike RunUp, this puts nothing in place of a clip that fails to load, so the result can be
// null.
std::shared_ptr<const engine::AnimationClip> Clip(const std::string& name) {
    return engine::AnimationLoader::LoadClip("clips/" + name + ".json");
}

// Reactions picked by a trigger with a digit ("happy0" to "happy4"); each carries the end hook.
void AddReactions(engine::AnimatorController& controller, engine::AnimatorLayer& layer,
                  const std::string& name, int variants) {
    for (int digit = 0; digit < variants; ++digit) {
        // One string names both the trigger and the state: "happy2" plays clips/fk_happy2.json.
        const std::string state = name + std::to_string(digit);
        controller.AddParameter(state, engine::AnimatorParameterType::Trigger);
        engine::AnimatorState& reaction = layer.AddState(state, Clip("fk_" + state));
        reaction.loop = false;
        reaction.emptyLength = kReactionSeconds;
        // Entering it cuts to the result camera; shortly before it ends, the kick is handed back.
        ClosingStateSMB<FreekickPlayManager>::AddTo(
            reaction, {.find = [] { return FreekickPlayManager::freekickPlayManager; },
                       .ending = &FreekickPlayManager::DestroyFreekickSMB,
                       .entered = &FreekickPlayManager::ChangeCameraAfterFreekick});
        // From any state, so a reaction can cut in on a run-up or the goal run.
        layer.AddAnyStateTransition(state).When(state).duration = 0.25f;
    }
}

}  // namespace

std::shared_ptr<engine::AnimatorController> FreekickAnimators::Taker() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "FreekickTaker";
    controller->AddParameter("shoot", engine::AnimatorParameterType::Trigger);
    controller->AddParameter("goalRun", engine::AnimatorParameterType::Trigger);
    controller->AddParameter("isLeft", engine::AnimatorParameterType::Bool);
    engine::AnimatorLayer& base = controller->AddLayer("Base");
    base.defaultState = "Idle";
    base.AddState("Idle", Clip("fk_idle")).loop = true;
    // Style 0's run-ups are the originals the override sets replace.
    for (const bool left : {false, true}) {
        const std::string state = left ? "RunUpL" : "RunUpR";
        base.AddState(state, RunUp(0, left)).loop = false;
        // Both run-ups wait on the same trigger and isLeft picks between them, so it must be set
        // by the time "shoot" fires.
        base.AddTransition("Idle", state)
            .When("shoot")
            .When("isLeft", left ? engine::AnimatorConditionMode::If : engine::AnimatorConditionMode::IfNot)
            .duration = 0.1f;
        engine::AnimatorTransition& back = base.AddTransition(state, "Idle");
        back.hasExitTime = true;
        back.exitTime = 0.97f;
        back.duration = 0.3f;
    }
    // Nothing leads from here back to Idle; only the any-state triggers end the loop.
    base.AddState("GoalRun", Clip("fk_goalrun")).loop = true;
    base.AddAnyStateTransition("GoalRun").When("goalRun").duration = 0.25f;
    AddReactions(*controller, base, "happy", kHappyVariants);
    AddReactions(*controller, base, "sad", kSadVariants);
    controller->Compile();
    return controller;
}

const std::array<std::shared_ptr<engine::RuntimeAnimatorController>, FreekickAnimators::kStyles>&
FreekickAnimators::Styles() {
    // Built on the first call; every set shares the one base controller, so a change to it shows
    // in all styles.
    static const auto sets = [] {
        std::array<std::shared_ptr<engine::RuntimeAnimatorController>, kStyles> built;
        const std::shared_ptr<engine::AnimatorController> base = Taker();
        for (int style = 0; style < kStyles; ++style) {
            auto set = std::make_shared<engine::AnimatorOverrideController>();
            set->baseController = base;
            // The key is always style 0's name, the clip the base holds: for style 3,
            // "fk_runup0_r" gives way to "fk_runup3_r".
            for (const bool left : {false, true}) set->SetOverride(RunUpName(0, left), RunUp(style, left));
            built[static_cast<size_t>(style)] = set;
        }
        return built;
    }();
    return sets;
}

}  // namespace game
