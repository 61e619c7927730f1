/*
 * Builds the training ground's animator controllers in code: clips, states, triggers and the
 * transitions between them. The footballer runs from kick to turn on exit times, but leaves the
 * walk and the turn back only when game code sets a trigger. The other two controllers wait in an
 * empty idle state until a trigger starts a clip. Clip events call game functions by name, so
 * those names must match their receivers.
 */
#include "game/training/TrainingAnimators.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationLoader.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"

namespace game {

namespace {

// Closing events fire this many seconds before the clip's end, so they are reached before playback
// stops or the state is left.
constexpr float kEventBeforeEnd = 0.03f;
constexpr float kBlend = 0.2f;

// A clip from its file. Without the file he stands still, but the clip's events still fire so the
// lesson never stalls.
std::shared_ptr<const engine::AnimationClip> ClipOr(
    const char* path, const char* name, float length,
    std::initializer_list<std::pair<float, const char*>> events) {
    // A loaded clip is returned as it is, without the events passed in. The file must therefore
    // carry its own events; the list serves only the still pose.
    if (auto clip = engine::AnimationLoader::LoadClip(path)) return clip;
    engine::Log::Warning("training: ", path, " is missing; ", name, " plays as a still pose");
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    for (const auto& [time, function] : events) clip->AddEvent({time, function, {}});
    return clip;
}

engine::PositionKey Key(float time, const engine::Vector3& at) {
    return engine::PositionKey{time, at};
}

}  // namespace

std::shared_ptr<engine::AnimatorController> TrainingAnimators::Footballer() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "TrainingFootballer";
    for (const char* trigger : {"Shoot", "turn2", "done"}) {
        controller->AddParameter(trigger, engine::AnimatorParameterType::Trigger);
    }
    controller->AddParameter("isLeftFoot", engine::AnimatorParameterType::Bool);
    engine::AnimatorLayer& base = controller->AddLayer("Base");
    base.defaultState = "Idle";
    base.AddState("Idle", ClipOr("clips/idle.json", "Idle", 2.0f, {}));
    // In the still pose the contact event comes 0.62 s into a clip of 1.3 s, so the ball still
    // gets its force.
    base.AddState("Shoot", ClipOr("clips/training_shoot.json", "TrainingShoot", 1.3f,
                                  {{kKickContact, "AnimatorTimingForce"}}))
        .loop = false;
    // The still pose raises TurnDone at 1.0 - 0.03 = 0.97 s, ahead of the exit to Walk at 0.99 of
    // the clip. An earlier exit time could leave the state before the event is due.
    base.AddState("Turn", ClipOr("clips/training_turn.json", "TrainingTurn", kTurnLength,
                                 {{kTurnLength - kEventBeforeEnd, "TurnDone"}}))
        .loop = false;
    base.AddState("Walk", ClipOr("clips/training_walk.json", "TrainingWalk", 1.0f, {})).loop = true;
    base.AddState("Turn2", ClipOr("clips/training_turn2.json", "TrainingTurnBack", kTurnBackLength,
                                  {{kTurnBackLength - kEventBeforeEnd, "Turn2Done"}}))
        .loop = false;

    // A kick can start from any state, so the trigger does not depend on the footballer being back
    // in Idle.
    base.AddAnyStateTransition("Shoot").When("Shoot").duration = 0.15f;
    engine::AnimatorTransition& turn = base.AddTransition("Shoot", "Turn");
    // No trigger is involved here: the turn follows once 95% of the kick has played. For the still
    // pose that is 1.235 s, well after the contact at 0.62 s.
    turn.hasExitTime = true;
    turn.exitTime = 0.95f;
    turn.duration = kBlend;
    // The turn's last event hands the walk to code; the walk clip plays in place meanwhile.
    engine::AnimatorTransition& walk = base.AddTransition("Turn", "Walk");
    walk.hasExitTime = true;
    walk.exitTime = 0.99f;
    walk.duration = 0.1f;
    // The walk loops until code sets "turn2", so its length follows the distance walked and not
    // the clip. Turn2 in turn stays until "done" is set.
    base.AddTransition("Walk", "Turn2").When("turn2").duration = kBlend;
    base.AddTransition("Turn2", "Idle").When("done").duration = kBlend;
    // Compiled last, after the parameters, states and transitions it works on have been added.
    controller->Compile();
    return controller;
}

std::shared_ptr<engine::AnimatorController> TrainingAnimators::HowToShoot(const engine::Vector3& from,
                                                                          const engine::Vector3& to) {
    // The finger rests at each end longer than its trail lives, so the jump back draws no line.
    auto sweep = std::make_shared<engine::AnimationClip>();
    sweep->name = "Teach1";
    sweep->length = 2.2f;
    sweep->loop = true;
    // Half a second at rest on the start, 0.6 s of movement, then 1.1 s at rest on the target
    // before the loop jumps back. Shortening a rest below the trail's lifetime would make that
    // jump visible.
    sweep->Curve(kFingerPath).positions = {Key(0.0f, from), Key(0.5f, from), Key(1.1f, to), Key(2.2f, to)};

    auto hold = std::make_shared<engine::AnimationClip>();
    hold->name = "Teach2";
    hold->length = 3.0f;
    hold->loop = true;
    const engine::Vector3 pressed = from + engine::Vector3(0.0f, 0.02f, 0.0f);
    // The finger shifts by 0.02 in the first 0.3 s, stays there until 1.5 s, crosses to the target
    // in 0.5 s and rests for a final second. The long hold is what sets this hint apart from the
    // plain sweep.
    hold->Curve(kFingerPath).positions = {Key(0.0f, from), Key(0.3f, pressed), Key(1.5f, pressed),
                                          Key(2.0f, to), Key(3.0f, to)};

    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "HowToShoot";
    engine::AnimatorLayer& base = controller->AddLayer("Base");
    base.defaultState = "Idle";
    // Idle has no clip, so it is given a length of its own.
    base.AddState("Idle").emptyLength = 1.0f;
    base.AddState("Teach1", sweep);
    base.AddState("Teach2", hold);
    for (const char* trigger : {"teach1", "teach2"}) {
        controller->AddParameter(trigger, engine::AnimatorParameterType::Trigger);
    }
    base.AddAnyStateTransition("Teach1").When("teach1");
    base.AddAnyStateTransition("Teach2").When("teach2");
    controller->Compile();
    return controller;
}

std::shared_ptr<engine::AnimatorController> TrainingAnimators::IntroFade() {
    auto fade = std::make_shared<engine::AnimationClip>();
    fade->name = "Fade";
    fade->length = kFadeLength;
    // Fires at 1.4 - 0.03 = 1.37 s. The clip moves nothing itself; MainTuto reads the state's
    // progress by the name "fade" and sets the cover's alpha from it.
    fade->AddEvent({kFadeLength - kEventBeforeEnd, "FadeAnimDone", {}});

    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "IntroFade";
    controller->AddParameter("fade", engine::AnimatorParameterType::Trigger);
    engine::AnimatorLayer& base = controller->AddLayer("Base");
    base.defaultState = "Idle";
    base.AddState("Idle").emptyLength = 1.0f;
    base.AddState("fade", fade).loop = false;
    base.AddAnyStateTransition("fade").When("fade");
    controller->Compile();
    return controller;
}

}  // namespace game
