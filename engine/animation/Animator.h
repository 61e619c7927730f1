#pragma once

#include <array>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/HumanBone.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/animation/StateHook.h"
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

namespace engine {

// Plays a controller's state machines on the bones under its object. Each frame (AnimationSystem):
// transitions, time, events (SendMessage on this object), state hooks, the blended pose, root motion,
// then the IK pass (OnAnimatorIK on this object's components, then the solve).
// At time scale 0 nothing advances and no event or hook runs; the pose and IK are still applied.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    bool applyRootMotion = false;
    float speed = 1.0f;
    std::string rootBoneName = "Hips";  // whose horizontal motion and turn drive the object

    // Resets every layer to its default state and every parameter to its default value.
    void SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller);
    const std::shared_ptr<RuntimeAnimatorController>& runtimeAnimatorController() const { return controller; }

    // A trigger stays set until a transition uses it (which clears it) or ResetTrigger.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    int layerCount() const { return static_cast<int>(layers.size()); }
    int GetLayerIndex(std::string_view layerName) const;
    float GetLayerWeight(int layer) const;
    // The base layer always plays at full weight.
    void SetLayerWeight(int layer, float weight);

    // Jumps to a state on the next animation step (layer -1: the first layer that has it).
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    // The root motion of the last step, in world space.
    const Vector3& deltaPosition() const { return lastDeltaPosition; }
    const Quaternion& deltaRotation() const { return lastDeltaRotation; }

    // IK goals hold for one pass: set them in OnAnimatorIK. Rotations are the bone's world rotation.
    void SetIKPosition(AvatarIKGoal goal, const Vector3& position);
    void SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation);
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);
    Vector3 GetIKPosition(AvatarIKGoal goal) const;
    float GetIKPositionWeight(AvatarIKGoal goal) const;
    void SetLookAtPosition(const Vector3& position);
    // clampWeight 0 lets the head turn freely, 0.5 up to 90 degrees, 1 not at all.
    void SetLookAtWeight(float weight, float bodyWeight = 0.0f, float headWeight = 1.0f,
                         float eyesWeight = 0.0f, float clampWeight = 0.5f);

    // A rig bone found by its standard name under this object (null if the rig has none).
    Transform* GetBoneTransform(HumanBone bone);
    // Finds the bones again on the next step, after the hierarchy under the animator changed.
    void Rebind();

    template <class T>
    T* GetBehaviour() const {
        for (const auto& layer : layers) {
            for (const auto& state : layer.hooks) {
                for (const auto& hook : state) {
                    if (auto* t = dynamic_cast<T*>(hook.get())) return t;
                }
            }
        }
        return nullptr;
    }

    static int StringToHash(std::string_view name);

    // One animation step of dt scaled seconds (before this animator's speed). The system calls it.
    void Advance(float dt);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playback {
        int state = -1;
        float time = 0.0f;  // seconds of clip time since the state began (speed applied)
        float previousTime = 0.0f;
    };
    struct LayerRun {
        Playback current;
        Playback next;
        bool inTransition = false;
        float transitionElapsed = 0.0f;
        float transitionDuration = 0.0f;
        float weight = 1.0f;
        bool playPending = false;
        int playState = -1;
        float playNormalizedTime = 0.0f;
        std::vector<std::vector<std::unique_ptr<StateHook>>> hooks;  // per state
        std::vector<int> stateClip;    // per state: index into clipBindings, -1 none
        std::vector<char> maskAllows;  // per bone binding
    };
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct BoneBinding {
        Ref<GameObject> object;
        Vector3 bindPosition{0.0f};
        Quaternion bindRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    struct ClipBinding {
        const AnimationClip* clip = nullptr;
        std::vector<int> curveBone;  // per curve: bone binding, -1 when the bone is missing
        int rootCurve = -1;
    };
    struct Sample {
        std::vector<Vector3> position;
        std::vector<Quaternion> rotation;
        std::vector<char> hasPosition;
        std::vector<char> hasRotation;
        void Reset(size_t bones);
    };
    struct IkGoal {
        Vector3 position{0.0f};
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        float positionWeight = 0.0f;
        float rotationWeight = 0.0f;
    };

    AnimatorController* Graph() const;
    void ApplyController();
    void BindBones();
    int BindClip(const AnimationClip* clip);
    int ParameterIndex(std::string_view name, int typeMask) const;
    void WarnOnce(const std::string& what) const;

    void UpdateLayer(int layerIndex, float dt);
    void EnterState(int layerIndex, Playback& playback, int state, float time);
    void ExitState(int layerIndex, const Playback& playback);
    void CallHooks(int layerIndex, const Playback& playback, int which);
    bool ConditionsHold(const std::vector<AnimatorCondition>& conditions) const;
    bool ExitTimePassed(const AnimatorLayer& layer, const Playback& playback, float exitTime) const;
    void TakeTransition(int layerIndex, const AnimatorTransition& transition);
    void FireEvents(int layerIndex, const Playback& playback);

    float StateLength(const AnimatorLayer& layer, int state) const;
    bool StateLoops(const AnimatorLayer& layer, int state) const;
    float StateSpeed(const AnimatorLayer& layer, int state) const;
    AnimatorStateInfo Info(int layerIndex, const Playback& playback) const;

    void EvaluatePose();
    void SampleState(int layerIndex, const Playback& playback, Sample& out, bool additive);
    void AccumulateRootMotion(const Playback& playback, float share, Vector3& move, float& turn) const;
    void ApplyRootMotion(const Vector3& move, float turn);
    void RunIkPasses();
    void SolveIk();

    std::shared_ptr<RuntimeAnimatorController> controller;
    std::shared_ptr<RuntimeAnimatorController> pendingController;
    bool controllerPending = false;
    bool advancing = false;
    bool resetPending = true;
    bool bindPending = false;
    std::vector<LayerRun> layers;
    std::vector<Value> values;
    std::vector<BoneBinding> bones;
    std::vector<ClipBinding> clipBindings;
    int rootBinding = -1;
    Sample base;
    Sample scratchA;
    Sample scratchB;
    Vector3 rootMove{0.0f};
    float rootTurn = 0.0f;
    Vector3 lastDeltaPosition{0.0f};
    Quaternion lastDeltaRotation{1.0f, 0.0f, 0.0f, 0.0f};

    std::array<Ref<GameObject>, kHumanBoneCount> humanBones;
    bool humanBonesFound = false;
    std::array<IkGoal, kAvatarIKGoalCount> ikGoals;
    Vector3 lookAtPosition{0.0f};
    float lookWeight = 0.0f;
    float lookBodyWeight = 0.0f;
    float lookHeadWeight = 1.0f;
    float lookClampWeight = 0.5f;
    mutable std::set<std::string, std::less<>> warned;
};

}  // namespace engine
