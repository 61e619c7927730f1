/*
 * Glides three IK weights toward their targets frame by frame and feeds them, with the target
 * objects' poses, to the animator in its IK pass. ChangeWeights sets the targets and fixes each
 * direction of travel, Update moves the weights through StepWeights, and OnAnimatorIK reads
 * whatever values they have reached. FindTarget only swaps the objects, whose positions are read
 * afresh on each pass.
 */
#include "game/pitch/IKControl.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

using engine::AvatarIKGoal;

void IKControl::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
}

void IKControl::FindTarget(engine::GameObject* target) {
    handObj = target;
    lookObj = target;
}

void IKControl::ChangeWeights(bool ikAct, float lw, float hw, float rw) {
    ikActive = ikAct;
    changingWeight = true;
    leftDone = rightDone = headDone = false;
    leftWeightTarget = lw;
    headWeigthTarget = hw;
    rightWeightTarget = rw;
    // Each direction is settled here, against the weight as it stands, so a change in mid-glide
    // carries on from there. An equal target counts as downing and is reached on the first step.
    isLeftDowning = !(lw > leftWeight);
    isHeadDowning = !(hw > headWeigth);
    isRightDowning = !(rw > rightWeight);
}

bool IKControl::Step(float& weight, float target, bool downing, float amount) {
    weight += downing ? -amount : amount;
    // Clamping stops an overshoot: from 0.95 toward 1.0 with a step of 0.13 the sum is 1.08 and
    // becomes exactly 1.0.
    if (downing ? weight <= target : weight >= target) {
        weight = target;
        return true;
    }
    return false;
}

void IKControl::StepWeights(float dt) {
    if (!changingWeight) return;
    const float amount = dt * ikSpeed;
    if (!leftDone) leftDone = Step(leftWeight, leftWeightTarget, isLeftDowning, amount);
    if (!headDone) headDone = Step(headWeigth, headWeigthTarget, isHeadDowning, amount);
    if (!rightDone) rightDone = Step(rightWeight, rightWeightTarget, isRightDowning, amount);
    if (leftDone && headDone && rightDone) changingWeight = false;
}

void IKControl::Update() {
    StepWeights(engine::Time::deltaTime());
}

void IKControl::OnAnimatorIK(int /*layer*/) {
    if (!animator) return;
    engine::Animator& a = *animator;
    if (!ikActive) {
        for (const AvatarIKGoal goal : {AvatarIKGoal::LeftHand, AvatarIKGoal::RightHand}) {
            a.SetIKPositionWeight(goal, 0.0f);
            a.SetIKRotationWeight(goal, 0.0f);
        }
        a.SetLookAtWeight(0.0f);
        return;
    }
    if (lookObj) {
        a.SetLookAtWeight(headWeigth);
        a.SetLookAtPosition(lookObj->transform().position());
    }
    if (handObj) {
        const engine::Transform& target = handObj->transform();
        a.SetIKPositionWeight(AvatarIKGoal::RightHand, rightWeight);
        a.SetIKPositionWeight(AvatarIKGoal::LeftHand, leftWeight);
        for (const AvatarIKGoal goal : {AvatarIKGoal::LeftHand, AvatarIKGoal::RightHand}) {
            a.SetIKPosition(goal, target.position());
            a.SetIKRotation(goal, target.rotation());
        }
    }
}

}  // namespace game
