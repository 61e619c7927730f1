/*
 * Checks how many fixed steps a run of frames produces at several time scales. Each case builds
 * its own engine, adds a counting system and a falling ball, sets the scale and steps the frames.
 * The result is then read three ways: from the counter, from the physics system and from the
 * ball's speed.
 */
#include "PhysicsTestSupport.h"
#include "engine/core/Time.h"

namespace enginetest {
namespace {

// Counts the fixed steps the engine hands to its systems.
class StepCounter : public engine::EngineSystem {
public:
    static constexpr engine::SystemPlace kPlace = engine::SystemPlace::Physics;

    void FixedStep(float dt) override {
        ++steps;
        lastDt = dt;
    }
    int steps = 0;
    float lastDt = 0.0f;
};

class PhysicsStepTiming : public EngineTest {};

TEST_F(PhysicsStepTiming, OneWorldStepPerFixedStepOfScaledTime) {
    struct Case {
        const char* label;
        float timeScale;
        int frames;  // of 1/60 s real time
        int steps;
    };
    const Case cases[] = {
        {"paused: no step at all", 0.0f, 120, 0},
        {"normal: 3 frames are 0.05 s, 2 steps", 1.0f, 3, 2},
        {"normal: 1 s is 50 steps", 1.0f, 60, 50},
        {"x8: 0.02 s of real time runs 8 steps' worth", 8.0f, 3, 20},
        {"x8: 1 s real is 400 steps", 8.0f, 60, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        engine::Engine local(engine::EngineSettings{.headless = true, .seed = 1, .seeded = true});
        auto* counter = local.AddSystem<StepCounter>();
        engine::Rigidbody* ball = Ball("ball", {0, 100, 0}, 0.11f, 0.45f, true);
        engine::Time::SetTimeScale(c.timeScale);
        // At scale 8, 3 frames give 3/60 * 8 = 0.4 s of scaled time, which is 20 steps of 0.02 s.
        local.Step(c.frames);
        EXPECT_EQ(counter->steps, c.steps);
        EXPECT_EQ(engine::PhysicsSystem::Get().StepCount(), c.steps);
        // With no step taken lastDt still holds its initial 0, so it is checked for running cases
        // alone.
        if (c.steps > 0) {
            EXPECT_FLOAT_EQ(counter->lastDt, 0.02f);
        }
        // The ball fell exactly as far as that many steps carry it, whatever the scale.
        EXPECT_NEAR(ball->velocity.y, -9.81f * 0.02f * c.steps, 1e-3f);
        if (c.steps == 0) {
            EXPECT_FLOAT_EQ(ball->position().y, 100.0f);
        }
    }
}

}  // namespace
}  // namespace enginetest
