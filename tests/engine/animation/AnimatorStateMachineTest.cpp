/*
 * Runs small controllers frame by frame and checks the state machine: triggers, blends, exit
 * times, hooks, layers, speeds and swapping controllers. Poses are read back as the yaw of the
 * single bone "Bone", and most clips hold one fixed angle, so the yaw tells which state or mix of
 * states is showing. The first step after a controller is set only enters the default state, which
 * is why tests step once before they set a trigger. Tests that use JournalHook share its static
 * journal pointer and must clear it before they end.
 */
#include <cmath>

#include "engine/animation/AnimatorOverrideController.h"
#include "tests/engine/animation/AnimationTestSupport.h"

namespace {

using namespace engine;
using animtest::AnimationFixture;
using animtest::TurnClip;

using AnimationStateMachine = AnimationFixture;

// With a single key the pose is the same at any time, so length matters only for the state's
// timing. There is no position curve, so the bone's place is left alone.
std::shared_ptr<AnimationClip> HoldClip(const std::string& name, float degrees, float length = 1.0f) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = true;
    clip->Curve("Bone").rotations = {{0.0f, AngleAxis(degrees, {0, 1, 0})}};
    return clip;
}

// Turns +Z by the bone's rotation and takes the heading of the result, from -180 to 180. A turn of
// 90 degrees gives (1, 0, 0), and atan2(1, 0) is 90.
float BoneYaw(Animator* animator) {
    const Vector3 f = animator->transform().Find("Bone")->localRotation() * Vector3(0, 0, 1);
    return glm::degrees(std::atan2(f.x, f.z));
}

TEST_F(AnimationStateMachine, TriggerIsUsedUpByTheFirstTransitionThatTakesIt) {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Go", AnimatorParameterType::Trigger);
    AnimatorLayer& base = c->AddLayer("Base");
    base.AddState("Idle");
    base.AddState("A");
    base.AddState("B");
    // Both transitions out of Idle wait for the same trigger, and the one added first must win.
    // Duration 0 makes the switch complete within one step, with no blend to wait for.
    base.AddTransition("Idle", "A").When("Go").duration = 0.0f;
    base.AddTransition("Idle", "B").When("Go").duration = 0.0f;
    // The trap for a trigger that is not used up: it would carry the layer on to B in one of the
    // next steps.
    base.AddTransition("A", "B").When("Go").duration = 0.0f;
    AnimatorLayer& upper = c->AddLayer("Upper");
    // At full weight the layer counts as much as the base, so its staying in Idle cannot be put
    // down to its weight.
    upper.defaultWeight = 1.0f;
    upper.AddState("Idle");
    upper.AddState("A");
    upper.AddTransition("Idle", "A").When("Go").duration = 0.0f;
    Animator* animator = MakeAnimated(c);

    eng.Step(1);
    animator->SetTrigger("Go");
    // A trigger that is set and not yet taken reads as true.
    EXPECT_TRUE(animator->GetBool("Go"));
    eng.Step(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("A"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Idle")) << "the base layer used the trigger";
    EXPECT_FALSE(animator->GetBool("Go"));
    eng.Step(5);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("A"))
        << "a used trigger fired a second transition";

    // A trigger nobody can take yet waits; ResetTrigger drops it.
    animator->SetTrigger("Go");
    // No step runs between the two calls, so nothing can take the trigger first. Had it survived,
    // A -> B would fire in the steps below.
    animator->ResetTrigger("Go");
    eng.Step(2);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("A"));
}

