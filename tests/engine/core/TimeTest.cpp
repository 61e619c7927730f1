/*
 * Checks the engine's clocks: scaled and real time, fixed steps, the cap on long frames and waits
 * inside routines. Small components record what they see while an engine is stepped at 60 frames a
 * second, and the tests compare the records with values worked out by hand. A component's Start
 * runs in the first step after it is made, so several tests spend one step on it before they
 * measure.
 */
#include <cmath>

#include "EngineTestSupport.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace enginetest {
namespace {

using engine::Engine;
using engine::Time;

// Records the real time at which each of its waits ends.
class Waiter : public engine::Component {
public:
    enum class Kind { Scaled, Realtime };
    Waiter(Kind kind, float seconds) : kind(kind), seconds(seconds) {}
    void Start() override { StartCoroutine(Wait()); }
    engine::Routine Wait() {
        if (kind == Kind::Scaled) {
            co_await engine::WaitForSeconds(seconds);
        } else {
            co_await engine::WaitForSecondsRealtime(seconds);
        }
        // Taken from the unscaled clock, so that waits made at different time scales can be
        // compared on one measure.
        resumedAtReal = Time::unscaledTime();
        resumed = true;
    }
    Kind kind;
    float seconds;
    bool resumed = false;
    float resumedAtReal = -1.0f;
};

class TimeTest : public EngineTest {};

struct WaitCase {
    const char* label;
    Waiter::Kind kind;
    float seconds;
    float timeScale;
    // When false, the wait must still be pending at the end of the run, and earliestReal is not
    // looked at.
    bool resumes;
    float earliestReal;  // the wait may not end before this much real time
};

TEST_F(TimeTest, WaitsFollowTheirClock) {
    // At x8 a frame of 1/60 s adds 8/60 s of scaled time, so 1 s needs 7.5 frames and ends on the
    // 8th, after 0.133 s real. That lies between 0.125 s and one frame more.
    const WaitCase cases[] = {
        {"1 s scaled at x8 ends after 0.125 s real", Waiter::Kind::Scaled, 1.0f, 8.0f, true, 0.125f},
        {"1 s scaled at x1", Waiter::Kind::Scaled, 1.0f, 1.0f, true, 1.0f},
        {"scaled wait at x0 never ends", Waiter::Kind::Scaled, 1.0f, 0.0f, false, 0.0f},
        {"real-time wait at x0 still ends", Waiter::Kind::Realtime, 1.0f, 0.0f, true, 1.0f},
        {"real-time wait ignores x8", Waiter::Kind::Realtime, 1.0f, 8.0f, true, 1.0f},
    };
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(c.label);
        Engine local(engine::EngineSettings{.headless = true, .seed = 1, .seeded = true});
        Time::SetTimeScale(c.timeScale);
        auto* w = engine::GameObject::Create("w")->AddComponent<Waiter>(c.kind, c.seconds);
        local.Step(1);  // Start runs: the wait begins at real time 1/60
        const float begun = Time::unscaledTime();
        // 180 frames are 3 s of real time, well past the 1 s a real-time wait needs, so a wait
        // still pending here is held by its scale of 0.
        local.Step(180);
        EXPECT_EQ(w->resumed, c.resumes);
        if (c.resumes) {
            const float waited = w->resumedAtReal - begun;
            EXPECT_GE(waited, c.earliestReal - 1e-5f);
            // A wait can end only on a frame, so up to one frame beyond the exact time is allowed,
            // plus a little for float rounding.
            EXPECT_LT(waited, c.earliestReal + 1.0f / 60.0f + 1e-5f) << "ended a frame late";
        }
    }
}

TEST_F(TimeTest, FixedStepsPerSecondFollowTheScale) {
    // Counts FixedUpdate calls over one second of real time (60 frames).
    struct Counter : engine::Component {
        int steps = 0;
        void FixedUpdate() override {
            ++steps;
            // The delta inside a fixed step is the step's own length, whatever the time scale.
            EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f);
        }
    };
    // A fixed step is 0.02 s. At x8 a frame adds 0.133 s, or 6.67 steps, so a frame runs 6 or 7 of
    // them and 60 frames run 400; the part of a step left over has to carry into the next frame.
    const struct {
        float scale;
        int steps;
        int maxPerFrame;
    } cases[] = {{0.0f, 0, 0}, {1.0f, 50, 1}, {8.0f, 400, 7}, {0.5f, 25, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        Engine local(engine::EngineSettings{.headless = true, .seed = 1, .seeded = true});
        auto* counter = engine::GameObject::Create("c")->AddComponent<Counter>();
        local.Step(1);  // Start
        counter->steps = 0;
        Time::SetTimeScale(c.scale);
        int most = 0;
        for (int f = 0; f < 60; ++f) {
            const int before = counter->steps;
            local.Step(1);
            most = std::max(most, counter->steps - before);
        }
        EXPECT_EQ(counter->steps, c.steps);
        EXPECT_EQ(most, c.maxPerFrame);
    }
}

TEST_F(TimeTest, ALongFrameIsCappedInScaledTime) {
    // The unscaled delta reports the whole stall, while scaled time moves by 0.333 s at most. That
    // holds 16 whole steps of 0.02 s, so a stall cannot set off the 100 steps that two seconds
    // would need.
    eng.Frame(engine::kTicksPerSecond * 2);  // a two-second stall
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 2.0f);
    EXPECT_NEAR(Time::deltaTime(), 0.333f, 1e-6f);
    EXPECT_EQ(eng.GetClock().fixedTime, 16 * engine::kFixedStepTicks);
}

TEST_F(TimeTest, RepeatedWaitsDoNotDrift) {
    // 0.1 s is not exact in binary; 300 waits in a row must still end on frame 1 + 300 * 6.
    struct Ticker : engine::Component {
        int count = 0;
        std::int64_t lastFrame = 0;
        void Start() override { StartCoroutine(Run()); }
        engine::Routine Run() {
            for (int i = 0; i < 300; ++i) {
                // As a float, 0.1 is slightly more than six frames of 1/60 s. A wait held to that
                // exact value would end on the seventh frame, and the count would fall short.
                co_await engine::WaitForSeconds(0.1f);
                ++count;
                lastFrame = Time::frameCount();
            }
        }
    };
    auto* t = engine::GameObject::Create("t")->AddComponent<Ticker>();
    eng.Step(1 + 300 * 6);
    EXPECT_EQ(t->count, 300);
    // The count alone would also accept waits that end early; the frame of the last one rules that
    // out.
    EXPECT_EQ(t->lastFrame, 1 + 300 * 6);
}

TEST_F(TimeTest, TimeReadsFixedTimeInsideFixedUpdate) {
    struct Probe : engine::Component {
        float fixedSeen = -1;
        void FixedUpdate() override { fixedSeen = Time::time(); }
    };
    auto* p = engine::GameObject::Create("p")->AddComponent<Probe>();
    eng.Step(3);  // 0.05 s of scaled time: two fixed steps
    // The second step stands at 2 * 0.02 s, while outside the fixed steps the same call gives the
    // frame's time, 3/60 s.
    EXPECT_FLOAT_EQ(p->fixedSeen, 0.04f);
    EXPECT_NEAR(Time::time(), 0.05f, 1e-6f);
}

}  // namespace
}  // namespace enginetest
