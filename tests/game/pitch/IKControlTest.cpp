/*
 * Tests how the hand and head weights of the IK glide to new targets and reach the animator.
 * ChangeWeights sets the targets and directions, and StepWeights moves the weights, called either
 * by the tests with a chosen time or through engine frames. OnAnimatorIK then hands the weights
 * and the target's position to the Animator on the same body.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/pitch/IKControl.h"

namespace game::test {
namespace {

class IKBlend : public ::testing::Test {
protected:
    IKBlend() {
        engine::GameObject* body = engine::GameObject::Create("Keeper");
        animator = body->AddComponent<engine::Animator>();
        ik = body->AddComponent<IKControl>();
        target = engine::GameObject::Create("Ball");
        target->transform().SetPosition({1.0f, 1.5f, 3.0f});
        eng.Step(1);
    }
    // Initialised before the constructor's body runs, so the objects created there already have an
    // engine.
    engine::Engine eng{engine::EngineSettings{.headless = true, .seed = 1, .seeded = true}};
    engine::Animator* animator = nullptr;
    IKControl* ik = nullptr;
    engine::GameObject* target = nullptr;
};

TEST_F(IKBlend, WeightsGlideBothWaysAndAFullChangeTakesAnEighthOfASecond) {
    ik->leftWeight = 1.0f;
    ik->headWeigth = 0.5f;
    // The targets come in the order left, head, right: left falls from 1 to 0, the head stays at
    // 0.5 and right rises to 1.
    ik->ChangeWeights(true, 0.0f, 0.5f, 1.0f);
    EXPECT_TRUE(ik->isLeftDowning);
    EXPECT_TRUE(ik->isHeadDowning);  // an equal target counts as down and is done on the first step
    EXPECT_FALSE(ik->isRightDowning);
    // At eight per second, 0.0625 s moves a weight by 0.5.
    ik->StepWeights(0.0625f);
    EXPECT_NEAR(ik->leftWeight, 0.5f, 1e-5f);
    EXPECT_NEAR(ik->rightWeight, 0.5f, 1e-5f);
    EXPECT_TRUE(ik->headDone);
    EXPECT_TRUE(ik->changingWeight);
    // The last step overshoots and lands exactly on the targets.
    ik->StepWeights(0.1f);
    EXPECT_EQ(ik->leftWeight, 0.0f);
    EXPECT_EQ(ik->rightWeight, 1.0f);
    EXPECT_EQ(ik->headWeigth, 0.5f);
    EXPECT_FALSE(ik->changingWeight);

    // A new change halfway through another turns round from where the weight is.
    ik->ChangeWeights(true, 1.0f, 0.5f, 0.0f);
    // Moves by 0.05 * 8 = 0.4: left climbs to 0.4 and right falls to 0.6. The reversed change then
    // needs the same 0.4 to bring them back to 0 and 1.
    ik->StepWeights(0.05f);
    ik->ChangeWeights(true, 0.0f, 0.5f, 1.0f);
    EXPECT_TRUE(ik->isLeftDowning);
    EXPECT_FALSE(ik->isRightDowning);
    ik->StepWeights(0.05f);
    EXPECT_NEAR(ik->leftWeight, 0.0f, 1e-5f);
    EXPECT_NEAR(ik->rightWeight, 1.0f, 1e-5f);
}

TEST_F(IKBlend, FramesMoveTheWeightsAtEightPerSecond) {
    ik->ChangeWeights(true, 1.0f, 1.0f, 1.0f);
    eng.Step(4);  // 4/60 s: 0.53 of the way
    EXPECT_NEAR(ik->leftWeight, 8.0f * 4.0f / 60.0f, 1e-4f);
    // Eight frames would give 1.07, so the weight must stop at 1.
    eng.Step(4);
    EXPECT_EQ(ik->leftWeight, 1.0f);
    EXPECT_FALSE(ik->changingWeight);
}

TEST_F(IKBlend, TheIkPassAimsHandsAndHeadOnlyWhileActive) {
    ik->FindTarget(target);
    ik->leftWeight = 0.3f;
    ik->rightWeight = 0.7f;
    ik->headWeigth = 1.0f;
    ik->ikActive = true;
    ik->OnAnimatorIK(0);
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(engine::AvatarIKGoal::LeftHand), 0.3f);
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(engine::AvatarIKGoal::RightHand), 0.7f);
    EXPECT_EQ(animator->GetIKPosition(engine::AvatarIKGoal::RightHand), target->transform().position());
    EXPECT_EQ(animator->GetIKPosition(engine::AvatarIKGoal::LeftHand), target->transform().position());

    ik->ikActive = false;
    // An inactive pass has to write zeros, not just return, since the animator still holds 0.3 and
    // 0.7.
    ik->OnAnimatorIK(0);
    EXPECT_EQ(animator->GetIKPositionWeight(engine::AvatarIKGoal::LeftHand), 0.0f);
    EXPECT_EQ(animator->GetIKPositionWeight(engine::AvatarIKGoal::RightHand), 0.0f);

    // A lost target leaves the hands to the animation.
    ik->ikActive = true;
    // Cleared by hand while leftWeight is still 0.3, so a pass that wrote the weight without a
    // target would show.
    animator->SetIKPositionWeight(engine::AvatarIKGoal::LeftHand, 0.0f);
    engine::Destroy(target);
    eng.Step(1);
    ik->OnAnimatorIK(0);
    EXPECT_EQ(animator->GetIKPositionWeight(engine::AvatarIKGoal::LeftHand), 0.0f);
}

}  // namespace
}  // namespace game::test