TEST_F(AnimationStateMachine, TriggerSetDuringABlendWaitsForIt) {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("ToB", AnimatorParameterType::Trigger);
    c->AddParameter("ToC", AnimatorParameterType::Trigger);
    AnimatorLayer& base = c->AddLayer("Base");
    base.AddState("A", HoldClip("a", 0));
    base.AddState("B", HoldClip("b", 90));
    base.AddState("C", HoldClip("c", 0));
    // 30 frames long, from yaw 0 to 90, so each frame of the blend turns the bone by 3 degrees.
    base.AddTransition("A", "B").When("ToB").duration = 0.5f;
    base.AddTransition("B", "C").When("ToC").duration = 0.0f;
    Animator* animator = MakeAnimated(c);
    eng.Step(1);
    animator->SetTrigger("ToB");
    // This step takes the trigger and starts the blend.
    eng.Step(1);
    ASSERT_TRUE(animator->IsInTransition(0));
    // Only B has a transition on ToC, and B is not the current state until the blend ends, so the
    // trigger has to be kept until then.
    animator->SetTrigger("ToC");
    eng.Step(15);  // a quarter second into the half-second blend
    EXPECT_TRUE(animator->IsInTransition(0));
    // 15 of 30 frames give 45 degrees; the slack of 4 allows for one frame more or less.
    EXPECT_NEAR(BoneYaw(animator), 45.0f, 4.0f) << "half-way through the blend the pose is half-way";
    // During a blend the state being entered is the next one; A is still the current one.
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("B"));
    // 35 frames since the blend began, so it is over by frame 30 and the instant B -> C has had
    // time to fire.
    eng.Step(20);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("C"))
        << "the waiting trigger was taken after the blend";
    EXPECT_NEAR(BoneYaw(animator), 0.0f, 0.01f);
}

// One clip and exit time, with the exact frame at which the switch must show.
struct ExitTimeCase {
    const char* label;
    float length;
    bool loop;
    float exitTime;
    int conditionFromFrame;  // the bool goes true before this frame (0: no condition)
    int expectedFrame;       // first frame that shows the new state
};

class AnimationExitTime : public AnimationFixture, public ::testing::WithParamInterface<ExitTimeCase> {};

// The default state is entered on frame 1 and plays from frame 2, so frame k shows time (k - 1) / 60.
TEST_P(AnimationExitTime, TransitionHappensWhenTheNormalisedTimePassesIt) {
    const ExitTimeCase& tc = GetParam();
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Ready", AnimatorParameterType::Bool);
    AnimatorLayer& base = c->AddLayer("Base");
    base.AddState("From", TurnClip("from", tc.length, tc.loop));
    base.AddState("To");
    AnimatorTransition& t = base.AddTransition("From", "To");
    t.hasExitTime = true;
    t.exitTime = tc.exitTime;
    t.duration = 0.0f;
    // With no condition, the exit time alone sets the transition off.
    if (tc.conditionFromFrame > 0) t.When("Ready");
    Animator* animator = MakeAnimated(c);
    // 0 means not switched yet. The loop stops at the first frame that shows "To"; if none of the
    // 200 does, the 0 fails the comparison.
    int switched = 0;
    for (int frame = 1; frame <= 200 && !switched; ++frame) {
        // Set before the step, so this frame's update already sees it.
        if (tc.conditionFromFrame > 0 && frame == tc.conditionFromFrame) animator->SetBool("Ready", true);
        eng.Step(1);
        if (animator->GetCurrentAnimatorStateInfo(0).IsName("To")) switched = frame;
    }
    EXPECT_EQ(switched, tc.expectedFrame) << tc.label;
}

// The frame is the exit time x length x 60, rounded up, plus 1: 0.51 of 0.5 s is 15.3 frames, so
// 16 frames of play, seen on frame 17. The exit times are picked to fall between two frames, so
// that rounding in the sums cannot move the result. In the late case the bool comes at frame 20,
// after the first pass, so the transition waits for 0.755 s: 45.3 frames, seen on frame 47.
INSTANTIATE_TEST_SUITE_P(
    Animation, AnimationExitTime,
    ::testing::Values(
        // 0.505 of 1 s is passed at 31/60 s.
        ExitTimeCase{"clamped clip, mid-way", 1.0f, false, 0.505f, 0, 32},
        // A loop of 0.5 s: 0.51 comes at 0.255 s; with the condition late, at the next pass (0.755 s).
        ExitTimeCase{"looping clip, first pass", 0.5f, true, 0.51f, 0, 17},
        ExitTimeCase{"looping clip, condition late", 0.5f, true, 0.51f, 20, 47},
        // Above 1 the exit time is absolute: 2.02 passes of 0.5 s is 1.01 s.
        ExitTimeCase{"exit time beyond the end", 0.5f, false, 2.02f, 0, 62}));

