/*
 * Plays a controller's layered state machines and writes the blended result into the bones under
 * one object. A step first settles postponed work (controller swap, bone binding, restart), then
 * updates each layer's state, and only then builds the pose, moves the object and runs IK. Bones,
 * clips and parameters are addressed by index into parallel lists, so those lists are rebuilt
 * together when the controller changes. Hooks and event handlers run in the middle of a step and
 * may call back in; a controller swap they ask for is parked, cuts the rest of the step short, and
 * is applied at its end.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/LimbSolver.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// One bit per parameter type, so a caller of ParameterIndex can accept several types at once, as
// GetBool does for bools and triggers.
constexpr int kFlagTypes = 1 << static_cast<int>(AnimatorParameterType::Bool);
constexpr int kTriggerType = 1 << static_cast<int>(AnimatorParameterType::Trigger);
constexpr int kFloatType = 1 << static_cast<int>(AnimatorParameterType::Float);
constexpr int kIntType = 1 << static_cast<int>(AnimatorParameterType::Int);
// Floor for lengths and durations used as divisors, in seconds, so an empty or zero-length clip
// cannot cause a division by zero.
constexpr float kMinimumLength = 1.0e-4f;
constexpr float kPi = 3.14159265358979f;
const Vector3 kUp(0.0f, 1.0f, 0.0f);

enum HookCall { kEnter, kUpdate, kExit };

// Searches depth first and returns the first match, so with duplicate names the one met earliest
// in child order wins. The starting transform itself is not tested. Returns null when no
// descendant has the name.
Transform* FindDescendant(Transform& from, std::string_view name) {
    for (Transform* child : from.Children()) {
        if (child->gameObject().name == name) return child;
        if (Transform* found = FindDescendant(*child, name)) return found;
    }
    return nullptr;
}

// Heading about the vertical axis, in radians: 0 looking along +Z, positive toward +X. Taken from the
// twist about Y, so it stays steady when the hips pitch far over (a keeper's dive).
float Yaw(const Quaternion& q) {
    // A quarter turn has y = w = 0.707, so atan2 gives pi/4 and the result is pi/2. The doubled
    // angle can reach two pi either way, and q and -q differ by a full turn, which is why callers
    // pass differences through WrapAngle.
    return 2.0f * std::atan2(q.y, q.w);
}

// Brings an angle into -pi..pi by whole turns: 350 degrees becomes -10. Both end values are left
// as they are.
float WrapAngle(float radians) {
    while (radians > kPi) radians -= 2.0f * kPi;
    while (radians < -kPi) radians += 2.0f * kPi;
    return radians;
}
}  // namespace

// At an unchanged size only the flags are cleared, which saves refilling the arrays every step.
// Positions and rotations then still hold the previous sample, so they may be read only where the
// matching flag is set.
void Animator::Sample::Reset(size_t count) {
    if (position.size() != count) {
        position.assign(count, Vector3(0.0f));
        rotation.assign(count, Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
        hasPosition.assign(count, 0);
        hasRotation.assign(count, 0);
        return;
    }
    std::fill(hasPosition.begin(), hasPosition.end(), 0);
    std::fill(hasRotation.begin(), hasRotation.end(), 0);
}

Animator::Animator() = default;
Animator::~Animator() = default;

// 32-bit FNV-1a. The cast to unsigned char keeps bytes above 127 hashing alike whether or not
// plain char is signed, and the unsigned arithmetic wraps by definition.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char ch : name) {
        hash ^= static_cast<unsigned char>(ch);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

// Only playback restarts: parameter values, layer weights and a Play request still waiting all
// survive being disabled and enabled again.
void Animator::OnEnable() {
    AnimationSystem::Get().Register(this);
    // Like any freshly shown character, it starts over from its default states.
    resetPending = true;
}

// Looks the system up without Get(), which would add one if it were absent, and allows for the
// engine already being gone during shutdown.
void Animator::OnDisable() {
    if (Engine* engine = Engine::CurrentOrNull()) {
        if (auto* system = engine->GetSystem<AnimationSystem>()) system->Unregister(this);
    }
}

AnimatorController* Animator::Graph() const {
    return controller ? controller->Graph() : nullptr;
}

// Null is accepted and leaves the animator without a controller. If several swaps are asked for
// within one step, the last one wins.
void Animator::SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> next) {
    pendingController = std::move(next);
    controllerPending = true;
    // Hooks and events may swap controllers; the swap waits until the step is over.
    if (!advancing) ApplyController();
}

// Must not run during a step: clearing layers drops the hook lists that CallHooks is walking. The
// old states are dropped without exit calls. The bones list is kept, so bones bound under an
// earlier controller keep their recorded rest pose.
void Animator::ApplyController() {
    controllerPending = false;
    controller = std::move(pendingController);
    pendingController.reset();
    layers.clear();
    values.clear();
    clipBindings.clear();
    resetPending = true;
    AnimatorController* graph = Graph();
    if (!graph) return;
    // Compile problems are only logged; the graph is still used afterwards. A graph that is
    // already compiled is not compiled again.
    if (!graph->compiled()) {
        for (const std::string& problem : graph->Compile()) {
            Log::Warning("animator controller '", graph->name, "': ", problem);
        }
    }
    // One value per parameter in the same order, so an index from FindParameter or a condition
    // fits both lists. Only bools take defaultBool; a trigger starts unset.
    for (const AnimatorParameter& p : graph->parameters) {
        values.push_back(
            Value{p.defaultFloat, p.defaultInt, p.type == AnimatorParameterType::Bool && p.defaultBool});
    }
    layers.resize(graph->layers.size());
    for (size_t l = 0; l < graph->layers.size(); ++l) {
        const AnimatorLayer& layer = graph->layers[l];
        LayerRun& run = layers[l];
        // The base layer has full weight whatever its default says, and SetLayerWeight refuses to
        // change it.
        run.weight = l == 0 ? 1.0f : Clamp01(layer.defaultWeight);
        run.hooks.resize(layer.states.size());
        for (size_t s = 0; s < layer.states.size(); ++s) {
            // Factories run once per animator, so each character has its own hook objects and
            // hooks can keep state in their members.
            for (const StateHook::Factory& make : layer.states[s].hooks) {
                if (make) run.hooks[s].push_back(make());
            }
        }
    }
    // Bones are looked up on the first step, so a builder may add them after the controller.
    bindPending = true;
}

// Needed after the hierarchy changes. Dropping the bones means their rest pose is taken again from
// whatever pose they hold at the next step. Playback carries on where it was.
void Animator::Rebind() {
    bones.clear();
    humanBonesFound = false;
    bindPending = true;
}

// Works in two rounds, because binding any clip may append to bones. Masks and sample buffers are
// sized by the final bone count, so they can be made only after the clips of all layers are bound.
void Animator::BindBones() {
    AnimatorController* graph = Graph();
    clipBindings.clear();
    rootBinding = -1;
    for (size_t l = 0; l < graph->layers.size(); ++l) {
        const AnimatorLayer& layer = graph->layers[l];
        LayerRun& run = layers[l];
        run.stateClip.assign(layer.states.size(), -1);
        for (size_t s = 0; s < layer.states.size(); ++s) {
            run.stateClip[s] = BindClip(controller->ClipFor(layer.states[s]));
        }
    }
    for (size_t l = 0; l < graph->layers.size(); ++l) {
        const AnimatorLayer& layer = graph->layers[l];
        LayerRun& run = layers[l];
        // An empty mask allows every bone. Otherwise names must match exactly and children are not
        // implied: listing a spine bone does not let the arms below it through.
        run.maskAllows.assign(bones.size(), layer.mask.empty() ? 1 : 0);
        if (layer.mask.empty()) continue;
        for (size_t b = 0; b < bones.size(); ++b) {
            GameObject* object = bones[b].object.Get();
            if (!object) continue;
            const bool listed =
                std::find(layer.mask.begin(), layer.mask.end(), object->name) != layer.mask.end();
            run.maskAllows[b] = listed ? 1 : 0;
        }
    }
    base.Reset(bones.size());
    scratchA.Reset(bones.size());
    scratchB.Reset(bones.size());
}

// Returns the clip's index in clipBindings, or -1 for a state without a clip. States that share a
// clip share one binding, also across layers.
int Animator::BindClip(const AnimationClip* clip) {
    if (!clip) return -1;
    for (size_t i = 0; i < clipBindings.size(); ++i) {
        if (clipBindings[i].clip == clip) return static_cast<int>(i);
    }
    Transform* root = nullptr;
    if (!rootBoneName.empty()) root = FindDescendant(transform(), rootBoneName);
    ClipBinding binding;
    binding.clip = clip;
    for (size_t c = 0; c < clip->curves.size(); ++c) {
        const std::string& path = clip->curves[c].bone;
        // An empty path means the animator's own object, a path with a slash is followed from
        // there, and a bare name is searched at any depth. So "Hips/Spine" needs that exact chain,
        // while "Spine" is found wherever it hangs.
        Transform* bone = path.empty()                          ? &transform()
                          : path.find('/') != std::string::npos ? transform().Find(path)
                                                                : FindDescendant(transform(), path);
        int index = -1;
        if (bone) {
            // Each object gets a single entry however many clips animate it. Layers and blended
            // states meet on the same bone through this shared index.
            for (size_t b = 0; b < bones.size(); ++b) {
                if (bones[b].object.Get() == &bone->gameObject()) index = static_cast<int>(b);
            }
            if (index < 0) {
                // The pose the bone had when first bound is where unanimated channels rest.
                bones.push_back(
                    BoneBinding{&bone->gameObject(), bone->localPosition(), bone->localRotation()});
                index = static_cast<int>(bones.size()) - 1;
            }
            // Marks the curve whose travel becomes root motion. Without a root bone name, or when
            // it is not found, root stays null and no curve matches, so the clip plays with its
            // travel left in the bone.
            if (bone == root) {
                rootBinding = index;
                binding.rootCurve = static_cast<int>(c);
            }
        } else {
            WarnOnce("clip '" + clip->name + "' animates '" + path + "', which is not under '" + name() +
                     "'");
        }
        // Pushed even when the bone is missing, as -1, so that curveBone stays parallel to the
        // clip's curves; SampleState skips those entries.
        binding.curveBone.push_back(index);
    }
    clipBindings.push_back(std::move(binding));
    return static_cast<int>(clipBindings.size()) - 1;
}

// Keyed by the full text, so a wrong name used every frame logs one line. Keep changing values
// such as times out of the message, or each would count as new.
void Animator::WarnOnce(const std::string& what) const {
    if (warned.insert(what).second) Log::Warning("animator '", name(), "': ", what);
}

// Returns -1 for an unknown name or a type outside the mask, after warning. Setters then do
// nothing and getters return false or zero. Types are not converted: SetFloat on an int parameter
// is refused.
int Animator::ParameterIndex(std::string_view parameterName, int typeMask) const {
    const AnimatorController* graph = Graph();
    const int index = graph ? graph->FindParameter(parameterName) : -1;
    if (index < 0) {
        WarnOnce("no parameter '" + std::string(parameterName) + "'");
        return -1;
    }
    const int type = 1 << static_cast<int>(graph->parameters[static_cast<size_t>(index)].type);
    if (!(type & typeMask)) {
        WarnOnce("parameter '" + std::string(parameterName) + "' is of another type");
        return -1;
    }
    return index;
}

// The trigger stays set across steps until a transition that tests it is taken or ResetTrigger
// clears it.
void Animator::SetTrigger(std::string_view n) {
    if (int i = ParameterIndex(n, kTriggerType); i >= 0) values[static_cast<size_t>(i)].b = true;
}
void Animator::ResetTrigger(std::string_view n) {
    if (int i = ParameterIndex(n, kTriggerType); i >= 0) values[static_cast<size_t>(i)].b = false;
}
// Refuses triggers, although GetBool can read them.
void Animator::SetBool(std::string_view n, bool value) {
    if (int i = ParameterIndex(n, kFlagTypes); i >= 0) values[static_cast<size_t>(i)].b = value;
}
void Animator::SetFloat(std::string_view n, float value) {
    if (int i = ParameterIndex(n, kFloatType); i >= 0) values[static_cast<size_t>(i)].f = value;
}
void Animator::SetInteger(std::string_view n, int value) {
    if (int i = ParameterIndex(n, kIntType); i >= 0) values[static_cast<size_t>(i)].i = value;
}
bool Animator::GetBool(std::string_view n) const {
    const int i = ParameterIndex(n, kFlagTypes | kTriggerType);
    return i >= 0 && values[static_cast<size_t>(i)].b;
}
float Animator::GetFloat(std::string_view n) const {
    const int i = ParameterIndex(n, kFloatType);
    return i >= 0 ? values[static_cast<size_t>(i)].f : 0.0f;
}
int Animator::GetInteger(std::string_view n) const {
    const int i = ParameterIndex(n, kIntType);
    return i >= 0 ? values[static_cast<size_t>(i)].i : 0;
}
// Asks without a warning, for callers that do not know whether the controller has the parameter.
bool Animator::HasParameter(std::string_view n) const {
    const AnimatorController* graph = Graph();
    return graph && graph->FindParameter(n) >= 0;
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    const AnimatorController* graph = Graph();
    return graph ? graph->FindLayer(layerName) : -1;
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0.0f;
    return layers[static_cast<size_t>(layer)].weight;
}

// The base layer is ignored silently, while any other index out of range is reported. At weight
// zero a layer's states and hooks still run, but its pose and events are left out.
void Animator::SetLayerWeight(int layer, float weight) {
    if (layer <= 0 || layer >= layerCount()) {
        if (layer != 0) WarnOnce("no layer " + std::to_string(layer));
        return;
    }
    layers[static_cast<size_t>(layer)].weight = Clamp01(weight);
}

// Only records a request; the layer acts on it when it next updates, and a later call for the same
// layer replaces it. A negative layer takes the first one that has a state of this name.
// normalizedTime is a fraction of the state's length, so 0.5 starts halfway.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    const AnimatorController* graph = Graph();
    if (!graph) return;
    for (int l = 0; l < layerCount(); ++l) {
        if (layer >= 0 && l != layer) continue;
        const int state = graph->layers[static_cast<size_t>(l)].FindState(stateName);
        if (state < 0) continue;
        LayerRun& run = layers[static_cast<size_t>(l)];
        run.playPending = true;
        run.playState = state;
        run.playNormalizedTime = normalizedTime;
        return;
    }
    WarnOnce("no state '" + std::string(stateName) + "' to play");
}

// Length in seconds before speed is applied. It is never below kMinimumLength, so callers can
// divide by it. The clip is asked of the runtime controller rather than read from the graph's
// state.
float Animator::StateLength(const AnimatorLayer& layer, int state) const {
    const AnimatorState& s = layer.states[static_cast<size_t>(state)];
    const AnimationClip* clip = controller->ClipFor(s);
    return std::max(kMinimumLength, clip ? clip->length : s.emptyLength);
}

// The state's own setting, when present, overrides the clip's. With neither a setting nor a clip
// the state does not loop.
bool Animator::StateLoops(const AnimatorLayer& layer, int state) const {
    const AnimatorState& s = layer.states[static_cast<size_t>(state)];
    const AnimationClip* clip = controller->ClipFor(s);
    return s.loop.value_or(clip && clip->loop);
}

// The parameter multiplies the state's fixed speed: 1.5 with a parameter of 2 gives 3. A negative
// product runs the state's time backward.
float Animator::StateSpeed(const AnimatorLayer& layer, int state) const {
    const AnimatorState& s = layer.states[static_cast<size_t>(state)];
    float v = s.speed;
    if (s.speedParameterIndex >= 0) v *= values[static_cast<size_t>(s.speedParameterIndex)].f;
    return v;
}

AnimatorStateInfo Animator::Info(int layerIndex, const Playback& playback) const {
    AnimatorStateInfo info;
    const AnimatorController* graph = Graph();
    if (!graph || playback.state < 0) return info;
    const AnimatorLayer& layer = graph->layers[static_cast<size_t>(layerIndex)];
    const AnimatorState& state = layer.states[static_cast<size_t>(playback.state)];
    info.name = state.name;
    info.nameHash = state.nameHash;
    const float clipLength = StateLength(layer, playback.state);
    // Counts passes rather than wrapping: 5 seconds into a 2-second clip gives 2.5. Time is not
    // clamped for states that do not loop either.
    info.normalizedTime = playback.time / clipLength;
    info.speed = StateSpeed(layer, playback.state);
    // Seconds one pass takes at the state's speed, so hooks can count it down in frame time.
    info.length = std::abs(info.speed) > 1.0e-6f ? clipLength / std::abs(info.speed) : clipLength;
    info.loop = StateLoops(layer, playback.state);
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return Info(layer, layers[static_cast<size_t>(layer)].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    // run.next keeps its last contents after a blend ends, so it means something only while
    // inTransition is set.
    if (layer < 0 || layer >= layerCount() || !layers[static_cast<size_t>(layer)].inTransition) return {};
    return Info(layer, layers[static_cast<size_t>(layer)].next);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers[static_cast<size_t>(layer)].inTransition;
}

// Each early stop on controllerPending leaves the old graph in place until the end, because the
// code still on the stack refers to it. When a swap was requested, pose, root motion and IK are
// skipped for this step and the new controller starts on the following one.
void Animator::Advance(float dt) {
    if (controllerPending) ApplyController();
    AnimatorController* graph = Graph();
    if (!graph || layers.empty()) return;
    if (bindPending) {
        bindPending = false;
        BindBones();
    }
    advancing = true;
    if (resetPending) {
        resetPending = false;
        // An empty Playback makes UpdateLayer enter the default state. No exit hooks are called,
        // and playPending is left alone, so a Play made before the first step takes precedence
        // over the default state.
        for (LayerRun& run : layers) {
            run.current = Playback{};
            run.next = Playback{};
            run.inTransition = false;
        }
    }
    rootMove = Vector3(0.0f);
    rootTurn = 0.0f;
    // A negative animator speed or dt holds the animation still instead of reversing it.
    const float step = std::max(0.0f, dt * speed);
    for (int l = 0; l < layerCount() && !controllerPending; ++l) UpdateLayer(l, step);
    if (!controllerPending) {
        // The pose comes first and IK last, since IK bends the bones the pose has just written and
        // aims from where root motion left the object. The next step's pose overwrites the IK
        // result on bound bones.
        EvaluatePose();
        ApplyRootMotion(rootMove, rootTurn);
        RunIkPasses();
    }
    advancing = false;
    if (controllerPending) ApplyController();
}

// Advances one layer. Entering a state by Play or by default uses up the whole step, so the state
// is first shown at its exact start time. At most one transition begins per step.
void Animator::UpdateLayer(int layerIndex, float dt) {
    const AnimatorLayer& layer = Graph()->layers[static_cast<size_t>(layerIndex)];
    LayerRun& run = layers[static_cast<size_t>(layerIndex)];
    if (layer.states.empty()) return;

    // Cleared before any hook runs, so a Play made inside a hook stays pending for the next step.
    // During a blend both states have been entered, so both get an exit call.
    if (run.playPending) {
        run.playPending = false;
        if (run.inTransition) ExitState(layerIndex, run.next);
        run.inTransition = false;
        if (run.current.state >= 0) ExitState(layerIndex, run.current);
        EnterState(layerIndex, run.current, run.playState,
                   run.playNormalizedTime * StateLength(layer, run.playState));
        return;
    }
    if (run.current.state < 0) {
        EnterState(layerIndex, run.current, layer.defaultStateIndex, 0.0f);
        return;
    }
    // With no time passing there are no events, update hooks or transitions. The checks above
    // still ran, so a state can be entered while time is stopped.
    if (dt <= 0.0f) return;

    // previousTime and time bound the stretch covered by this step. Events, exit times and root
    // motion all work from that stretch.
    run.current.previousTime = run.current.time;
    run.current.time += dt * StateSpeed(layer, run.current.state);
    float blend = 0.0f;
    if (run.inTransition) {
        run.next.previousTime = run.next.time;
        run.next.time += dt * StateSpeed(layer, run.next.state);
        // The blend runs in step time, not at either state's speed: 0.1 seconds into a 0.25-second
        // transition gives 0.4.
        run.transitionElapsed += dt;
        blend = Clamp01(run.transitionElapsed / std::max(kMinimumLength, run.transitionDuration));
    }
    // Only the base layer moves the object. During a blend the two shares add up to one, so travel
    // passes smoothly from the old state to the new.
    if (layerIndex == 0) {
        AccumulateRootMotion(run.current, run.inTransition ? 1.0f - blend : 1.0f, rootMove, rootTurn);
        if (run.inTransition) AccumulateRootMotion(run.next, blend, rootMove, rootTurn);
    }
    if (layerIndex == 0 || run.weight > 0.0f) {
        FireEvents(layerIndex, run.current);
        if (run.inTransition) FireEvents(layerIndex, run.next);
    }
    if (controllerPending) return;
    CallHooks(layerIndex, run.current, kUpdate);
    if (run.inTransition) CallHooks(layerIndex, run.next, kUpdate);
    if (controllerPending) return;

    // The old playback is copied before next overwrites it, and its exit hooks run last, so they
    // already see the new state as current and no transition in progress. The new state keeps the
    // time it reached while blending.
    if (run.inTransition && run.transitionElapsed >= run.transitionDuration) {
        const Playback left = run.current;
        run.current = run.next;
        run.inTransition = false;
        ExitState(layerIndex, left);
    }
    // A running blend is never interrupted by another transition; only Play, a restart or a
    // controller swap cuts it off.
    if (run.inTransition || run.playPending || controllerPending) return;

    // Any-state transitions are tried first, then those leaving the current state, each in listed
    // order. The first that passes is taken, so the order of the list is its priority.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& t : layer.transitions) {
            if (t.toState < 0 || (pass == 0) != t.fromAnyState()) continue;
            if (pass == 1 && t.fromState != run.current.state) continue;
            // Without this, a condition that stays true would restart the same state over and
            // over.
            if (pass == 0 && !t.canTransitionToSelf && t.toState == run.current.state) continue;
            if (t.hasExitTime && !ExitTimePassed(layer, run.current, t.exitTime)) continue;
            if (!ConditionsHold(t.conditions)) continue;
            TakeTransition(layerIndex, t);
            return;
        }
    }
}

// Tells whether this step crossed the exit time, not whether it lies in the past. If the other
// conditions fail on that step, the chance is gone until the time comes round again. From 1 up it
// is crossed only once while time runs forward.
bool Animator::ExitTimePassed(const AnimatorLayer& layer, const Playback& playback, float exitTime) const {
    const float length = StateLength(layer, playback.state);
    const float from = playback.previousTime / length;
    const float to = playback.time / length;
    // Takes in the end of the step but not its start, so neighbouring steps cannot both count the
    // same crossing.
    if (exitTime >= 1.0f) return from < exitTime && exitTime <= to;
    // Below 1 the exit time comes round on every pass.
    const float lastPass = std::floor(to - exitTime);
    return lastPass >= 0.0f && lastPass + exitTime > from;
}

// All conditions must hold, and an empty list passes, so a transition with only an exit time needs
// nothing else. Ints are compared as floats, which is exact up to 2^24 in size.
bool Animator::ConditionsHold(const std::vector<AnimatorCondition>& conditions) const {
    for (const AnimatorCondition& c : conditions) {
        const Value& v = values[static_cast<size_t>(c.parameterIndex)];
        const AnimatorParameterType type = Graph()->parameters[static_cast<size_t>(c.parameterIndex)].type;
        const float number = type == AnimatorParameterType::Float ? v.f : static_cast<float>(v.i);
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                holds = v.b;
                break;
            case AnimatorConditionMode::IfNot:
                holds = !v.b;
                break;
            case AnimatorConditionMode::Greater:
                holds = number > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = number < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                holds = number == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                holds = number != c.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

void Animator::TakeTransition(int layerIndex, const AnimatorTransition& t) {
    const AnimatorController* graph = Graph();
    // A transition uses up the triggers it tested, so no later transition sees them.
    for (const AnimatorCondition& c : t.conditions) {
        if (graph->parameters[static_cast<size_t>(c.parameterIndex)].type == AnimatorParameterType::Trigger) {
            values[static_cast<size_t>(c.parameterIndex)].b = false;
        }
    }
    const AnimatorLayer& layer = graph->layers[static_cast<size_t>(layerIndex)];
    LayerRun& run = layers[static_cast<size_t>(layerIndex)];
    // The offset is a fraction of the target state: 0.25 of a 2-second state starts it at 0.5
    // seconds.
    const float start = t.offset * StateLength(layer, t.toState);
    // A zero duration is a cut: the old state exits before the new one enters. With a blend the
    // order is reversed, as the new state enters now and the old one exits when the blend ends.
    if (t.duration <= 0.0f) {
        const Playback left = run.current;
        ExitState(layerIndex, left);
        EnterState(layerIndex, run.current, t.toState, start);
        return;
    }
    // Set before the enter hooks run, so inside them IsInTransition is true and the next state can
    // be queried.
    run.inTransition = true;
    run.transitionElapsed = 0.0f;
    run.transitionDuration = t.duration;
    EnterState(layerIndex, run.next, t.toState, start);
}

// Both times start equal, so the first stretch begins at the start time and root motion before an
// offset is not applied.
void Animator::EnterState(int layerIndex, Playback& playback, int state, float time) {
    playback = Playback{state, time, time};
    CallHooks(layerIndex, playback, kEnter);
}

void Animator::ExitState(int layerIndex, const Playback& playback) {
    CallHooks(layerIndex, playback, kExit);
}

// The info is taken once, so all hooks in the list see the same snapshot even if one changes a
// parameter. The loop stops as soon as a hook asks for another controller.
void Animator::CallHooks(int layerIndex, const Playback& playback, int which) {
    if (playback.state < 0) return;
    auto& hooks = layers[static_cast<size_t>(layerIndex)].hooks[static_cast<size_t>(playback.state)];
    if (hooks.empty()) return;
    const AnimatorStateInfo info = Info(layerIndex, playback);
    for (size_t i = 0; i < hooks.size() && !controllerPending; ++i) {
        StateHook& hook = *hooks[i];
        if (which == kEnter) {
            hook.OnStateEnter(*this, info, layerIndex);
        } else if (which == kUpdate) {
            hook.OnStateUpdate(*this, info, layerIndex);
        } else {
            hook.OnStateExit(*this, info, layerIndex);
        }
    }
}

// Events are sent in full from both states of a blend, whatever their share of the pose.
void Animator::FireEvents(int layerIndex, const Playback& playback) {
    const AnimatorLayer& layer = Graph()->layers[static_cast<size_t>(layerIndex)];
    const AnimationClip* clip = controller->ClipFor(layer.states[static_cast<size_t>(playback.state)]);
    if (!clip || clip->events.empty()) return;
    const bool loops = StateLoops(layer, playback.state);
    // Handlers may change the controller: keep this one (and its clips) alive until the loop ends.
    const std::shared_ptr<RuntimeAnimatorController> keep = controller;
    clip->ForEachEventBetween(playback.previousTime, playback.time, loops, [&](const AnimationEvent& e) {
        if (!gameObject().SendMessage(e.functionName, e.argument)) {
            WarnOnce("animation event '" + e.functionName + "' of clip '" + clip->name + "' has no receiver");
        }
    });
}

// Adds the root bone's travel and turn over this step, scaled by share, in the space of the object
// as it stands before the turn. Adds nothing when the state has no clip or its clip has no curve
// for the root bone.
void Animator::AccumulateRootMotion(const Playback& playback, float share, Vector3& move, float& turn) const {
    if (rootBinding < 0 || share <= 0.0f) return;
    const AnimatorLayer& layer = Graph()->layers[0];
    const int clipIndex = layers[0].stateClip[static_cast<size_t>(playback.state)];
    if (clipIndex < 0) return;
    const ClipBinding& binding = clipBindings[static_cast<size_t>(clipIndex)];
    if (binding.rootCurve < 0) return;
    const AnimationClip& clip = *binding.clip;
    const BoneCurve& curve = clip.curves[static_cast<size_t>(binding.rootCurve)];
    const bool loops = StateLoops(layer, playback.state);
    const float length = std::max(kMinimumLength, clip.length);
    auto position = [&](float t) {
        return curve.positions.empty() ? Vector3(0.0f) : AnimationClip::SamplePosition(curve.positions, t);
    };
    auto yaw = [&](float t) {
        return curve.rotations.empty() ? 0.0f : Yaw(AnimationClip::SampleRotation(curve.rotations, t));
    };

    float t0 = playback.previousTime;
    float t1 = playback.time;
    Vector3 dp(0.0f);
    float dyaw = 0.0f;
    if (loops) {
        // Splits the step at the loop seam. For a 1-second clip walking 2 units, a step from 0.9
        // to 1.1 has k0 = 0 and k1 = 1: 0.2 - 1.8 + 2 gives 0.4. Without the last term the object
        // would jump back at each loop.
        const float k0 = std::floor(t0 / length);
        const float k1 = std::floor(t1 / length);
        t0 -= k0 * length;
        t1 -= k1 * length;
        dp = (position(t1) - position(t0)) + (k1 - k0) * (position(length) - position(0.0f));
        // The same for the turn, with differences taken the short way round: 175 to -175 degrees
        // is +10, not -350. For 90 degrees a pass, the step above gives 9 - 81 + 90 = 18.
        dyaw = WrapAngle(yaw(t1) - yaw(t0)) + (k1 - k0) * WrapAngle(yaw(length) - yaw(0.0f));
    } else {
        // Once both times lie past the end they clamp to the same value, so a finished clip stops
        // moving the object.
        t0 = std::clamp(t0, 0.0f, length);
        t1 = std::clamp(t1, 0.0f, length);
        dp = position(t1) - position(t0);
        dyaw = WrapAngle(yaw(t1) - yaw(t0));
    }
    // Height is not given to the object; SampleState leaves it on the bone, so a bob or jump still
    // shows.
    dp.y = 0.0f;
    // The clip moves along its own heading; the object has already taken the turn so far.
    const float heading = WrapAngle(yaw(t0) - yaw(0.0f));
    // If the clip has turned 90 degrees since its start and now moves along +X, turning back by 90
    // gives +Z, the object's own forward.
    move += (glm::angleAxis(-heading, kUp) * dp) * share;
    turn += dyaw * share;
}

// The deltas are recorded even with applyRootMotion off, so other code can read them and move the
// object itself. The travel uses the rotation from before this step's turn.
void Animator::ApplyRootMotion(const Vector3& move, float turn) {
    Transform& t = transform();
    const Quaternion rotation = t.rotation();
    lastDeltaPosition = rotation * (move * t.lossyScale());
    lastDeltaRotation = glm::angleAxis(turn, kUp);
    if (!applyRootMotion) return;
    if (move != Vector3(0.0f)) t.SetPosition(t.position() + lastDeltaPosition);
    if (turn != 0.0f) t.SetRotation(lastDeltaRotation * rotation);
}

// Fills out with one state's pose for the bones its clip animates and leaves the other flags
// clear. For an additive layer the values are differences from the clip's first key, so the first
// key itself adds nothing.
void Animator::SampleState(int layerIndex, const Playback& playback, Sample& out, bool additive) {
    out.Reset(bones.size());
    const AnimatorLayer& layer = Graph()->layers[static_cast<size_t>(layerIndex)];
    const int clipIndex =
        layers[static_cast<size_t>(layerIndex)].stateClip[static_cast<size_t>(playback.state)];
    if (clipIndex < 0) return;
    const ClipBinding& binding = clipBindings[static_cast<size_t>(clipIndex)];
    const AnimationClip& clip = *binding.clip;
    const float t = AnimationClip::FoldTime(playback.time, clip.length, StateLoops(layer, playback.state));
    // The clip's travel always leaves the bone: the object takes it with applyRootMotion, else it plays in
    // place.
    const bool extractRoot = layerIndex == 0 && !additive;
    for (size_t c = 0; c < clip.curves.size(); ++c) {
        const int bone = binding.curveBone[c];
        if (bone < 0) continue;
        const BoneCurve& curve = clip.curves[c];
        const auto b = static_cast<size_t>(bone);
        const bool isRoot = extractRoot && static_cast<int>(c) == binding.rootCurve;
        if (!curve.rotations.empty()) {
            Quaternion q = AnimationClip::SampleRotation(curve.rotations, t);
            // The difference is in the bone's own space, which is why EvaluatePose multiplies it
            // on the right of the base rotation.
            if (additive) q = glm::inverse(curve.rotations.front().value) * q;
            // The object takes the clip's turn, so the bone keeps its starting heading.
            if (isRoot) q = glm::angleAxis(WrapAngle(Yaw(curve.rotations.front().value) - Yaw(q)), kUp) * q;
            out.rotation[b] = q;
            out.hasRotation[b] = 1;
        }
        if (!curve.positions.empty()) {
            Vector3 p = AnimationClip::SamplePosition(curve.positions, t);
            if (additive) p -= curve.positions.front().value;
            // Pinned to the first key across the ground only, matching the travel that
            // AccumulateRootMotion takes out.
            if (isRoot) {
                p.x = curve.positions.front().value.x;
                p.z = curve.positions.front().value.z;
            }
            out.position[b] = p;
            out.hasPosition[b] = 1;
        }
    }
}

// Builds the pose in base, layer over layer, and writes the bones once at the end, so no layer
// reads a half-written transform.
void Animator::EvaluatePose() {
    const size_t count = bones.size();
    if (count == 0) return;
    if (base.position.size() != count) base.Reset(count);
    // Starting from the rest pose each time clears what the last step or IK left on bones that no
    // current state animates.
    for (size_t b = 0; b < count; ++b) {
        base.position[b] = bones[b].bindPosition;
        base.rotation[b] = bones[b].bindRotation;
    }
    const AnimatorController* graph = Graph();
    for (int l = 0; l < layerCount(); ++l) {
        const LayerRun& run = layers[static_cast<size_t>(l)];
        const float weight = l == 0 ? 1.0f : run.weight;
        if (weight <= 0.0f || run.current.state < 0) continue;
        const bool additive =
            graph->layers[static_cast<size_t>(l)].blending == AnimatorLayerBlending::Additive;
        SampleState(l, run.current, scratchA, additive);
        float blend = 0.0f;
        if (run.inTransition) {
            SampleState(l, run.next, scratchB, additive);
            blend = Clamp01(run.transitionElapsed / std::max(kMinimumLength, run.transitionDuration));
        }
        const Quaternion identity(1.0f, 0.0f, 0.0f, 0.0f);
        for (size_t b = 0; b < count; ++b) {
            if (!run.maskAllows[b]) continue;
            const bool rotA = scratchA.hasRotation[b];
            const bool rotB = run.inTransition && scratchB.hasRotation[b];
            if (rotA || rotB) {
                // A state that leaves a bone alone hands it the pose of the layers below.
                const Quaternion below = additive ? identity : base.rotation[b];
                const Quaternion a = rotA ? scratchA.rotation[b] : below;
                // If only one state of a blend animates the bone, the other side is the pose from
                // below, so the bone eases in or out instead of snapping.
                const Quaternion s =
                    run.inTransition ? glm::slerp(a, rotB ? scratchB.rotation[b] : below, blend) : a;
                // Weight scales the added rotation: a 40-degree difference at weight 0.5 turns the
                // bone 20 degrees further. Normalizing stops rounding errors from building up over
                // several layers.
                if (additive) {
                    base.rotation[b] = glm::normalize(base.rotation[b] * glm::slerp(identity, s, weight));
                } else {
                    base.rotation[b] = weight >= 1.0f ? s : glm::slerp(base.rotation[b], s, weight);
                }
            }
            const bool posA = scratchA.hasPosition[b];
            const bool posB = run.inTransition && scratchB.hasPosition[b];
            if (posA || posB) {
                const Vector3 below = additive ? Vector3(0.0f) : base.position[b];
                const Vector3 a = posA ? scratchA.position[b] : below;
                const Vector3 s =
                    run.inTransition ? glm::mix(a, posB ? scratchB.position[b] : below, blend) : a;
                base.position[b] =
                    additive ? base.position[b] + s * weight : glm::mix(base.position[b], s, weight);
            }
        }
    }
    // Bones whose object is gone keep their slot and are skipped, so the indices held by bindings
    // and masks stay valid.
    for (size_t b = 0; b < count; ++b) {
        GameObject* object = bones[b].object.Get();
        if (!object) continue;
        object->transform().SetLocalPosition(base.position[b]);
        object->transform().SetLocalRotation(base.rotation[b]);
    }
}

// The first call looks up all human bones by name and remembers the misses too, so a bone added
// later is found only after Rebind.
Transform* Animator::GetBoneTransform(HumanBone bone) {
    if (!humanBonesFound) {
        humanBonesFound = true;
        for (int i = 0; i < kHumanBoneCount; ++i) {
            Transform* found = FindDescendant(transform(), HumanBoneName(static_cast<HumanBone>(i)));
            humanBones[static_cast<size_t>(i)] = found ? &found->gameObject() : nullptr;
        }
    }
    const auto index = static_cast<size_t>(bone);
    if (index >= humanBones.size()) return nullptr;
    GameObject* object = humanBones[index].Get();
    return object ? &object->transform() : nullptr;
}

// A target has no effect until its weight is raised in the same pass. Positions and rotations
// persist between passes, while weights do not.
void Animator::SetIKPosition(AvatarIKGoal goal, const Vector3& position) {
    ikGoals[static_cast<size_t>(goal)].position = position;
}
void Animator::SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation) {
    ikGoals[static_cast<size_t>(goal)].rotation = rotation;
}
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
    ikGoals[static_cast<size_t>(goal)].positionWeight = Clamp01(weight);
}
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
    ikGoals[static_cast<size_t>(goal)].rotationWeight = Clamp01(weight);
}
Vector3 Animator::GetIKPosition(AvatarIKGoal goal) const {
    return ikGoals[static_cast<size_t>(goal)].position;
}
float Animator::GetIKPositionWeight(AvatarIKGoal goal) const {
    return ikGoals[static_cast<size_t>(goal)].positionWeight;
}
void Animator::SetLookAtPosition(const Vector3& position) {
    lookAtPosition = position;
}
// The eyes weight is accepted but has no effect.
void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float /*eyesWeight*/,
                               float clampWeight) {
    lookWeight = Clamp01(weight);
    lookBodyWeight = Clamp01(bodyWeight);
    lookHeadWeight = Clamp01(headWeight);
    lookClampWeight = Clamp01(clampWeight);
}

