/*
 * Steps particle systems and trails through frames of simulated time and checks what is left
 * alive. Nothing is drawn: the engine is headless and seeded, and the tests read particle and
 * point counts straight from the components. Frames count as a sixtieth of a second, so Step(30)
 * is half a second. The time scale is global and has to be put back to one by each test that stops
 * it.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace rendertest {
namespace {

using engine::Vector3;

// Quiet logging is a global switch, so the destructor turns it off again for the tests that
// follow.
class RenderEffectsTest : public ::testing::Test {
protected:
    RenderEffectsTest() { engine::Log::SetQuiet(true); }
    ~RenderEffectsTest() override { engine::Log::SetQuiet(false); }
    engine::Engine eng{engine::EngineSettings{.headless = true, .seed = 3, .seeded = true}};
};

TEST_F(RenderEffectsTest, BurstParticlesFallAndDieAfterTheirLifetime) {
    auto* go = engine::GameObject::Create("Turf");
    go->transform().SetPosition(Vector3(0, 1, 0));
    auto* burst = go->AddComponent<engine::ParticleSystem>();
    burst->shape = engine::ParticleShape::Hemisphere;
    burst->startLifetime = {0.5f, 1.0f};
    burst->maxParticles = 50;
    burst->Emit(80);
    EXPECT_EQ(burst->particleCount(), 50);                                   // capped
    for (const auto& p : burst->Particles()) EXPECT_GE(p.velocity.y, 0.0f);  // hemisphere: up and out
    eng.Step(30);                                                            // half a second
    for (const auto& p : burst->Particles()) EXPECT_LT(p.velocity.y, 5.0f);
    // 61 frames in all, just over the longest lifetime of one second.
    eng.Step(31);
    EXPECT_EQ(burst->particleCount(), 0);
    EXPECT_FALSE(burst->IsAlive());
}

TEST_F(RenderEffectsTest, EmissionFollowsRateAndDurationAndPausesWithTimeScale) {
    auto* emitter = engine::GameObject::Create("Confetti")->AddComponent<engine::ParticleSystem>();
    emitter->emissionRate = 60.0f;
    emitter->duration = 1.0f;
    // Longer than the whole test, so no particle dies and the count equals the number emitted.
    emitter->startLifetime = {10.0f, 10.0f};
    emitter->Play();
    eng.Step(30);
    EXPECT_NEAR(emitter->particleCount(), 30, 1);
    engine::Time::SetTimeScale(0.0f);
    // These frames run with no game time passing, so they must neither emit nor use up the
    // duration.
    eng.Step(30);
    EXPECT_NEAR(emitter->particleCount(), 30, 1);
    engine::Time::SetTimeScale(1.0f);
    // Half of the one-second duration is left. The first 30 frames bring the total to 60, and the
    // other 30 must add nothing.
    eng.Step(60);
    EXPECT_NEAR(emitter->particleCount(), 60, 1);  // duration over: no more
    EXPECT_FALSE(emitter->isPlaying());
}

TEST_F(RenderEffectsTest, TrailFollowsItsObjectAndForgetsOldPoints) {
    auto* go = engine::GameObject::Create("Ball");
    auto* trail = go->AddComponent<engine::TrailRenderer>();
    trail->time = 0.25f;
    trail->minVertexDistance = 0.1f;
    for (int i = 0; i < 10; ++i) {
        // Each move of one unit is well over minVertexDistance, so every frame leaves a point.
        go->transform().SetPosition(Vector3(static_cast<float>(i), 0, 0));
        eng.Step(1);
    }
    // A quarter second at 60 fps keeps about 15 frames; all ten are younger.
    EXPECT_EQ(trail->positionCount(), 10);
    EXPECT_EQ(trail->Points().back().position, Vector3(9, 0, 0));
    // 20 frames are 0.33 s, longer than the 0.25 s a point lives; one point may remain where the
    // object stands.
    eng.Step(20);  // standing still: nothing new, old points expire
    EXPECT_LE(trail->positionCount(), 1);
}

TEST_F(RenderEffectsTest, UnscaledTrailStillFadesWhileTheGameIsPaused) {
    auto* trail = engine::GameObject::Create("Finger")->AddComponent<engine::TrailRenderer>();
    // Keeps the object's own position out of the trail, so the two points added by hand are the
    // only ones.
    trail->followTransform = false;
    trail->time = 0.5f;
    trail->AddPosition(Vector3(0, 0, 0));
    trail->AddPosition(Vector3(100, 0, 0));
    engine::Time::SetTimeScale(0.0f);
    eng.Step(10);
    EXPECT_EQ(trail->positionCount(), 2);  // scaled time stands still
    trail->unscaledTime = true;
    // 40 frames are 0.67 s of real time, past the 0.5 s the points live, though the game is still
    // stopped.
    eng.Step(40);
    EXPECT_EQ(trail->positionCount(), 0);
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace rendertest