TEST_F(AnimationStateMachine, HooksRunEnterThenUpdatesThenExitWithTheStateLength) {
    // AddHook takes only a type, so the test has no instance to give the journal to; the hooks
    // find it through this static pointer. Set before the first step, so that no call is missed.
    animtest::JournalHook::journal = &journal;
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Kick", AnimatorParameterType::Trigger);
    AnimatorLayer& base = c->AddLayer("Base");
    // 2 s long, so that an Idle length in a Kick entry would stand out from 0.50.
    base.AddState("Idle", HoldClip("idle", 0, 2.0f));
    base.AddState("Kick", TurnClip("kick", 0.5f, false)).AddHook<animtest::JournalHook>();
    base.AddTransition("Idle", "Kick").When("Kick").duration = 0.0f;
    AnimatorTransition& back = base.AddTransition("Kick", "Idle");
    back.hasExitTime = true;
    // 1 is the end of the clip. The exit call comes only when the 0.1 s blend after it is over,
    // and Kick keeps getting updates until then.
    back.exitTime = 1.0f;
    back.duration = 0.1f;
    Animator* animator = MakeAnimated(c);
    // Shares the controller but is never triggered, so it stays in Idle, which has no hook, and
    // writes nothing.
    Animator* other = MakeAnimated(c, "Other");
    eng.Step(1);
    animator->SetTrigger("Kick");
    eng.Step(60);
    // The journal belongs to the fixture and goes away with it, so the static pointer must not
    // outlive the test. Cleared here because the ASSERT below can leave the test early.
    animtest::JournalHook::journal = nullptr;

    ASSERT_GE(journal.size(), 3u);
    EXPECT_EQ(journal.front(), "enter Kick L0 0.50");
    EXPECT_EQ(journal.back(), "exit Kick L0 0.50");
    int updates = 0;
    // Everything between the first and last entries must be an update: a second enter or an early
    // exit would show up here.
    for (size_t i = 1; i + 1 < journal.size(); ++i) {
        EXPECT_EQ(journal[i], "update Kick L0 0.50") << "at " << i;
        ++updates;
    }
    // 0.5 s of play and 0.1 s of blending out, 1/60 s a frame; the entry frame makes no update.
    EXPECT_NEAR(updates, 36, 1);
    EXPECT_NE(animator->GetBehaviour<animtest::JournalHook>(), other->GetBehaviour<animtest::JournalHook>())
        << "each animator has its own hook instances";
}

// One upper-layer setup over a base that holds 30 degrees.
struct LayerCase {
    const char* label;
    AnimatorLayerBlending blending;
    float weight;
    bool maskedOut;
    float expectedYaw;
};

class AnimationLayerBlend : public AnimationFixture, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(AnimationLayerBlend, UpperLayerLaysItsPoseOverTheBaseByWeight) {
    const LayerCase& tc = GetParam();
    auto c = std::make_shared<AnimatorController>();
    c->AddLayer("Base").AddState("Base", HoldClip("base", 30));
    AnimatorLayer& upper = c->AddLayer("Upper");
    upper.blending = tc.blending;
    // A mask lists the bones that the layer may move. This one leaves out "Bone", so the base pose
    // must come through even at weight 1.
    if (tc.maskedOut) upper.mask = {"SomethingElse"};
    // Additive clips add their change from their first key: 0 -> 20 adds 20 degrees.
    auto clip = HoldClip("upper", 90);
    // The last key is at 0.01 s, less than one 1/60 s frame, so the first frame of play reaches
    // the full 20 degrees and the clip holds them.
    if (tc.blending == AnimatorLayerBlending::Additive) {
        clip->Curve("Bone").rotations = {{0.0f, Quaternion(1, 0, 0, 0)}, {0.01f, AngleAxis(20, {0, 1, 0})}};
        clip->loop = false;
    }
    upper.AddState("Upper", clip);
    Animator* animator = MakeAnimated(c);
    animator->SetLayerWeight(1, tc.weight);
    eng.Step(3);
    EXPECT_NEAR(BoneYaw(animator), tc.expectedYaw, 0.05f) << tc.label;
}

