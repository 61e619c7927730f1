#pragma once

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "game/core/PenaltyKeeperRole.h"

namespace engine {
class Animator;
class CapsuleCollider;
class SphereCollider;
class RuntimeAnimatorController;
class Transform;
}  // namespace engine

namespace game {

class IKControl;
class MatchScript;
class ShooterController;

// The goalkeeper in penalty play: his place in goal, the dive side chosen before the kick, the
// zone the ball is heading for and his closing animation. Positions are in the penalty mode's frame.
class GoalKeeperController : public PenaltyKeeperRole {
public:
    int currentSide = 1;  // 0 toward negative x, 1 the middle, 2 toward positive x
    bool shootFinalized = false;
    bool isBehindKeeper = false;
    bool moveTrigDistance = false;
    bool shootFollow = false;
    int ballGoing = 0;
    std::array<int, 3> preArmsWeightNum{0, 0, 0};  // left hand, head, right hand
    engine::Vector3 gkCenter{0.0f, 0.0f, 4.9f};
    engine::Vector3 gkCenterRot{0.0f, 180.0f, 0.0f};
    engine::Ref<MatchScript> matchScript;
    engine::Ref<engine::Animator> anim;
    engine::Ref<IKControl> ikControl;
    engine::Ref<engine::GameObject> ballT;
    engine::Ref<engine::GameObject> targetPos;
    engine::Ref<engine::GameObject> mesh;
    engine::Ref<engine::SphereCollider> rightHand;
    engine::Ref<engine::SphereCollider> leftHand;
    engine::Ref<engine::CapsuleCollider> rFoot;
    engine::Ref<engine::CapsuleCollider> lFoot;
    std::shared_ptr<engine::RuntimeAnimatorController> shooterAnimatorController;
    engine::Ref<ShooterController> keeperShooterController;

    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    void FindMatchScript(MatchScript* ms);
    void FindBall(engine::GameObject* obj);
    void GoWaitPosition();
    void IdleInTheGoalPost();
    void GoCenterPosition(bool isPlayerte1, bool whichTeam);
    void SideSelect(int num) { currentSide = num; }
    void BallGoingTo(int num) { ballGoing = num; }
    void LookForward();
    void ArmsWeight(int leftW, int head, int rightW);
    // The reaction at the taker's cue, by dive side and the zone the ball is heading for.
    void GkFlySave();
    void LateMidMiss();
    void SideStepLLate();
    void SideStepRLate();
    void JumpLate();
    void CrouchLate();
    void ShootFinalization(bool isGoal);
    void SetFinalizationWeight(int weight);
    // The keeper takes a penalty: his own footballer data and the taker's animations.
    void ActivateShooterMode();
    // The keeper faces a free kick: this role stops and his hands reach wider.
    void HandOver(float handRadius) override;

    static constexpr float kWaitX = 30.0f;
    static constexpr float kWaitZ = -60.0f;

private:
    void Trigger(const char* name);
    void Prepare(int leftW, int head, int rightW) { preArmsWeightNum = {leftW, head, rightW}; }
    void PlaceAt(const engine::Vector3& position, const engine::Vector3& eulerDegrees);
};

}  // namespace game
