#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

// Pulls a keeper's hands toward `handObj` and turns his head toward `lookObj` in the animator's IK
// pass. The three weights (left hand, head, right hand) glide to their targets at `ikSpeed` per
// second, so a change of stance never snaps the arms. Put it on the object that carries the Animator.
class IKControl : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    float ikSpeed = 8.0f;  // weight per second: a full 0-to-1 change takes 0.125 s
    engine::Ref<engine::GameObject> handObj;
    engine::Ref<engine::GameObject> lookObj;
    float rightWeight = 0.0f;
    float leftWeight = 0.0f;
    float headWeigth = 0.0f;
    float rightWeightTarget = 0.0f;
    float leftWeightTarget = 0.0f;
    float headWeigthTarget = 0.0f;
    bool ikActive = false;
    bool changingWeight = false;
    bool leftDone = false;
    bool rightDone = false;
    bool headDone = false;
    bool isLeftDowning = false;
    bool isRightDowning = false;
    bool isHeadDowning = false;

    void Awake() override;
    void Update() override;
    void OnAnimatorIK(int layer) override;

    // Hands and head both follow `target`.
    void FindTarget(engine::GameObject* target);
    // Starts the glide toward the new weights (left hand, head, right hand, each 0 to 1).
    void ChangeWeights(bool ikAct, float lw, float hw, float rw);
    // Moves the weights by `dt` seconds of glide; Update calls it with the frame time.
    void StepWeights(float dt);

private:
    static bool Step(float& weight, float target, bool downing, float amount);
};

}  // namespace game