// Override goes from the base towards the upper pose: 30 + 0.5 x (90 - 30) = 60. Additive puts the
// clip's change on top of the base: 30 + 0.5 x 20 = 40.
INSTANTIATE_TEST_SUITE_P(
    Animation, AnimationLayerBlend,
    ::testing::Values(LayerCase{"override, weight 0", AnimatorLayerBlending::Override, 0.0f, false, 30},
                      LayerCase{"override, weight 1", AnimatorLayerBlending::Override, 1.0f, false, 90},
                      LayerCase{"override, weight 0.5", AnimatorLayerBlending::Override, 0.5f, false, 60},
                      LayerCase{"override, bone masked out", AnimatorLayerBlending::Override, 1.0f, true, 30},
                      LayerCase{"additive, weight 1", AnimatorLayerBlending::Additive, 1.0f, false, 50},
                      LayerCase{"additive, weight 0.5", AnimatorLayerBlending::Additive, 0.5f, false, 40}));

TEST_F(AnimationStateMachine, TimeScaleZeroFreezesTimeTransitionsAndHooks) {
    animtest::JournalHook::journal = &journal;
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Go", AnimatorParameterType::Trigger);
    AnimatorLayer& base = c->AddLayer("Base");
    base.AddState("Idle", TurnClip("idle", 1.0f, true)).AddHook<animtest::JournalHook>();
    base.AddState("Next");
    base.AddTransition("Idle", "Next").When("Go").duration = 0.0f;
    Animator* animator = MakeAnimated(c);
    // Nine frames of play, so that time, pose and journal are all under way when the freeze comes.
    eng.Step(10);
    // Values are copied out here, as the checks below compare with the moment before the freeze.
    const float before = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    const float yawBefore = BoneYaw(animator);
    const size_t calls = journal.size();
    Time::SetTimeScale(0.0f);
    // Set while frozen: it must neither fire nor get lost, and the first step at normal scale
    // takes it.
    animator->SetTrigger("Go");
    eng.Step(30);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, before);
    EXPECT_NEAR(BoneYaw(animator), yawBefore, 1e-4f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(journal.size(), calls) << "no hook runs while frozen";
    Time::SetTimeScale(1.0f);
    eng.Step(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Next"));
    // The pointer would otherwise be left aimed at this test's journal.
    animtest::JournalHook::journal = nullptr;
}

TEST_F(AnimationStateMachine, PlayJumpsToAStateAtANormalisedTimeAndSpeedScalesTime) {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Pace", AnimatorParameterType::Float);
    // Pace is the only parameter, so it has index 0. Its value multiplies the speed of "Turn", and
    // 1 keeps the normal pace until the test changes it.
    c->Parameter(0).defaultFloat = 1.0f;
    AnimatorLayer& base = c->AddLayer("Base");
    base.AddState("Idle", HoldClip("idle", 0));
    base.AddState("Turn", TurnClip("turn", 2.0f, false)).speedParameter = "Pace";
    Animator* animator = MakeAnimated(c);
    eng.Step(1);
    animator->Play("Turn", 0, 0.5f);
    // The step that enters a state does not move its time, so the start point reads back as
    // exactly 0.5, half of the 90-degree turn.
    eng.Step(1);
    AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Turn"));
    EXPECT_FLOAT_EQ(info.length, 2.0f);
    EXPECT_NEAR(info.normalizedTime, 0.5f, 1e-5f);
    EXPECT_NEAR(BoneYaw(animator), 45.0f, 0.05f);

    // The animator's speed and the state's parameter multiply each other.
    animator->speed = 2.0f;
    animator->SetFloat("Pace", 1.5f);
    eng.Step(10);  // 10/60 s x 2 x 1.5 = 0.5 s of a 2 s clip
    // The 0.5 s is a quarter of the clip: 0.5 + 0.25 = 0.75.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f, 1e-4f);
    // The reported length follows the state's own speed of 1.5 but not the animator's 2: about
    // 1.33 s, where both together would give 0.67.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).length, 2.0f / 1.5f, 1e-4f)
        << "a pass at the state's speed";
    animator->Play("Missing");  // warns, changes nothing
    eng.Step(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Turn"));
}

TEST_F(AnimationStateMachine, SwappedControllerStartsOverAndOverrideReplacesClipsByName) {
    auto first = std::make_shared<AnimatorController>();
    first->AddParameter("Flag", AnimatorParameterType::Bool);
    first->AddLayer("Base").AddState("Stand", HoldClip("stand", 10));
    auto second = std::make_shared<AnimatorController>();
    // The same name as in the first controller, so that a value carried over by name would be
    // caught.
    second->AddParameter("Flag", AnimatorParameterType::Bool);
    AnimatorLayer& base = second->AddLayer("Base");
    base.AddState("Wall", HoldClip("wall", 20));
    Animator* animator = MakeAnimated(first);
    animator->SetBool("Flag", true);
    eng.Step(2);
    EXPECT_NEAR(BoneYaw(animator), 10.0f, 0.01f);

    // Outside a step the swap takes effect at once: the next line already reads the new
    // parameters.
    animator->SetRuntimeAnimatorController(second);
    EXPECT_FALSE(animator->GetBool("Flag")) << "parameters start from the new controller's defaults";
    // One step is enough to enter the new default state and show its pose.
    eng.Step(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Wall"));
    EXPECT_NEAR(BoneYaw(animator), 20.0f, 0.01f);

    auto styled = std::make_shared<AnimatorOverrideController>();
    styled->baseController = second;
    // The key is the name of the clip, "wall", and not of the state, "Wall". Only the clip is
    // replaced; the state keeps its name, as the check below shows.
    styled->SetOverride("wall", HoldClip("wall-curl", 70));
    animator->SetRuntimeAnimatorController(styled);
    eng.Step(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Wall"));
    EXPECT_NEAR(BoneYaw(animator), 70.0f, 0.01f);
    // None of these clips has a position curve, so no swap may move the bone.
    EXPECT_NEAR(animator->transform().Find("Bone")->localPosition().x, 0.0f, 1e-6f);
}

// Builders may add the animator and its controller before the bones.
TEST_F(AnimationStateMachine, BonesAddedAfterTheControllerAreFoundOnTheFirstStep) {
    auto c = std::make_shared<AnimatorController>();
    c->AddLayer("Base").AddState("Hold", HoldClip("hold", 40));
    GameObject* go = GameObject::Create("Late");
    auto* animator = go->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(c);
    // Curves find bones by name, and at the time the controller was set there was no "Bone" to
    // find, so the search cannot be done once and for all at that point.
    GameObject::Create("Bone", &go->transform());
    eng.Step(2);
    EXPECT_NEAR(BoneYaw(animator), 40.0f, 0.01f);
}

// An event handler that swaps the controller mid-step must not pull the step's data away.
TEST_F(AnimationStateMachine, ControllerSwapFromAnEventWaitsForTheEndOfTheStep) {
    auto clip = TurnClip("swap", 0.2f, true);
    // Reached after about three frames of play, well within the ten steps below.
    clip->AddEvent({0.05f, "Swap", {}});
    auto first = std::make_shared<AnimatorController>();
    first->AddLayer("Base").AddState("A", clip);
    auto second = std::make_shared<AnimatorController>();
    second->AddLayer("Base").AddState("B", HoldClip("b", 5));
    Animator* animator = MakeAnimated(first);
    // Swaps the controller from inside the message handler, while the animator is still working
    // through the step that sent the event.
    class Swapper : public Component {
    public:
        // Filled in after AddComponent returns. The handler reads it only when the message
        // arrives, so that is early enough.
        std::shared_ptr<AnimatorController> next;
        void Awake() override {
            RegisterMessage("Swap", [this](const MessageArgument&) {
                GetComponent<Animator>()->SetRuntimeAnimatorController(next);
            });
        }
    };
    animator->gameObject().AddComponent<Swapper>()->next = second;
    // Leaves several steps after the swap for B to be entered and shown. B's clip has no event, so
    // the swap happens only once.
    eng.Step(10);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("B"));
    EXPECT_NEAR(BoneYaw(animator), 5.0f, 0.01f);
}

}  // namespace
