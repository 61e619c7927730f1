#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/PitchGeometry.h"
#include "game/penalty/BallScript.h"
#include "game/penalty/GoalKeeperController.h"
#include "game/penalty/PenaltyAnimators.h"
#include "game/penalty/PenaltyTemplates.h"

namespace game::test {
namespace {

// A keeper in goal and a ball on the spot of a penalty frame, with the goal and the ground.
class KeeperDive : public ::testing::Test {
protected:
    KeeperDive() {
        engine::Log::SetQuiet(true);
        engine::GameObject::Create("Ground")->AddComponent<engine::PlaneCollider>();
        frame = engine::GameObject::Create("Penalties");
        PenaltyTemplates::BuildGoal(frame->transform());
        engine::GameObject* body = engine::Instantiate(PenaltyTemplates::KeeperBody(), &frame->transform());
        keeper = body->GetComponent<GoalKeeperController>();
        keeper->FindMatchScript(nullptr);
    }
    ~KeeperDive() override { engine::Log::SetQuiet(false); }

    struct Flight {
        float closest = 1e9f;  // nearest the ball's centre came to a hand sphere's centre
        float closestAtZ = 0.0f;
        bool saved = false;
        bool goal = false;
    };

    // The keeper stands ready on `side`, reacts at the taker's cue and the foot meets the ball
    // 0.3 s later (the kick clip's two cues), with the ball aimed at (d, h).
    Flight Kick(int side, float d, float h, float power = 6.5f) {
        keeper->GoCenterPosition(false, false);
        keeper->SideSelect(side);
        const engine::Vector3 spot{0.0f, BallScript::kRadius, PitchGeometry::kPenaltySpotZ};
        engine::GameObject* object = engine::Instantiate(PenaltyTemplates::Ball(), spot,
                                                         engine::Quaternion(1, 0, 0, 0), &frame->transform());
        eng.Step(40);
        BallScript& ball = *object->GetComponent<BallScript>();
        ball.FindGk(keeper, 20.0f);
        ball.currentPower = power;
        ball.currentDir = d;
        ball.currentHeight = h;
        ball.WillBallGo();
        keeper->GkFlySave();
        eng.Step(18);
        ball.AddForce();
        Flight flight;
        for (int i = 0; i < 90 && !ball.resultSended; ++i) {
            eng.Step(1);
            const engine::Vector3 at = ball.transform().position();
            for (const engine::SphereCollider* hand : {keeper->leftHand.Get(), keeper->rightHand.Get()}) {
                const float gap = glm::length(hand->transform().position() - at);
                if (gap < flight.closest) {
                    flight.closest = gap;
                    flight.closestAtZ = at.z;
                }
            }
        }
        eng.Step(60);
        flight.saved = ball.keeperSaved;
        flight.goal = ball.isGoal;
        engine::Destroy(object);
        eng.Step(1);
        return flight;
    }

