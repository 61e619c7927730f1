/*
 * Checks how the travel and turning of a clip's hips are split between the object and the bone.
 * With root motion applied, the object takes the horizontal movement and the turn, and the hips
 * stay over it; without it, the object stands still and the clip plays in place. Each test puts a
 * one-state controller on a humanoid rig, steps a known number of frames and compares the object
 * with the "Hips" bone.
 */
#include <cmath>

#include "engine/animation/AnimationLoader.h"
#include "engine/animation/HumanoidRig.h"
#include "tests/engine/animation/AnimationTestSupport.h"

namespace {

using namespace engine;

struct RootCase {
    const char* label;
    bool applyRootMotion;
    float objectYaw;
    Vector3 expectedMove;
};

class AnimationRootMotion : public animtest::AnimationFixture,
                            public ::testing::WithParamInterface<RootCase> {
protected:
    // Builds the rig first, so its bones exist when the controller is set, then plays clip as the
    // default state of the only layer.
    Animator* Runner(std::shared_ptr<AnimationClip> clip) {
        HumanoidRig* rig = HumanoidRig::Create("Runner", HumanoidLook{});
        auto* animator = rig->gameObject().AddComponent<Animator>();
        auto controller = std::make_shared<AnimatorController>();
        controller->AddLayer("Base").AddState("Run", std::move(clip));
        animator->SetRuntimeAnimatorController(controller);
        return animator;
    }
};

// The run clip carries its hips 3.5 forward in each 0.7 s loop.
TEST_P(AnimationRootMotion, RunClipMovesTheObjectOrPlaysInPlace) {
    const RootCase& tc = GetParam();
    std::string error;
    auto run = AnimationLoader::LoadClip("clips/run.json", &error);
    ASSERT_NE(run, nullptr) << error;
    Animator* animator = Runner(run);
    animator->applyRootMotion = tc.applyRootMotion;
    // Turned before the first step, so all of the movement has to follow the object's heading: at
    // 90 degrees the clip's +Z becomes world +X.
    animator->transform().SetRotation(AngleAxis(tc.objectYaw, {0, 1, 0}));
    // The extra step enters the state; 84/60 s is 1.4 s, twice 0.7 s.
    eng.Step(1 + 84);  // two loops
    EXPECT_LT(glm::distance(animator->transform().position(), tc.expectedMove), 0.05f) << tc.label;
    // Holds in the "not applied" case too: the clip's travel is taken off the bone even when the
    // object does not get it.
    const Vector3 hips = animator->transform().Find("Hips")->localPosition();
    EXPECT_NEAR(hips.x, 0.0f, 1e-4f) << "the hips stay over the object";
    EXPECT_NEAR(hips.z, 0.0f, 1e-4f);
    // Height is not part of that: it stays on the bone, or the body would sink to the ground.
    EXPECT_GT(hips.y, 0.9f);
}

// Two loops of 3.5 make 7, along whichever way the object faces.
INSTANTIATE_TEST_SUITE_P(Animation, AnimationRootMotion,
                         ::testing::Values(RootCase{"applied, facing +Z", true, 0.0f, {0, 0, 7}},
                                           RootCase{"applied, facing +X", true, 90.0f, {7, 0, 0}},
                                           RootCase{"not applied", false, 0.0f, {0, 0, 0}}));

TEST_F(AnimationRootMotion, TurningClipTurnsTheObjectAndReportsTheDelta) {
    auto turn = std::make_shared<AnimationClip>();
    turn->name = "TurnLeft";
    turn->length = 1.0f;
    BoneCurve& hips = turn->Curve("Hips");
    // Quaternion takes w first, so the first key is no turn at all.
    hips.rotations = {{0.0f, Quaternion(1, 0, 0, 0)}, {1.0f, AngleAxis(-90.0f, {0, 1, 0})}};
    // The same place in both keys, so the clip turns without travelling and deltaPosition must
    // stay at 0.
    hips.positions = {{0.0f, {0, 0.98f, 0}}, {1.0f, {0, 0.98f, 0}}};
    Animator* animator = Runner(turn);
    animator->applyRootMotion = true;
    // Stops mid-clip, where the turn is still under way and the last frame's delta is not 0.
    eng.Step(1 + 30);
    EXPECT_NEAR(animator->deltaPosition().z, 0.0f, 1e-5f);
    // The angle of a quaternion has no sign, so the left turn reads as +1.5.
    EXPECT_NEAR(glm::degrees(glm::angle(animator->deltaRotation())), 1.5f, 0.01f)
        << "90 degrees over 60 frames";
    // 70 frames of play in all, past the clip's 60, so the full turn is done and must hold there.
    // From +Z, -90 degrees about Y faces -X.
    eng.Step(40);
    const Vector3 facing = animator->transform().forward();
    EXPECT_NEAR(facing.x, -1.0f, 0.01f);
    const Vector3 hipsForward = animator->transform().Find("Hips")->localRotation() * Vector3(0, 0, 1);
    EXPECT_NEAR(hipsForward.z, 1.0f, 1e-3f) << "the turn went to the object, not the bone";
}

}  // namespace