// Every layer with an IK pass gets its own round of OnAnimatorIK and its own solve, so a later
// layer bends the limbs further from where the earlier one left them.
void Animator::RunIkPasses() {
    const AnimatorController* graph = Graph();
    for (int l = 0; l < layerCount(); ++l) {
        if (!graph->layers[static_cast<size_t>(l)].ikPass) continue;
        // Goals last one pass: whoever wants IK sets it again in OnAnimatorIK.
        for (IkGoal& goal : ikGoals) {
            goal.positionWeight = 0.0f;
            goal.rotationWeight = 0.0f;
        }
        lookWeight = 0.0f;
        const auto& components = gameObject().Components();
        for (size_t i = 0; i < components.size(); ++i) {
            Component* c = components[i].get();
            if (c->isActiveAndEnabled()) c->OnAnimatorIK(l);
        }
        SolveIk();
    }
}

// Limbs are solved before the look-at. A limb missing any of its three bones is skipped whole,
// including the rotation of its end.
void Animator::SolveIk() {
    struct Limb {
        AvatarIKGoal goal;
        HumanBone upper, lower, end;
        float bendForward;  // knees bend forward, elbows back
    };
    static constexpr Limb kLimbs[] = {
        {AvatarIKGoal::LeftFoot, HumanBone::LeftUpperLeg, HumanBone::LeftLowerLeg, HumanBone::LeftFoot, 1.0f},
        {AvatarIKGoal::RightFoot, HumanBone::RightUpperLeg, HumanBone::RightLowerLeg, HumanBone::RightFoot,
         1.0f},
        {AvatarIKGoal::LeftHand, HumanBone::LeftUpperArm, HumanBone::LeftLowerArm, HumanBone::LeftHand,
         -1.0f},
        {AvatarIKGoal::RightHand, HumanBone::RightUpperArm, HumanBone::RightLowerArm, HumanBone::RightHand,
         -1.0f},
    };
    const Vector3 forward = transform().forward();
    for (const Limb& limb : kLimbs) {
        const IkGoal& goal = ikGoals[static_cast<size_t>(limb.goal)];
        if (goal.positionWeight <= 0.0f && goal.rotationWeight <= 0.0f) continue;
        Transform* upper = GetBoneTransform(limb.upper);
        Transform* lower = GetBoneTransform(limb.lower);
        Transform* end = GetBoneTransform(limb.end);
        if (!upper || !lower || !end) continue;
        // The position is solved before the end's rotation, because bending the upper bones also
        // turns whatever hangs from them.
        LimbSolver::SolveTwoBone(*upper, *lower, *end, goal.position, goal.positionWeight,
                                 forward * limb.bendForward);
        LimbSolver::RotateTo(*end, goal.rotation, goal.rotationWeight);
    }
    if (lookWeight <= 0.0f) return;
    // The clamp narrows how far a bone may turn: 0 allows 180 degrees, 0.5 allows 90 and 1 allows
    // none.
    const float maxDegrees = 180.0f * (1.0f - lookClampWeight);
    // The chest comes before the head, so the head aims from where the chest has carried it. The
    // chest takes half its weight: a body weight of 0.6 at full look weight turns it by 0.3.
    if (Transform* chest = GetBoneTransform(HumanBone::Chest); chest && lookBodyWeight > 0.0f) {
        LimbSolver::AimAt(*chest, lookAtPosition, lookWeight * lookBodyWeight * 0.5f, maxDegrees);
    }
    if (Transform* head = GetBoneTransform(HumanBone::Head)) {
        LimbSolver::AimAt(*head, lookAtPosition, lookWeight * lookHeadWeight, maxDegrees);
    }
}

}  // namespace engine
