/*
 * Builds the animator controllers of the keeper and the wall men in code, from clips loaded by
 * name. Each trigger shares its name with the state it enters, so gameplay code drives a pose by
 * that one string. The keeper's save and step layers start at weight zero and show only once
 * FreekickKeeper raises them. Each controller is compiled last, after its layers, states and
 * transitions are in place.
 */
#include "game/freekick/FreekickDefenceAnimators.h"

#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationLoader.h"
#include "engine/animation/AnimatorController.h"
#include "game/freekick/FreekickKeeperStepSMB.h"
#include "game/freekick/WallMan.h"

namespace game {

namespace {

// The name is a path stem: "fkkeeper_idle" loads clips/fkkeeper_idle.json.
std::shared_ptr<const engine::AnimationClip> Clip(const std::string& name) {
    return engine::AnimationLoader::LoadClip("clips/" + name + ".json");
}

void AddTrigger(engine::AnimatorController& controller, const std::string& name) {
    controller.AddParameter(name, engine::AnimatorParameterType::Trigger);
}

// A state entered from anywhere by the trigger of the same name.
engine::AnimatorState& AddTriggered(engine::AnimatorController& controller, engine::AnimatorLayer& layer,
                                    const std::string& name, const std::string& clip, float blend) {
    AddTrigger(controller, name);
    engine::AnimatorState& state = layer.AddState(name, Clip(clip));
    // Played once, so a dive does not start over; a state given no exit transition is left only by
    // another trigger.
    state.loop = false;
    layer.AddAnyStateTransition(name).When(name).duration = blend;
    return state;
}

// Reactions picked by a trigger with a digit ("happy0", "happy1"), each with its own clip.
void AddReactions(engine::AnimatorController& controller, engine::AnimatorLayer& layer,
                  const std::string& name, int variants, const std::string& clipPrefix) {
    // The digits run from 0 to variants - 1, and each needs its own clip: "happy" with 2 variants
    // loads fkkeeper_happy0 and fkkeeper_happy1. Code that picks a reaction must stay within the
    // same count.
    for (int digit = 0; digit < variants; ++digit) {
        const std::string trigger = name + std::to_string(digit);
        AddTrigger(controller, trigger);
        layer.AddState(trigger, Clip(clipPrefix + name + std::to_string(digit)));
        layer.AddAnyStateTransition(trigger).When(trigger).duration = 0.3f;
    }
}

const std::vector<std::string>& UpperBody() {
    static const std::vector<std::string> bones{"Spine",         "Chest",        "Neck",     "Head",
                                                "LeftUpperArm",  "LeftLowerArm", "LeftHand", "RightUpperArm",
                                                "RightLowerArm", "RightHand"};
    return bones;
}

const std::vector<std::string>& Legs() {
    static const std::vector<std::string> bones{"LeftUpperLeg",  "LeftLowerLeg",  "LeftFoot",
                                                "RightUpperLeg", "RightLowerLeg", "RightFoot"};
    return bones;
}

}  // namespace

std::shared_ptr<engine::AnimatorController> FreekickDefenceAnimators::Keeper() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "FreekickKeeper";
    // Layers are addressed by index in the order they are added: this one is 0, and the next two
    // must stay in step with kUpperBodyLayer and kLegsLayer.
    engine::AnimatorLayer& base = controller->AddLayer("Base");
    // The hands reach for the ball after every layer has laid its pose down.
    base.ikPass = false;
    base.defaultState = "idle";
    base.AddState("idle", Clip("fkkeeper_idle"));
    // The dive is fast off the mark: the ball is a quarter of a second away when it starts.
    for (const char* dive : {"jump", "middown", "leftup", "leftdown", "rightup", "rightdown"}) {
        // The dives get no way back to idle of their own. The keeper leaves one through "exit"
        // after a save, or through a happy or sad trigger.
        AddTriggered(*controller, base, dive, std::string("fkkeeper_") + dive, 0.05f);
    }
    AddTriggered(*controller, base, "exit", "fkkeeper_exit", 0.25f);
    // The return to idle has no trigger: it starts by itself when 95% of the exit clip has played.
    engine::AnimatorTransition& back = base.AddTransition("exit", "idle");
    back.hasExitTime = true;
    back.exitTime = 0.95f;
    back.duration = 0.2f;
    AddReactions(*controller, base, "happy", kKeeperHappyVariants, "fkkeeper_");
    AddReactions(*controller, base, "sad", kKeeperSadVariants, "fkkeeper_");

    engine::AnimatorLayer& upper = controller->AddLayer("UpperBody");  // kUpperBodyLayer
    upper.defaultWeight = 0.0f;
    // The mask limits the save poses to these bones, so the legs can go on with the dive or step
    // below.
    upper.mask = UpperBody();
    // A state without a clip gives the layer somewhere to rest until a save trigger fires.
    upper.AddState("Empty").emptyLength = 1.0f;
    upper.defaultState = "Empty";
    AddTriggered(*controller, upper, "midsave", "fkkeeper_midsave", 0.08f);
    AddTriggered(*controller, upper, "midsaveM", "fkkeeper_midsaveM", 0.08f);

    engine::AnimatorLayer& legs = controller->AddLayer("Legs");  // kLegsLayer
    legs.defaultWeight = 0.0f;
    legs.mask = Legs();
    legs.ikPass = true;
    legs.AddState("Empty").emptyLength = 1.0f;
    legs.defaultState = "Empty";
    for (const char* stepName : {"leftstep", "rightstep"}) {
        // The hook goes on the step state itself, which is why AddTriggered returns the state it
        // made.
        AddTriggered(*controller, legs, stepName, std::string("fkkeeper_") + stepName, 0.08f)
            .AddHook<FreekickKeeperStepSMB>();
        // Both steps fall back to "Empty", so the layer is ready for another step.
        engine::AnimatorTransition& done = legs.AddTransition(stepName, "Empty");
        done.hasExitTime = true;
        done.exitTime = 0.95f;
        done.duration = 0.1f;
    }
    controller->Compile();
    return controller;
}

std::shared_ptr<engine::AnimatorController> FreekickDefenceAnimators::WallMan() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "WallMan";
    engine::AnimatorLayer& base = controller->AddLayer("Base");
    base.defaultState = "stand";
    base.AddState("stand", Clip("wall_stand"));
    // Before "::" only types and namespaces are looked up, so WallMan here is the class and not
    // this method.
    for (int digit = 0; digit < WallMan::kJumpVariants; ++digit) {
        const std::string jump = "jump" + std::to_string(digit);
        AddTriggered(*controller, base, jump, "wall_" + jump, 0.1f);
        // A man who has jumped blends back to standing near the clip's end and can jump again.
        engine::AnimatorTransition& land = base.AddTransition(jump, "stand");
        land.hasExitTime = true;
        land.exitTime = 0.95f;
        land.duration = 0.2f;
    }
    // Unlike the jumps, lying down has no return transition, so he stays down unless a jump is
    // triggered.
    AddTriggered(*controller, base, "lay", "wall_lay", 0.2f);
    controller->Compile();
    return controller;
}

}  // namespace game
