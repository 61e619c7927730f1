#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/PitchGeometry.h"
#include "game/penalty/AimFrame.h"
#include "game/penalty/BallScript.h"
#include "game/penalty/PenaltyTemplates.h"
#include "tests/game/core/HeardSounds.h"

namespace game::test {
namespace {

TEST(BallZones, TheSeventeenZonesAndOffTarget) {
    struct Case {
        float d, h;
        int zone;
    };
    const Case cases[] = {
        {-2.0f, 1.5f, 1},
        {-2.0f, 1.4f, 2},
        {-1.3f, 1.5f, 3},
        {-1.45f, 1.0f, 4},
        {1.3f, 1.5f, 7},
        {1.45f, 1.0f, 8},
        {1.46f, 1.41f, 9},
        {3.0f, 0.2f, 10},
        {0.0f, 1.5f, 5},
        {0.3f, 1.0f, 6},
        {0.45f, 1.8f, 11},
        {1.2f, 2.0f, 12},
        {-0.5f, 1.25f, 13},
        {1.0f, 1.75f, 14},
        {-1.2f, 1.2f, 15},
        {0.46f, 0.0f, 16},
        {-0.46f, 1.76f, 17},
        // Off target whatever the band: wide beyond 4.2 or higher than 2.1.
        {4.3f, 1.0f, 0},
        {-4.3f, 0.1f, 0},
        {0.0f, 2.2f, 0},
        {4.2f, 2.1f, 9},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BallScript::Zone(c.d, c.h), c.zone) << "d " << c.d << " h " << c.h;
    }
}

TEST(BallAim, LowAimsAreLiftedAndOnlyAStrongerKickLiftsMore) {
    struct Case {
        float power, yDir, height;
    };
    const Case cases[] = {
        {6.5f, 0.8f, 1.3f},     {6.5f, 1.2f, 1.2f}, {7.6f, 0.0f, 0.5f},
        {6.5f, 0.999f, 1.499f}, {6.5f, 1.0f, 1.0f}, {9.0f, 1.5f, 3.5f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(BallScript::PlayerAimHeight(c.power, c.yDir), c.height, 1e-5f)
            << "power " << c.power << " yDir " << c.yDir;
    }
}

TEST(BallError, ShrinksWithSkillAndTakesBothSigns) {
    engine::Engine eng(engine::EngineSettings{.headless = true, .seed = 1, .seeded = true});
    struct Case {
        float skill, maxError;
    };
    for (const Case c : {Case{0.0f, 1.0f}, Case{10.0f, 0.5f}, Case{20.0f, 0.0f}}) {
        float low = 0.0f, high = 0.0f;
        for (int i = 0; i < 4000; ++i) {
            const float e = BallScript::DrawError(c.skill / 20.0f);
            low = std::min(low, e);
            high = std::max(high, e);
        }
        EXPECT_LE(high, c.maxError) << "skill " << c.skill;
        EXPECT_GE(low, -c.maxError) << "skill " << c.skill;
        // The draws use the whole range on both sides.
        if (c.maxError > 0.0f) {
            EXPECT_GT(high, c.maxError * 0.97f) << "skill " << c.skill;
            EXPECT_LT(low, -c.maxError * 0.97f) << "skill " << c.skill;
        }
    }
}

// A ball on the spot of a penalty frame at the origin, with ground, goal and net but no keeper.
class BallFlight : public ::testing::Test {
protected:
    BallFlight() {
        engine::Log::SetQuiet(true);
        engine::GameObject::Create("Ground")->AddComponent<engine::PlaneCollider>();
        frame = engine::GameObject::Create("Penalties");
        PenaltyTemplates::BuildGoal(frame->transform());
    }
    ~BallFlight() override { engine::Log::SetQuiet(false); }

    BallScript& Spawn() {
        const engine::Vector3 spot{0.0f, BallScript::kRadius, PitchGeometry::kPenaltySpotZ};
        engine::GameObject* ball = engine::Instantiate(PenaltyTemplates::Ball(), spot,
                                                       engine::Quaternion(1, 0, 0, 0), &frame->transform());
        eng.Step(1);
        return *ball->GetComponent<BallScript>();
    }
    // A skill-20 taker's kick at the aim point, through to foot contact.
    BallScript& Kick(float power, float x, float y) {
        BallScript& ball = Spawn();
        ball.FindGk(nullptr, 20.0f);
        ball.Shoot(power, x, y);
        ball.AddForce();
        return ball;
    }
    // No aim reaches some points of the frame (the inside of a post, say); a ball deflected there
    // (off the keeper) is launched by hand to cross the line at `at`.
    BallScript& Launch(const engine::Vector2& at) {
        BallScript& ball = Spawn();
        ball.FindGk(nullptr, 20.0f);
        ball.shooted = true;
        engine::Rigidbody& rigid = *ball.ballRigid;
        rigid.isKinematic = false;
        const engine::Vector3 launch =
            BallScript::LaunchVelocity(ball.FramePosition(), at, 12.0f, rigid.drag);
        rigid.AddRelativeForce(launch * rigid.mass, engine::ForceMode::Impulse);
        return ball;
    }

    engine::Engine eng{engine::EngineSettings{.headless = true, .seed = 5, .seeded = true}};
    engine::GameObject* frame = nullptr;
};

TEST_F(BallFlight, ASkill20ShotAtMiddlePowerCrossesTheLineAtItsAim) {
    const float middlePower = (5.5f + 7.6f) / 2.0f;
    for (const float x : {-3.0f, -1.5f, 0.0f, 0.8f, 2.2f, 3.0f}) {
        for (const float y : {0.0f, 0.4f, 0.9f, 1.0f, 1.5f, 2.0f}) {
            BallScript& ball = Kick(middlePower, x, y);
            eng.Step(90);
            // Where the finger was let go, a low aim lifted by the taker.
            const engine::Vector2 units = AimFrame::ToUnits({x, y});
            const engine::Vector2 aim =
                AimFrame::ToMetres(units.x, BallScript::PlayerAimHeight(middlePower, units.y));
            if (y >= 1.0f) {
                EXPECT_NEAR(aim.y, y, 0.01f);
            }
            ASSERT_TRUE(ball.crossedGoalLine) << "aim " << x << ", " << y;
            EXPECT_NEAR(ball.crossPoint.x, x, 0.03f) << "aim " << x << ", " << y;
            EXPECT_NEAR(ball.crossPoint.y, aim.y, 0.03f) << "aim " << x << ", " << y;
            EXPECT_TRUE(ball.isGoal) << "aim " << x << ", " << y;
            engine::Destroy(&ball.gameObject());
            eng.Step(1);
        }
    }
}

// The zone table and the goal agree: an aim the table calls on target goes in without touching the
// woodwork, and one it calls off target never crosses inside the frame, at any power a kick has.
TEST_F(BallFlight, TheTableAndTheFrameAgreeOverSeededAims) {
    struct Aim {
        float d, h, power;
    };
    std::vector<Aim> aims = {
        {4.2f, 2.1f, 5.5f},  {-4.2f, 2.1f, 7.6f}, {4.21f, 1.0f, 6.5f},  {-4.21f, 0.2f, 5.5f},
        {0.0f, 2.11f, 7.6f}, {0.0f, -0.8f, 5.5f}, {-4.2f, -0.3f, 7.6f}, {4.3f, 2.2f, 6.5f},
    };
    for (int i = 0; i < 300; ++i) {
        aims.push_back({engine::Random::Range(-5.5f, 5.5f), engine::Random::Range(-0.8f, 3.2f),
                        engine::Random::Range(5.5f, 7.6f)});
    }
    for (const Aim& aim : aims) {
        BallScript& ball = Spawn();
        ball.FindGk(nullptr, 20.0f);
        ball.currentPower = aim.power;
        ball.currentDir = aim.d;
        ball.currentHeight = aim.h;
        ball.WillBallGo();
        ball.AddForce();
        for (int i = 0; i < 150 && !ball.resultSended; ++i) eng.Step(1);
        const bool onTarget = ball.goingSide != 0;
        const bool inside = ball.crossedGoalLine && std::fabs(ball.crossPoint.x) < PitchGeometry::kPostX &&
                            ball.crossPoint.y < PitchGeometry::kBarHeight;
        SCOPED_TRACE(::testing::Message() << "aim " << aim.d << ", " << aim.h << " power " << aim.power
                                          << " crossed " << ball.crossPoint.x << ", " << ball.crossPoint.y);
        EXPECT_EQ(inside, onTarget);
        EXPECT_EQ(ball.isGoal, onTarget);
        if (onTarget) {
            EXPECT_FALSE(ball.postSaved);
        }
        engine::Destroy(&ball.gameObject());
        eng.Step(1);
    }
}

TEST_F(BallFlight, AGoalIsReportedOnceAndAShotWideIsAMissAboutASecondLater) {
    BallScript& goal = Kick(6.5f, 1.0f, 1.0f);
    eng.Step(120);
    EXPECT_TRUE(goal.isGoal);
    EXPECT_TRUE(goal.resultSended);
    EXPECT_FALSE(goal.postSaved);

    BallScript& wide = Kick(6.5f, 4.6f, 1.0f);
    EXPECT_EQ(wide.goingSide, 0);
    int frames = 0;
    while (!wide.resultSended && frames < 300) {
        eng.Step(1);
        ++frames;
    }
    EXPECT_FALSE(wide.isGoal);
    // It passes z -2.5 within a few frames; the report follows about a second later.
    EXPECT_GE(frames, 55);
    EXPECT_LE(frames, 75);
}

TEST_F(BallFlight, APostThenInIsAGoal) {
    // Glancing off the inside of the right post.
    BallScript& ball = Launch({PitchGeometry::kPostX - 0.08f, 1.0f});
    eng.Step(150);
    EXPECT_TRUE(ball.postSaved);
    EXPECT_TRUE(ball.isGoal);
    EXPECT_TRUE(ball.resultSended);
}

// The goal answers the ball: the net rustles for a goal, the woodwork rings for a hit on it.
TEST_F(BallFlight, TheNetSoundsForAGoalAndTheWoodworkForAHit) {
    struct Case {
        const char* name;
        std::function<BallScript&()> shot;
        bool net, post;
    };
    const float postCentre = PitchGeometry::kPostX + PitchGeometry::kPostRadius;
    const Case cases[] = {
        {"in", [this]() -> BallScript& { return Kick(6.5f, 1.0f, 1.0f); }, true, false},
        {"wide", [this]() -> BallScript& { return Kick(6.5f, 4.6f, 1.0f); }, false, false},
        {"on to the post",
         [&]() -> BallScript& {
             return Launch({postCentre, 1.0f});
         },
         false, true},
        {"off the post and in",
         [this]() -> BallScript& {
             return Launch({PitchGeometry::kPostX - 0.08f, 1.0f});
         },
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeardSounds sounds;
        BallScript& ball = c.shot();
        sounds.Step(eng, 150);
        EXPECT_EQ(ball.isGoal, c.net);
        EXPECT_EQ(sounds.Heard("net"), c.net);
        EXPECT_EQ(sounds.Heard("post"), c.post);
        engine::Destroy(&ball.gameObject());
        sounds.Step(eng, 150);  // the last one's sounds die away
    }
}

}  // namespace
}  // namespace game::test
