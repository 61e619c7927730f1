/*
 * Checks the state behaviour that tells a mode's director when an animator enters its closing
 * state and when that state is about to end. A small component counts the two calls, and the
 * fixture attaches the behaviour to a one-second state without a clip. The tests then play the
 * state, step the engine and compare the counts, for one visit and for two.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/pitch/ClosingStateSMB.h"

namespace game::test {
namespace {

// Stands in for a mode's director.
class Flow : public engine::Component {
public:
    // Looked up only when the behaviour calls find, so Taker can add the behaviour before this
    // object exists.
    static inline Flow* current = nullptr;
    int entries = 0;
    int endings = 0;
    void Entered() { ++entries; }
    void Ending() { ++endings; }
};

class ClosingState : public ::testing::Test {
protected:
    engine::Animator& Taker(bool countEachVisit) {
        auto controller = std::make_shared<engine::AnimatorController>();
        engine::AnimatorLayer& layer = controller->AddLayer("Base");
        layer.AddState("Idle", nullptr);
        engine::AnimatorState& closing = layer.AddState("Closing", nullptr);
        // The state has no clip to take a length from, so this sets it to one second.
        closing.emptyLength = 1.0f;
        closing.loop = false;
        ClosingStateSMB<Flow>::AddTo(closing, {.find = [] { return Flow::current; },
                                               .ending = &Flow::Ending,
                                               .entered = &Flow::Entered,
                                               .countEachVisit = countEachVisit});
        engine::GameObject* object = engine::GameObject::Create("Taker");
        Flow::current = object->AddComponent<Flow>();
        auto* animator = object->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);
        eng.Step(1);
        return *animator;
    }
    // Frames of 1/60 s.
    void Seconds(float seconds) { eng.Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    engine::Engine eng{engine::EngineSettings{.headless = true, .seed = 1, .seeded = true}};
};

TEST_F(ClosingState, TellsTheModeOnEntryAndOnceAFifthOfASecondBeforeTheEnd) {
    engine::Animator& taker = Taker(true);
    const Flow& flow = *Flow::current;
    taker.Play("Closing");
    eng.Step(1);
    EXPECT_EQ(flow.entries, 1);
    // 46 frames have now run, 0.77 s, just short of the 0.8 s mark. The next six bring it to 0.87
    // s, just past it.
    Seconds(0.75f);
    EXPECT_EQ(flow.endings, 0);
    Seconds(0.1f);
    EXPECT_EQ(flow.endings, 1);
    Seconds(1.0f);  // the state has ended and holds its last pose
    EXPECT_EQ(flow.endings, 1);
}

// A second visit of the state: the free kick counts it afresh, the penalty adds it to the first.
TEST_F(ClosingState, ASecondVisitEndsAfreshOrAtOnce) {
    const struct {
        bool countEachVisit;
        int endingsJustAfterEntry;
    } cases[] = {{true, 1}, {false, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.countEachVisit ? "counted each visit" : "counted over all visits");
        // A new taker brings a new Flow, so both counts start from zero in each case.
        engine::Animator& taker = Taker(c.countEachVisit);
        const Flow& flow = *Flow::current;
        taker.Play("Closing");
        Seconds(1.5f);
        taker.Play("Idle");
        Seconds(0.5f);
        taker.Play("Closing");
        eng.Step(3);
        EXPECT_EQ(flow.entries, 2);
        // Three frames into the second visit, time counted over all visits is already past 0.8 s,
        // so the second ending has come. Counted afresh it is only 0.05 s, and the ending follows
        // during the next second.
        EXPECT_EQ(flow.endings, c.endingsJustAfterEntry);
        Seconds(1.0f);
        EXPECT_EQ(flow.endings, 2);
    }
}

}  // namespace
}  // namespace game::test
