/*
 * Checks coroutines that components start and the engine carries on from frame to frame: when they
 * run, what they wait for and what ends them. A routine runs inside StartCoroutine up to its first
 * wait, and engine steps resume it from there. When its owner is destroyed or deactivated, or it
 * is stopped, the coroutine frame must be freed, which shows through a guard object living in that
 * frame.
 */
#include "EngineTestSupport.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::Routine;

// Counts how far its routine got; the routine runs forever unless stopped.
class Looper : public engine::Component {
public:
    int ticks = 0;
    // Set this before the first step, because Start runs Loop up to its first wait and the guard
    // copies the pointer then.
    bool* frameAlive = nullptr;
    void Start() override { handle = StartCoroutine(Loop()); }
    Routine Loop() {
        // A local whose destructor shows the coroutine frame was freed.
        struct Guard {
            bool* alive;
            // Destroying a suspended coroutine destroys its live locals, so this runs even though
            // the loop never returns.
            ~Guard() {
                if (alive) *alive = false;
            }
        } guard{frameAlive};
        if (frameAlive) *frameAlive = true;
        for (;;) {
            co_await engine::NextFrame();
            ++ticks;
        }
    }
    // Kept so that a test can stop this one routine by its handle.
    engine::RoutineHandle handle;
};

class RoutineTest : public EngineTest {};

TEST_F(RoutineTest, RoutinesEndWithTheirOwner) {
    const struct {
        const char* label;
        // The lambdas capture nothing, so each converts to a plain function pointer and fits the
        // table.
        void (*end)(GameObject&);
    } cases[] = {
        {"destroy", [](GameObject& go) { engine::Destroy(&go); }},
        {"deactivate", [](GameObject& go) { go.SetActive(false); }},
        {"destroy the component", [](GameObject& go) { engine::Destroy(go.GetComponent<Looper>()); }},
        {"stop all", [](GameObject& go) { go.GetComponent<Looper>()->StopAllCoroutines(); }},
        {"stop one",
         [](GameObject& go) {
             auto* l = go.GetComponent<Looper>();
             l->StopCoroutine(l->handle);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A separate engine for each case keeps ActiveCount free of routines left by another case.
        engine::Engine local(engine::EngineSettings{.headless = true, .seed = 1, .seeded = true});
        bool alive = false;
        GameObject* go = GameObject::Create("looper");
        auto* looper = go->AddComponent<Looper>();
        looper->frameAlive = &alive;
        local.Step(5);
        EXPECT_TRUE(alive);
        // The first step runs Start and reaches the first wait; steps 2 to 5 each resume the loop
        // once, giving 4.
        EXPECT_EQ(looper->ticks, 4);
        c.end(*go);
        local.Step(3);
        EXPECT_FALSE(alive) << "the coroutine frame must be freed";
        EXPECT_EQ(local.Routines().ActiveCount(), 0u);
    }
}

TEST_F(RoutineTest, DisablingTheComponentKeepsItsRoutines) {
    auto* looper = GameObject::Create("l")->AddComponent<Looper>();
    eng.Step(2);
    // This disables only the component and leaves its object active, unlike the "deactivate" case
    // above, so the loop keeps ticking.
    looper->SetEnabled(false);
    const int before = looper->ticks;
    eng.Step(3);
    EXPECT_EQ(looper->ticks, before + 3);
}

TEST_F(RoutineTest, RunsAtOnceUpToTheFirstWaitThenOncePerFrame) {
    struct Steps : engine::Component {
        std::vector<std::int64_t> frames;
        Routine Run() {
            frames.push_back(engine::Time::frameCount());
            co_await engine::NextFrame();
            frames.push_back(engine::Time::frameCount());
            co_await engine::WaitForSeconds(0.0f);  // still waits for a later frame
            frames.push_back(engine::Time::frameCount());
        }
    };
    auto* s = GameObject::Create("s")->AddComponent<Steps>();
    eng.Step(2);
    // Two frames have passed and no step follows before the check, so the entry 2 must have been
    // added inside this call.
    s->StartCoroutine(s->Run());
    EXPECT_EQ(s->frames, (std::vector<std::int64_t>{2}));
    // Frame 3 ends the NextFrame wait, and the zero-second wait begun there ends in frame 4, not
    // at once.
    eng.Step(2);
    EXPECT_EQ(s->frames, (std::vector<std::int64_t>{2, 3, 4}));
}

TEST_F(RoutineTest, WaitUntilAndNestedRoutines) {
    struct Nest : engine::Component {
        bool gate = false;
        std::vector<std::string> log;
        Routine Child() {
            log.push_back("child begins");
            co_await engine::WaitUntil([this] { return gate; });
            log.push_back("child ends");
        }
        Routine Parent() {
            log.push_back("parent begins");
            // The parent stays suspended here until Child has run to its end, so its next line
            // must follow "child ends".
            co_await Child();
            log.push_back("parent resumes");
        }
    };
    auto* n = GameObject::Create("n")->AddComponent<Nest>();
    n->StartCoroutine(n->Parent());
    eng.Step(5);
    EXPECT_EQ(n->log, (std::vector<std::string>{"parent begins", "child begins"}));
    n->gate = true;
    // Two steps leave room for the child to notice the gate in one frame and for the parent to
    // resume in the next.
    eng.Step(2);
    EXPECT_EQ(n->log,
              (std::vector<std::string>{"parent begins", "child begins", "child ends", "parent resumes"}));
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutine) {
    struct Thrower : engine::Component {
        int after = 0;
        Routine Boom() {
            // Waiting first makes the throw happen when the engine resumes the routine during a
            // step, not inside StartCoroutine.
            co_await engine::NextFrame();
            throw std::runtime_error("bad data");
        }
    };
    auto* t = GameObject::Create("t")->AddComponent<Thrower>();
    auto* l = GameObject::Create("l")->AddComponent<Looper>();
    t->StartCoroutine(t->Boom());
    eng.Step(3);
    // The one routine left is the Looper's: the throwing one is removed, and the exception must
    // not escape from Step.
    EXPECT_EQ(eng.Routines().ActiveCount(), 1u);
    EXPECT_GT(l->ticks, 0);
}

}  // namespace
}  // namespace enginetest
