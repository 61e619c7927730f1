/*
 * Checks that inverse kinematics pulls limbs and head towards targets on top of a playing idle
 * clip. MakeActor builds a rig with an Animator and a Reach component; each test fills in Reach's
 * fields, steps the engine, and measures where the bones ended up. During a step the animator
 * calls back into Reach, which hands over the goals for that pass, so the fields must be set
 * before stepping.
 */
#include <cmath>

#include "engine/animation/AnimationLoader.h"
#include "engine/animation/HumanoidRig.h"
#include "tests/engine/animation/AnimationTestSupport.h"

namespace {

using namespace engine;

// Sets one IK goal, and optionally the look-at, in every IK pass.
class Reach : public Component {
public:
    AvatarIKGoal goal = AvatarIKGoal::RightHand;
    Vector3 target{0.0f};
    float weight = 1.0f;
    bool look = false;
    Vector3 lookTarget{0.0f};
    float clampWeight = 0.0f;
    int passes = 0;
    // Sends the goal again in every pass because goals do not carry over to the next one. The
    // count lets a test see that the callback ran at all.
    void OnAnimatorIK(int) override {
        ++passes;
        auto* animator = GetComponent<Animator>();
        animator->SetIKPosition(goal, target);
        animator->SetIKPositionWeight(goal, weight);
        if (look) {
            animator->SetLookAtPosition(lookTarget);
            animator->SetLookAtWeight(1.0f, 0.0f, 1.0f, 0.0f, clampWeight);
        }
    }
};

class RigIk : public animtest::AnimationFixture {
protected:
    struct Actor {
        HumanoidRig* rig;
        Animator* animator;
        Reach* reach;
    };
    // The position moves the whole rig, while Reach's targets stay in world space, so a test that
    // places an actor away from the origin must shift its targets too.
    Actor MakeActor(const Vector3& at = Vector3(0.0f)) {
        HumanoidLook look;
        look.longSleevesAndGloves = true;
        HumanoidRig* rig = HumanoidRig::Create("Keeper", look);
        rig->transform().SetPosition(at);
        auto* animator = rig->gameObject().AddComponent<Animator>();
        auto controller = std::make_shared<AnimatorController>();
        std::string error;
        auto idle = AnimationLoader::LoadClip("clips/idle.json", &error);
        EXPECT_NE(idle, nullptr) << error;
        controller->AddLayer("Base").AddState("Idle", idle);
        animator->SetRuntimeAnimatorController(controller);
        return {rig, animator, rig->gameObject().AddComponent<Reach>()};
    }
    static Vector3 At(HumanoidRig* rig, HumanBone bone) { return rig->Bone(bone)->position(); }
};

struct ReachCase {
    const char* label;
    AvatarIKGoal goal;
    HumanBone end;
    Vector3 target;
};

class RigIkReach : public RigIk, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(RigIkReach, LimbEndReachesATargetWithinReach) {
    const ReachCase& tc = GetParam();
    Actor a = MakeActor();
    a.reach->goal = tc.goal;
    a.reach->target = tc.target;
    eng.Step(20);
    // Tells a callback that never ran apart from a solver that missed the target.
    EXPECT_GT(a.reach->passes, 0);
    EXPECT_LT(glm::distance(At(a.rig, tc.end), tc.target), 0.01f) << tc.label;
}

INSTANTIATE_TEST_SUITE_P(
    Rig, RigIkReach,
    ::testing::Values(
        ReachCase{
            "right hand in front", AvatarIKGoal::RightHand, HumanBone::RightHand, {0.25f, 1.25f, 0.35f}},
        ReachCase{
            "right hand out to the side", AvatarIKGoal::RightHand, HumanBone::RightHand, {0.6f, 1.3f, 0.1f}},
        ReachCase{"right hand overhead", AvatarIKGoal::RightHand, HumanBone::RightHand, {0.2f, 1.9f, 0.1f}},
        ReachCase{"left hand close in", AvatarIKGoal::LeftHand, HumanBone::LeftHand, {-0.15f, 1.1f, 0.15f}},
        ReachCase{"left foot forward", AvatarIKGoal::LeftFoot, HumanBone::LeftFoot, {-0.15f, 0.25f, 0.3f}}));

TEST_F(RigIk, HalfWeightGoesHalfWayAndAnOutOfReachTargetStretchesTowardIt) {
    Actor free = MakeActor({5, 0, 0});
    free.reach->weight = 0.0f;
    Actor half = MakeActor();
    half.reach->weight = 0.5f;
    half.reach->target = {0.3f, 1.6f, 0.4f};
    Actor far = MakeActor({-5, 0, 0});
    far.reach->target = {-3.0f, 1.43f, 0.0f};
    eng.Step(10);

    // The weightless actor shows where the idle clip alone puts the hand; taking away its standing
    // position makes that comparable with the actor at the origin. Both are stepped together, so
    // they are at the same moment of the clip. With an unpulled x of 0.2 and a target x of 0.3,
    // half weight should give 0.25.
    const Vector3 unpulled = At(free.rig, HumanBone::RightHand) - Vector3(5, 0, 0);
    EXPECT_LT(glm::distance(At(half.rig, HumanBone::RightHand), glm::mix(unpulled, half.reach->target, 0.5f)),
              0.01f);

    const Vector3 shoulder = At(far.rig, HumanBone::RightUpperArm);
    const Vector3 hand = At(far.rig, HumanBone::RightHand);
    const Vector3 toTarget = glm::normalize(far.reach->target - shoulder);
    // A dot product above 0.999 allows about 2.6 degrees between the arm and the line to the
    // target.
    EXPECT_GT(glm::dot(glm::normalize(hand - shoulder), toTarget), 0.999f);
    EXPECT_NEAR(glm::distance(hand, shoulder), 0.55f, 0.005f) << "the arm keeps its length";
}

TEST_F(RigIk, HeadLooksAtTheTargetAndTheClampLimitsTheTurn) {
    Actor free = MakeActor();
    free.reach->weight = 0.0f;
    free.reach->look = true;
    free.reach->lookTarget = {1.0f, 2.2f, 2.0f};
    Actor clamped = MakeActor({4, 0, 0});
    clamped.reach->weight = 0.0f;
    clamped.reach->look = true;
    // The actor faces +Z from x = 4, so this target asks for a 180 degree turn; with a clamp
    // weight of 0.5 the test expects the head to stop at about 90.
    clamped.reach->lookTarget = {4.0f, 1.7f, -3.0f};  // straight behind
    clamped.reach->clampWeight = 0.5f;
    eng.Step(5);

    const Transform& head = *free.rig->Bone(HumanBone::Head);
    const Vector3 wanted = glm::normalize(free.reach->lookTarget - head.position());
    EXPECT_GT(glm::dot(head.forward(), wanted), std::cos(glm::radians(1.0f)));

    const Vector3 turned = clamped.rig->Bone(HumanBone::Head)->forward();
    // The dot product is clamped because rounding can push it just past 1, where acos gives NaN.
    // The angle has no sign, so a turn to either side passes.
    EXPECT_NEAR(glm::degrees(std::acos(glm::clamp(glm::dot(turned, Vector3(0, 0, 1)), -1.0f, 1.0f))), 90.0f,
                3.0f);
}

TEST_F(RigIk, GoalsLastOnePassSoAStoppedComponentReleasesTheLimb) {
    Actor a = MakeActor();
    a.reach->target = {0.25f, 1.25f, 0.35f};
    eng.Step(3);
    ASSERT_LT(glm::distance(At(a.rig, HumanBone::RightHand), a.reach->target), 0.01f);
    // Once disabled, Reach no longer sends its goal, so the hand should fall back to the idle
    // pose, which has to lie more than 0.2 from the target for the last check to hold.
    a.reach->SetEnabled(false);
    eng.Step(2);
    EXPECT_GT(glm::distance(At(a.rig, HumanBone::RightHand), a.reach->target), 0.2f);
}

}  // namespace