    engine::Engine eng{engine::EngineSettings{.headless = true, .seed = 3, .seeded = true}};
    engine::GameObject* frame = nullptr;
    GoalKeeperController* keeper = nullptr;
};

// Where the keeper's base layer is heading: the state it blends to, else the one it plays.
std::string Heading(const engine::Animator& anim) {
    return anim.IsInTransition(0) ? anim.GetNextAnimatorStateInfo(0).name
                                  : anim.GetCurrentAnimatorStateInfo(0).name;
}

TEST_F(KeeperDive, TheReactionBySideAndZone) {
    struct Step {
        float at;  // seconds after the cue
        const char* heading;
    };
    struct Case {
        int side, zone;
        std::array<int, 3> weights;  // prepared left hand, head, right hand
        bool follows;                // slides after the ball
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {0, 1, {1, 1, 0}, false, {{0.05f, "1"}}},
        {0, 2, {1, 1, 1}, false, {{0.05f, "2"}}},
        {0, 3, {0, 1, 1}, false, {{0.3f, "ready"}, {0.42f, "ssr"}, {0.52f, "jump"}}},
        {0, 4, {1, 1, 1}, false, {{0.05f, "4"}}},
        {0, 9, {0, 0, 0}, false, {{0.05f, "4"}}},
        {1, 5, {1, 1, 1}, true, {{0.05f, "midsave"}}},
        {1, 6, {1, 1, 1}, true, {{0.05f, "8"}}},
        {1, 11, {1, 1, 1}, true, {{0.2f, "ready"}, {0.27f, "jump"}}},
        {1, 12, {1, 1, 1}, true, {{0.05f, "midsaveM"}, {0.27f, "jump"}}},
        {1, 13, {1, 1, 1}, true, {{0.05f, "midsave"}}},
        {1, 14, {1, 1, 1}, true, {{0.05f, "midsaveM"}}},
        {1, 15, {0, 1, 1}, true, {{0.05f, "4"}}},
        {1, 16, {1, 1, 0}, true, {{0.05f, "8"}}},
        {1, 17, {1, 1, 1}, true, {{0.05f, "midsave"}, {0.27f, "jump"}}},
        {1, 2, {0, 0, 0}, false, {{0.35f, "ready"}, {0.42f, "missR"}}},
        {1, 9, {0, 0, 0}, false, {{0.35f, "ready"}, {0.42f, "missL"}}},
        {2, 7, {1, 1, 0}, false, {{0.3f, "ready"}, {0.42f, "ssl"}, {0.52f, "jump"}}},
        {2, 8, {1, 1, 1}, false, {{0.05f, "8"}}},
        {2, 9, {0, 1, 1}, false, {{0.05f, "9"}}},
        {2, 10, {1, 1, 1}, false, {{0.05f, "10"}}},
        {2, 3, {0, 0, 0}, false, {{0.05f, "8"}}},
        // Off target: he only looks, wherever he stands.
        {0, 0, {0, 0, 0}, false, {{0.6f, "ready"}}},
        {2, 0, {0, 0, 0}, false, {{0.6f, "ready"}}},
    };
    engine::GameObject* ball = engine::GameObject::Create("BallStandIn", &frame->transform());
    ball->transform().SetLocalPosition({0.0f, BallScript::kRadius, -5.0f});
    for (const Case& c : cases) {
        SCOPED_TRACE("side " + std::to_string(c.side) + ", zone " + std::to_string(c.zone));
        keeper->GoCenterPosition(false, false);
        keeper->SideSelect(c.side);
        keeper->FindBall(ball);
        keeper->preArmsWeightNum = {0, 0, 0};
        eng.Step(40);
        ASSERT_EQ(Heading(*keeper->anim), "ready");
        keeper->BallGoingTo(c.zone);
        keeper->GkFlySave();
        EXPECT_EQ(keeper->preArmsWeightNum, c.weights);
        EXPECT_EQ(keeper->shootFollow, c.follows);
        float elapsed = 0.0f;
        for (const Step& step : c.steps) {
            const int frames = static_cast<int>(std::lround((step.at - elapsed) * 60.0f));
            eng.Step(frames);
            elapsed += static_cast<float>(frames) / 60.0f;
            EXPECT_EQ(Heading(*keeper->anim), step.heading) << "at " << step.at << " s";
        }
        keeper->shootFollow = false;
        eng.Step(60);
    }
}

TEST_F(KeeperDive, TheClosingAnimationPlaysOncePerKickAndFadesOutJustBeforeItEnds) {
    for (const bool goal : {true, false}) {
        SCOPED_TRACE(goal ? "after a goal" : "after a save");
        keeper->GoCenterPosition(false, false);
        eng.Step(30);
        keeper->ShootFinalization(goal);
        eng.Step(30);
        keeper->ShootFinalization(!goal);  // the other path's call changes nothing
        eng.Step(1);
        engine::Animator& anim = *keeper->anim;
        EXPECT_EQ(anim.GetLayerWeight(1), 1.0f);
        EXPECT_EQ(Heading(anim), "idle");
        const std::string closing = anim.IsInTransition(1) ? anim.GetNextAnimatorStateInfo(1).name
                                                           : anim.GetCurrentAnimatorStateInfo(1).name;
        EXPECT_EQ(closing, goal ? "Sad" : "Happy");
        // The hook hands over 0.2 s before the state's end.
        eng.Step(static_cast<int>(60 * (PenaltyAnimators::kClosingSeconds - 0.2f)) - 40);
        EXPECT_EQ(anim.GetLayerWeight(1), 1.0f);
        eng.Step(20);
        EXPECT_EQ(anim.GetLayerWeight(1), 0.0f);
    }
}

TEST_F(KeeperDive, EachDiveStopsABallInTheMiddleOfItsZone) {
    struct Case {
        int side;
        float d, h;
        int zone;
    };
    const Case cases[] = {
        {0, -2.3f, 1.8f, 1},  {0, -2.3f, 0.5f, 2},  {0, -1.32f, 0.8f, 4},  {2, 1.32f, 0.8f, 8},
        {2, 2.3f, 1.8f, 9},   {2, 2.3f, 0.5f, 10},  {1, 0.0f, 1.5f, 5},    {1, 0.0f, 0.5f, 6},
        {1, 0.0f, 1.95f, 11}, {1, 0.8f, 1.95f, 12}, {1, -0.8f, 1.5f, 13},  {1, 0.8f, 1.5f, 14},
        {1, -0.8f, 0.7f, 15}, {1, 0.8f, 0.7f, 16},  {1, -0.8f, 1.95f, 17},
    };
    const float touch = BallScript::kRadius + PenaltyTemplates::kKeeperReach + 0.02f;
    for (const Case& c : cases) {
        ASSERT_EQ(BallScript::Zone(c.d, c.h), c.zone);
        const Flight flight = Kick(c.side, c.d, c.h);
        EXPECT_TRUE(flight.saved) << "zone " << c.zone;
        EXPECT_FALSE(flight.goal) << "zone " << c.zone;
        // A hand meets it in front of the line, not the body after it passed him.
        EXPECT_LT(flight.closest, touch) << "zone " << c.zone;
        EXPECT_LT(flight.closestAtZ, PitchGeometry::kFrameGoalLineZ) << "zone " << c.zone;
    }
}

TEST_F(KeeperDive, TheWrongSideOrTheMiddleIsBeatenInTheCorners) {
    struct Case {
        int side;
        float d, h;
    };
    // Diving the other way, and standing in the middle (a late miss animation only).
    for (const Case& c :
         {Case{2, -2.3f, 0.5f}, Case{0, 2.3f, 1.8f}, Case{1, -2.3f, 0.5f}, Case{1, 2.3f, 1.8f}}) {
        const Flight flight = Kick(c.side, c.d, c.h);
        EXPECT_TRUE(flight.goal) << "side " << c.side << " aim " << c.d << ", " << c.h;
        EXPECT_FALSE(flight.saved) << "side " << c.side << " aim " << c.d << ", " << c.h;
    }
}

// Keeping goal against the player, the computer picks its side at random: over 1,000 kicks each
// of the three comes up about a third of the time, and the player's own keeper is never redrawn.
TEST_F(KeeperDive, TheComputerKeeperPicksEachSideAboutAThirdOfTheTime) {
    std::array<int, 3> sides{};
    for (int kick = 0; kick < 1000; ++kick) {
        keeper->currentSide = -1;
        keeper->GoCenterPosition(false, true);
        ASSERT_GE(keeper->currentSide, 0);
        ASSERT_LE(keeper->currentSide, 2);
        ++sides[static_cast<size_t>(keeper->currentSide)];
    }
    for (int count : sides) EXPECT_NEAR(count / 1000.0, 1.0 / 3.0, 0.05) << count;
    keeper->currentSide = 2;
    keeper->GoCenterPosition(false, false);
    EXPECT_EQ(keeper->currentSide, 2);
}

}  // namespace
}  // namespace game::test
