/*
 * Plays clips with timed events on a headless engine and checks which events reach the animated
 * object, and in what order. Each test builds a controller, puts a MessageRecorder beside the
 * animator, runs frames and compares the fixture's journal, which the recorder fills. The recorder
 * goes in before the first frame, so that an event at time 0 is heard too.
 */
#include <algorithm>

#include "tests/engine/animation/AnimationTestSupport.h"

namespace {

using namespace engine;
using animtest::AnimationFixture;

struct EventCase {
    const char* label;
    float length;
    bool loop;
    std::vector<float> eventTimes;
    float frameSeconds;  // each frame's scaled time
    int frames;          // the first frame only enters the state
    std::vector<std::string> expected;
};

class AnimationEvents : public AnimationFixture, public ::testing::WithParamInterface<EventCase> {};

TEST_P(AnimationEvents, EachEventFiresOncePerPassThroughItsTime) {
    const EventCase& tc = GetParam();
    auto clip = animtest::TurnClip("clip", tc.length, tc.loop);
    for (size_t i = 0; i < tc.eventTimes.size(); ++i) {
        // The index goes along as the int argument, so the journal tells which event fired and not
        // just that one did.
        clip->AddEvent({tc.eventTimes[i], "Hit", MessageArgument{static_cast<int>(i)}});
    }
    auto c = std::make_shared<AnimatorController>();
    c->AddLayer("Base").AddState("Play", clip);
    Animator* animator = MakeAnimated(c);
    animator->gameObject().AddComponent<animtest::MessageRecorder>(&journal, std::vector<std::string>{"Hit"});
    for (int i = 0; i < tc.frames; ++i) eng.Frame(SecondsToTicks(tc.frameSeconds));
    EXPECT_EQ(journal, tc.expected) << tc.label;
}

// Spells the recorder's "name:int:string" form. The string part is empty for an int argument, so
// id 2 gives "Hit:2:".
std::vector<std::string> Hits(std::initializer_list<int> ids) {
    std::vector<std::string> out;
    for (int id : ids) out.push_back("Hit:" + std::to_string(id) + ":");
    return out;
}

// Play time is (frames - 1) x frameSeconds: 30 frames of 1/60 s stop at 29/60 s, short of 0.5. An
// event on a frame boundary ends one frame's span and begins the next, yet must fire once. In the
// 0.3 s case two frames of play reach 0.6 s, so ids 1 (0.2), 2 (0.3) and 0 (0.4) come in time
// order, not list order.
INSTANTIATE_TEST_SUITE_P(
    Animation, AnimationEvents,
    ::testing::Values(
        EventCase{"once at its time", 1.0f, false, {0.5f}, 1.0f / 60.0f, 120, Hits({0})},
        EventCase{"a frame steps over it", 1.0f, false, {0.5f}, 0.3f, 5, Hits({0})},
        EventCase{"exactly on a frame boundary", 1.0f, false, {0.5f}, 0.25f, 6, Hits({0})},
        EventCase{"not before its time", 1.0f, false, {0.5f}, 1.0f / 60.0f, 30, Hits({})},
        EventCase{"at the very start and the very end", 1.0f, false, {0.0f, 1.0f}, 0.1f, 15, Hits({0, 1})},
        // 3.5 s of a 1 s loop passes 0.9 three times.
        EventCase{"across loop wraps", 1.0f, true, {0.9f}, 1.0f / 60.0f, 211, Hits({0, 0, 0})},
        EventCase{"at time 0 of a loop", 1.0f, true, {0.0f}, 0.25f, 10, Hits({0, 0, 0})},
        EventCase{
            "several in one frame, in order", 1.0f, false, {0.4f, 0.2f, 0.3f}, 0.3f, 3, Hits({1, 2, 0})},
        // Frames of 0.25 s over a 0.1 s loop: three frames of play pass 0.05 seven times.
        EventCase{
            "a frame longer than the loop", 0.1f, true, {0.05f}, 0.25f, 4, Hits({0, 0, 0, 0, 0, 0, 0})}));

TEST_F(AnimationEvents, NothingFiresWhileTimeScaleZeroFreezesTheAnimator) {
    auto clip = animtest::TurnClip("clip", 0.5f, true);
    clip->AddEvent({0.1f, "Hit", MessageArgument{std::string("kick")}});
    auto c = std::make_shared<AnimatorController>();
    c->AddLayer("Base").AddState("Play", clip);
    Animator* animator = MakeAnimated(c);
    animator->gameObject().AddComponent<animtest::MessageRecorder>(&journal, std::vector<std::string>{"Hit"});
    eng.Step(3);
    Time::SetTimeScale(0.0f);
    // At normal scale these steps would be 2 s, four passes of the 0.5 s loop.
    eng.Step(120);
    EXPECT_TRUE(journal.empty());
    Time::SetTimeScale(1.0f);
    eng.Step(8);  // 9/60 s of play in all, past 0.1 s
    // The int part reads 0 because the argument holds a string.
    EXPECT_EQ(journal, std::vector<std::string>{"Hit:0:kick"});
}

TEST_F(AnimationEvents, EventsOfAZeroWeightLayerDoNotFire) {
    auto clip = animtest::TurnClip("clip", 0.5f, false);
    clip->AddEvent({0.1f, "Hit", {}});
    auto c = std::make_shared<AnimatorController>();
    c->AddLayer("Base").AddState("Idle");
    c->AddLayer("Upper").AddState("Play", clip);
    Animator* animator = MakeAnimated(c);
    animator->gameObject().AddComponent<animtest::MessageRecorder>(&journal, std::vector<std::string>{"Hit"});
    // Long enough to pass 0.1 s, so only the layer's weight keeps the event quiet.
    eng.Step(30);
    EXPECT_TRUE(journal.empty());
    // Starts the clip again from 0, so that 0.1 s is passed once more, now at weight 1.
    animator->Play("Play", 1, 0.0f);
    animator->SetLayerWeight(1, 1.0f);
    eng.Step(30);
    EXPECT_EQ(journal.size(), 1u);
}

}  // namespace
