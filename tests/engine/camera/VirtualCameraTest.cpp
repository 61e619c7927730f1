/*
 * Checks how a CameraBrain picks one of several VirtualCameras and carries its pose and field of
 * view over to the real camera. Each test builds a brain and some shots through the fixture,
 * changes priorities, enabling, targets or animator state, steps the engine, and then reads the
 * brain's own transform, which is where the chosen view ends up. Frame counts and tolerances
 * assume 60 steps to the second, so a blend of 1.0 is over after 60 steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "tests/engine/core/EngineTestSupport.h"

namespace {

using namespace engine;

class VirtualCameraFixture : public enginetest::EngineTest {
protected:
    // The blend time is in seconds, and 0 makes every switch a cut, which lets a test compare
    // positions after a single step.
    CameraBrain* MakeBrain(float blend) {
        GameObject* go = GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        go->AddComponent<Camera>();
        auto* brain = go->AddComponent<CameraBrain>();
        brain->defaultBlend = blend;
        return brain;
    }
    // Shots made later also count as enabled later, so the order of calls decides ties in
    // priority.
    VirtualCamera* MakeShot(const std::string& name, const Vector3& at, int priority, float fov = 60.0f) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        auto* shot = go->AddComponent<VirtualCamera>();
        shot->priority = priority;
        shot->fieldOfView = fov;
        return shot;
    }
};

using VirtualCameraBrain = VirtualCameraFixture;
using VirtualCameraFollow = VirtualCameraFixture;

TEST_F(VirtualCameraBrain, PicksTheHighestPriorityThenTheLatestEnabled) {
    CameraBrain* brain = MakeBrain(0.0f);
    VirtualCamera* low = MakeShot("low", {0, 0, 0}, 5);
    VirtualCamera* high = MakeShot("high", {1, 0, 0}, 20);
    VirtualCamera* tie = MakeShot("tie", {2, 0, 0}, 20);
    eng.Step(1);
    EXPECT_EQ(brain->activeVirtualCamera(), tie) << "a tie goes to the camera enabled last";
    // Turning it off and on changes no priority; it only makes this camera the one enabled last,
    // which is enough to win the tie at 20.
    high->SetEnabled(false);
    high->SetEnabled(true);
    eng.Step(1);
    EXPECT_EQ(brain->activeVirtualCamera(), high);
    high->gameObject().SetActive(false);
    tie->gameObject().SetActive(false);
    eng.Step(1);
    EXPECT_EQ(brain->activeVirtualCamera(), low);
    EXPECT_EQ(brain->transform().position(), Vector3(0, 0, 0)) << "with no blend the brain cuts";
}

TEST_F(VirtualCameraBrain, BlendsEasingInAndOutThenSettlesOnTheNewCamera) {
    CameraBrain* brain = MakeBrain(1.0f);
    MakeShot("wide", {0, 10, 0}, 10, 40.0f);
    eng.Step(2);
    EXPECT_EQ(brain->transform().position(), Vector3(0, 10, 0)) << "the first camera is shown at once";
    VirtualCamera* close = MakeShot("close", {10, 0, 0}, 11, 20.0f);
    // A quarter turn about Y points the camera's forward from +Z to +X, the direction checked once
    // the blend is over.
    close->transform().SetRotation(AngleAxis(90.0f, {0, 1, 0}));

    std::vector<float> xs;
    for (int frame = 0; frame < 60; ++frame) {
        eng.Step(1);
        // Entry i is the position after i + 1 frames, so xs[29] is half a second in, the middle of
        // the blend.
        xs.push_back(brain->transform().position().x);
    }
    EXPECT_EQ(brain->activeVirtualCamera(), close);
    // Ease in-out: slow at the ends, through the middle at half time, never backwards.
    EXPECT_LT(xs[5], 0.5f);
    EXPECT_NEAR(xs[29], 5.0f, 0.3f);
    // A linear blend would give about 1.0 at xs[5] and 9.17 at xs[54], so this bound and the one
    // on xs[5] both fail unless the ends are eased.
    EXPECT_GT(xs[54], 9.5f);
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_GE(xs[i], xs[i - 1]);
    // Two frames beyond the 60 of the blend, so the exact comparisons below don't hang on rounding
    // in the last one.
    eng.Step(2);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(brain->transform().position(), Vector3(10, 0, 0));
    EXPECT_FLOAT_EQ(brain->GetComponent<Camera>()->fieldOfView, 20.0f);
    EXPECT_NEAR(glm::dot(brain->transform().forward(), Vector3(1, 0, 0)), 1.0f, 1e-4f);
}

TEST_F(VirtualCameraBrain, SwitchingBackMidBlendStartsFromWhatIsOnScreen) {
    CameraBrain* brain = MakeBrain(1.0f);
    MakeShot("a", {0, 0, 0}, 10);
    eng.Step(1);
    VirtualCamera* b = MakeShot("b", {10, 0, 0}, 11);
    eng.Step(30);
    const float midway = brain->transform().position().x;
    // With b gone, a wins again while the view is about halfway, near x = 5. The new blend has to
    // start from that point: starting from either camera's own position would jump by about 5, far
    // beyond the 0.05 allowed for one slow first frame.
    b->SetEnabled(false);
    eng.Step(1);
    EXPECT_NEAR(brain->transform().position().x, midway, 0.05f) << "no jump back to the old camera";
    eng.Step(70);
    EXPECT_EQ(brain->transform().position(), Vector3(0, 0, 0));
}

TEST_F(VirtualCameraFollow, FollowsWithItsOffsetLooksAtItsTargetAndEasesByDamping) {
    CameraBrain* brain = MakeBrain(0.0f);
    GameObject* point = GameObject::Create("follow");
    point->transform().SetPosition({0, 0.25f, -11});
    GameObject* look = GameObject::Create("lookRight");
    look->transform().SetPosition({2, 1, 0});
    VirtualCamera* pk = MakeShot("pk", {50, 50, 50}, 10);
    pk->followOffset = {0, 1.5f, -3};
    pk->SetFollow(&point->transform());
    pk->SetLookAt(&look->transform());
    eng.Step(1);
    // The expected place is target plus offset: (0, 0.25, -11) + (0, 1.5, -3) = (0, 1.75, -14).
    // The shot's own start at (50, 50, 50) must leave no trace.
    EXPECT_LT(glm::distance(brain->transform().position(), Vector3(0, 1.75f, -14)), 1e-4f)
        << "snaps on enable";
    const Vector3 toLook = glm::normalize(Vector3(2, 1, 0) - Vector3(0, 1.75f, -14));
    EXPECT_GT(glm::dot(brain->transform().forward(), toLook), 0.9999f);

    pk->SetFollowOffsetX(1.6f);
    // Set only after the first step has put the camera in place, so what is eased is just the move
    // in x from 0 to 1.6. A steady decay that leaves 1% after 0.5 s covers about 14% in one frame,
    // roughly 0.23, which lies inside the bounds below.
    pk->followDamping = Vector3(0.5f);
    eng.Step(1);
    const float firstStep = brain->transform().position().x;
    EXPECT_GT(firstStep, 0.0f);
    EXPECT_LT(firstStep, 0.5f) << "damping eases toward the new offset";
    eng.Step(29);  // 0.5 s in all: 1% of the gap is left
    EXPECT_NEAR(brain->transform().position().x, 1.6f * 0.99f, 0.01f);

    // The test never clears the follow target, so the camera itself has to cope with its target
    // being destroyed.
    Destroy(point);
    eng.Step(2);  // a lost target leaves the camera where it was
    EXPECT_NEAR(brain->transform().position().z, -14.0f, 1e-3f);
}

// Toggles a virtual camera while its animator state plays, as the pre-kick camera state does.
class ShowWhilePlaying : public StateHook {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override { Set(animator, true); }
    void OnStateExit(Animator& animator, const AnimatorStateInfo&, int) override { Set(animator, false); }

private:
    // The child is looked up by name and used at once, so the animator's object must have a child
    // called PreShoot. The lookup must also find it while inactive, as it is when the state is
    // entered.
    static void Set(Animator& animator, bool on) {
        animator.transform().Find("PreShoot")->gameObject().SetActive(on);
    }
};

TEST_F(VirtualCameraBrain, CameraRigAnimatorStatesSwitchAndMoveCameras) {
    CameraBrain* brain = MakeBrain(0.0f);
    GameObject* rig = GameObject::Create("CameraRig");
    MakeShot("Penalty", {0, 2, -14}, 10)->transform().SetParent(&rig->transform());
    VirtualCamera* pre = MakeShot("PreShoot", {0, 1, -2}, 20);
    pre->transform().SetParent(&rig->transform());
    // At priority 20 it would beat Penalty's 10 from the start, so it stays inactive until the
    // state hook turns it on.
    pre->gameObject().SetActive(false);

    auto sweep = std::make_shared<AnimationClip>();
    sweep->name = "PreSweep";
    sweep->length = 1.0f;
    // The curve is bound by the child's name under the animator's object, so it must match the
    // name given to the shot above. x runs from -3 to 3 in one second, 0.1 a frame.
    sweep->Curve("PreShoot").positions = {{0.0f, {-3, 1, -2}}, {1.0f, {3, 1, -2}}};
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("pre", AnimatorParameterType::Trigger);
    AnimatorLayer& base = controller->AddLayer("Base");
    base.AddState("idle");
    base.AddState("pre", sweep).AddHook<ShowWhilePlaying>();
    base.AddTransition("idle", "pre").When("pre").duration = 0.0f;
    AnimatorTransition& back = base.AddTransition("pre", "idle");
    // This transition has no condition, so the exit time alone ends the state once the clip has
    // played.
    back.hasExitTime = true;
    back.duration = 0.0f;
    auto* animator = rig->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(controller);

    eng.Step(2);
    EXPECT_EQ(brain->activeVirtualCamera()->name(), "Penalty");
    animator->SetTrigger("pre");
    // About half the clip: -3 + 6 * 0.5 = 0. The tolerance of 0.15 allows for a frame's difference
    // in when the trigger takes effect.
    eng.Step(31);
    EXPECT_EQ(brain->activeVirtualCamera(), pre);
    EXPECT_NEAR(brain->transform().position().x, 0.0f, 0.15f) << "the clip sweeps the camera across";
    // 66 frames since the trigger, past the 60 of the clip, so the exit hook has hidden PreShoot
    // again.
    eng.Step(35);
    EXPECT_EQ(brain->activeVirtualCamera()->name(), "Penalty") << "leaving the state hands the view back";
}

}  // namespace
