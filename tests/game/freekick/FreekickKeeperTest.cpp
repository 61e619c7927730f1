/*
 * Checks how the free-kick keeper is rated, where he stands, how he reads an aim and whether his
 * dive meets the ball. The first two tests feed plain numbers to his static formulas. Apart from
 * the role switch, the later ones use Face to make a keeper and a ball that know each other. A
 * kick then passes through FreekickShooted, which stores the aim, FindBallGoingNumber, which turns
 * it into a zone, and MoveTrigStarted, which sets the dive target. Some tests make these calls by
 * hand without running a frame; others step the engine and let the keeper make his own decisions.
 */
#include <gtest/gtest.h>

#include <vector>

#include "DefenceFixture.h"
#include "engine/animation/Animator.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "game/freekick/FreekickBall.h"
#include "game/freekick/FreekickKeeper.h"
#include "game/freekick/FreekickRoles.h"
#include "game/penalty/GoalKeeperController.h"

namespace game::test {
namespace {

using engine::Vector3;

// The rows lie on straight lines. Each point of reach adds 0.075 to a corner limit of 1.25, so
// reach 10 gives 2.0; each point of reflexes adds 0.15 to a speed of 0.55, so 10 gives 2.05. Ten
// more points of both raise the rating by 11.25.
TEST(KeeperSkills, ReachAndReflexesGiveCornerLimitSpeedAndRating) {
    struct Case {
        float reach, reflexes, corner, speed, overall;
    };
    const Case cases[] = {
        {10.0f, 10.0f, 2.0f, 2.05f, 77.75f},
        {0.0f, 0.0f, 1.25f, 0.55f, 66.5f},
        {20.0f, 20.0f, 2.75f, 3.55f, 89.0f},
    };
    for (const Case& c : cases) {
        const float corner = FreekickKeeper::CornerSaveLimit(c.reach);
        const float speed = FreekickKeeper::MoveSpeed(c.reflexes);
        EXPECT_NEAR(corner, c.corner, 1e-5f) << c.reach;
        EXPECT_NEAR(speed, c.speed, 1e-5f) << c.reflexes;
        // The rating is computed from the two derived values, not from the raw skills. Its
        // tolerance is wider because neighbouring floats near 77 already lie about 0.000008 apart.
        EXPECT_NEAR(FreekickKeeper::Overall(corner, speed), c.overall, 1e-4f) << c.reach << " " << c.reflexes;
    }
}

// The rows pin both thresholds. A ball at x -0.1 sends him to the positive side while -0.09 does
// not, and a ball at z -15 counts as long (2.0 off centre) while -14.9 is short (1.5). Without a
// wall he stands at 0 wherever the ball is.
TEST(KeeperPlacing, HeCoversTheSideAwayFromTheBallWiderForLongKicks) {
    struct Case {
        float ballX, ballZ;
        bool wall;
        float x;
    };
    const Case cases[] = {
        {0.0f, -20.0f, true, -2.0f}, {-3.0f, -20.0f, true, 2.0f},   {0.0f, -12.0f, true, -1.5f},
        {-3.0f, -12.0f, true, 1.5f}, {0.0f, -15.0f, true, -2.0f},   {0.0f, -14.9f, true, -1.5f},
        {-0.1f, -20.0f, true, 2.0f}, {-0.09f, -20.0f, true, -2.0f}, {3.0f, -20.0f, false, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(FreekickKeeper::StartX(c.ballX, c.ballZ, c.wall), c.x)
            << "ball " << c.ballX << ", " << c.ballZ << (c.wall ? " with" : " without") << " a wall";
    }
}

// Both pointers are plain and belong to the engine's objects. After a test destroys them they must
// not be used until Face has set them again.
class KeeperTest : public DefenceFixture {
protected:
    // The keeper faces a ball at the given spot; without a director there is no wall: he stands mid-goal.
    void Face(const Vector3& spot, float power = 12.0f) {
        // FindBall gives the keeper his ball and places him; the last line gives the ball its
        // keeper, so each can reach the other during a shot.
        keeper = Keeper();
        ball = Ball(spot);
        keeper->FindBall(&ball->gameObject(), power);
        ball->freekickKeeper = keeper;
    }
    FreekickKeeper* keeper = nullptr;
    FreekickBall* ball = nullptr;
};

// The penalty role is switched off but not removed, and it still holds the hand colliders, which
// is why their radius is read through it. The rating of 77.75 is the one that reach 10 and
// reflexes 10 give.
TEST_F(KeeperTest, SwitchingInGivesTheFreekickKeeperHisSkillsAnimationsAndWideHands) {
    engine::GameObject* object = engine::Instantiate(PenaltyTemplates::KeeperBody(), &frame->transform());
    auto* penalty = object->GetComponent<GoalKeeperController>();
    ShooterController& footballer = *object->GetComponent<ShooterController>();
    FreekickKeeper* fk = FreekickRoles::ActivateKeeperMode(footballer);
    ASSERT_NE(fk, nullptr);
    EXPECT_FALSE(penalty->enabled());
    EXPECT_TRUE(fk->enabled());
    EXPECT_FLOAT_EQ(fk->keeperOveral, 77.75f);
    EXPECT_FLOAT_EQ(penalty->leftHand->radius, 0.2f);
    EXPECT_FLOAT_EQ(penalty->rightHand->radius, 0.2f);
    EXPECT_FALSE(fk->animator->applyRootMotion);
    EXPECT_EQ(fk->animator->runtimeAnimatorController().get(), fk->freekickerController.get());
    EXPECT_EQ(FreekickRoles::ActivateKeeperMode(footballer), fk) << "a second switch reuses the role";
}

// The director is asked only whether there is a wall; a dormant one answers.
TEST_F(KeeperTest, FindBallPlacesHimOnTheGoalLineByTheDirectorsWall) {
    engine::GameObject* directorObject = engine::GameObject::Create("Director");
    directorObject->SetActive(false);
    auto* director = directorObject->AddComponent<FreekickPlayManager>();
    // The wall flag set in the loop reaches the keeper only through this static pointer, so the
    // cases mean nothing unless it points here.
    ASSERT_EQ(FreekickPlayManager::freekickPlayManager, director);
    struct Case {
        bool wall;
        Vector3 spot;
        float x;
    };
    for (const Case c : {Case{true, {1.0f, 0.15f, -20.0f}, -2.0f}, Case{true, {-4.0f, 0.15f, -12.0f}, 1.5f},
                         Case{false, {-4.0f, 0.15f, -20.0f}, 0.0f}}) {
        director->isThereWall = c.wall;
        Face(c.spot);
        const Vector3 at = keeper->FramePosition();
        EXPECT_NEAR(at.x, c.x, 1e-4f) << c.spot.x << ", " << c.spot.z;
        EXPECT_NEAR(at.z, FreekickKeeper::kGoalZ, 1e-4f);
        EXPECT_EQ(keeper->targetPos, at) << "he holds his place until the kick";
        // A dot product above 0.95 allows about 18 degrees between his forward direction and the
        // line to the ball, which leaves room for the ball's height.
        EXPECT_GT(glm::dot(keeper->transform().forward(), glm::normalize(c.spot - at)), 0.95f)
            << "he faces the ball";
        // The old pair is destroyed and a frame is run before the next Face, so no earlier keeper
        // or ball lingers in the scene.
        engine::Destroy(&keeper->gameObject());
        engine::Destroy(&ball->gameObject());
        eng.Step(1);
    }
    engine::Destroy(directorObject);
    eng.Step(1);
}

// No director exists, so he stands at x 0 and the aim's x is also its distance from him. The tens
// digit gives the side, 1 for positive x and 2 for negative; the units give height and distance.
// An aim at 2.5, 0.3 is to the positive side, far and low, hence 14.
TEST_F(KeeperTest, SaveZonesFromTheAimedPoint) {
    Face({0.0f, 0.15f, -20.0f});
    struct Case {
        float x, y;
        int zone;
    };
    // Margins: side beyond 0.6 m, far corner beyond 1.4 m; high above 1.5 m, low below 0.6 m.
    const Case cases[] = {
        {0.0f, 1.0f, 0},   {0.5f, 1.6f, 1},   {-0.5f, 0.5f, 2},  {1.0f, 1.0f, 10},  {1.0f, 2.0f, 11},
        {1.0f, 0.3f, 12},  {2.5f, 2.0f, 13},  {2.5f, 0.3f, 14},  {2.5f, 1.0f, 15},  {-1.0f, 1.0f, 20},
        {-1.0f, 2.0f, 21}, {-1.0f, 0.3f, 22}, {-2.5f, 2.0f, 23}, {-2.5f, 0.3f, 24}, {-2.5f, 1.0f, 25},
    };
    for (const Case& c : cases) {
        // One keeper serves all the rows, so the flags are cleared each time; otherwise moreRight
        // from the 2.5 rows could still be set in the -1.0 rows.
        keeper->moreLeft = keeper->moreRight = false;
        EXPECT_EQ(keeper->FindBallGoingNumber({c.x, c.y, 5.0f}), c.zone) << c.x << ", " << c.y;
        EXPECT_EQ(keeper->moreRight, c.zone == 13 || c.zone == 14 || c.zone == 15);
        EXPECT_EQ(keeper->moreLeft, c.zone >= 23);
    }
}

TEST_F(KeeperTest, TheDiveGoesToTheAimClampedToHisReach) {
    struct Case {
        float x, y, diveX;
        int zone;
    };
    // Reach 10 gives a corner limit of 2.
    const Case cases[] = {
        {3.0f, 1.0f, 2.0f, 15},
        {-1.2f, 1.0f, -1.2f, 20},
        {-3.5f, 0.3f, -2.0f, 24},
        {1.3f, 2.0f, 1.3f, 11},
    };
    for (const Case& c : cases) {
        // Each row gets a new keeper, so no target or extra waiting time carries over. No frame is
        // run, so the results come from these calls alone.
        Face({0.0f, 0.15f, -20.0f});
        keeper->FreekickShooted({c.x, c.y, 5.0f});
        const int zone = keeper->FindBallGoingNumber(keeper->ballGoingPos);
        EXPECT_EQ(zone, c.zone) << c.x;
        keeper->MoveTrigStarted(zone);
        EXPECT_FLOAT_EQ(keeper->targetPos.x, c.diveX) << c.x;
        EXPECT_FLOAT_EQ(keeper->lateFinalizeTimeAddValue, 1.0f) << "every dive beyond zone 3 waits longer";
    }
}

TEST_F(KeeperTest, ACentralShotMakesHimQuickAtOnce) {
    Face({0.0f, 0.15f, -20.0f});
    keeper->FreekickShooted({0.3f, 1.0f, 5.0f});
    // The speed is read before and after the zone is found, since finding zone 0 is what changes
    // it. FindBallGoingNumber is therefore more than a query: it also sets his target and an
    // animation layer.
    EXPECT_FLOAT_EQ(keeper->moveSpeed, 2.05f);
    EXPECT_EQ(keeper->FindBallGoingNumber(keeper->ballGoingPos), 0);
    EXPECT_FLOAT_EQ(keeper->moveSpeed, FreekickKeeper::kCentralMoveSpeed);
    EXPECT_FLOAT_EQ(keeper->targetPos.x, 0.3f);
    EXPECT_FLOAT_EQ(keeper->animator->GetLayerWeight(1), 1.0f);
}

// The ball stays on the spot: only the reaction to the aim plays.
TEST_F(KeeperTest, ASideStepOnlyForAnAimMoreThanOneAndAHalfMetresAway) {
    struct Case {
        float x;
        bool step;
        float stepX;
    };
    // The limit itself does not count: -1.5 brings no step, -1.6 does. A step goes to 2.0 on that
    // side, beyond the 1.6 aimed at, and without one his target stays at his starting place.
    for (const Case c : {Case{1.4f, false, 0.0f}, Case{-1.5f, false, 0.0f}, Case{1.6f, true, 2.0f},
                         Case{-1.6f, true, -2.0f}}) {
        Face({0.0f, 0.15f, -20.0f});
        keeper->FreekickShooted({c.x, 1.0f, 5.0f});
        ASSERT_TRUE(StepUntil([&] { return keeper->isFirstReactionDone; }, 1.0f));
        EXPECT_EQ(keeper->isOnSideStep, c.step) << c.x;
        EXPECT_FLOAT_EQ(keeper->targetPos.x, c.stepX) << c.x;
        EXPECT_FALSE(keeper->ballGoingNumberFinded) << "the zone comes a moment later";
        // Twelve frames, a fifth of a second at 60 a second, are enough for the zone to be found
        // after the first reaction.
        eng.Step(12);
        EXPECT_TRUE(keeper->ballGoingNumberFinded);
        if (c.step) {
            // The step's state hook hands the legs back when the step is over.
            EXPECT_FLOAT_EQ(keeper->animator->GetLayerWeight(2), 1.0f);
            ASSERT_TRUE(StepUntil([&] { return !keeper->isOnSideStep; }, 2.0f)) << c.x;
            EXPECT_FLOAT_EQ(keeper->animator->GetLayerWeight(2), 0.0f);
        }
        engine::Destroy(&keeper->gameObject());
        engine::Destroy(&ball->gameObject());
        eng.Step(1);
    }
}

// Real shots at the real keeper body: the dive must meet the ones within his reach, and only once.
TEST_F(KeeperTest, HeSavesShotsNearHimOnceAndTheCornersBeatHim) {
    struct Case {
        Vector3 target;
        bool saved;
    };
    const Case cases[] = {
        {{0.2f, 1.2f, 5.0f}, true},     {{-0.5f, 0.4f, 5.0f}, true},   {{1.3f, 1.0f, 5.0f}, true},
        {{-1.4f, 1.8f, 5.0f}, true},    {{2.2f, 1.4f, 5.0f}, true},    {{3.4f, 2.2f, 5.0f}, false},
        {{-3.45f, 0.25f, 5.0f}, false}, {{-3.4f, 2.25f, 5.0f}, false},
    };
    for (const Case& c : cases) {
        const Vector3 spot{0.0f, 0.15f, -20.0f};
        Face(spot);
        // The middle point lies halfway between the ball at z -20 and the target at z 5, and a
        // metre above the target, so the shot arcs.
        const Vector3 middle{c.target.x * 0.3f, c.target.y + 1.0f, -7.5f};
        ball->ShootForce(
            Curve(spot, middle, c.target, FreekickPlayManager::NumberOfPoints(5.0f, spot.z, 12.0f)));
        keeper->FreekickShooted(c.target);
        // The wait ends at a save or once the ball is half a metre past the target depth. Its
        // result is not needed, because the checks below tell the two apart.
        StepUntil([&] { return ball->keeperSaved || ball->FramePosition().z > 5.5f; }, 3.0f);
        EXPECT_EQ(ball->keeperSaved, c.saved)
            << "aimed at " << c.target.x << ", " << c.target.y << " zone " << keeper->ballGoingToNumber;
        EXPECT_EQ(keeper->shootSaved, c.saved);
        if (c.saved) {
            EXPECT_FALSE(keeper->shootFollow);
            EXPECT_FALSE(ball->GetComponent<engine::Collider>()->enabled())
                << "the ball passes free of his body for a moment";
            eng.Step(12);
            EXPECT_TRUE(ball->GetComponent<engine::Collider>()->enabled());
            // This is checked after the collider is back on, so a ball that went on into the goal
            // once it could collide again would show up here.
            EXPECT_FALSE(ball->isGoal);
        }
        engine::Destroy(&keeper->gameObject());
        engine::Destroy(&ball->gameObject());
        eng.Step(1);
    }
}

// Wide of the post and beyond where his dive takes his hands: he lets it go by, so it stays a miss.
TEST_F(KeeperTest, HeDoesNotTouchABallPassingWideOfHisReach) {
    const Vector3 targets[] = {
        {4.1f, 1.0f, 5.0f}, {4.1f, 2.1f, 5.0f}, {-4.1f, 0.4f, 5.0f}, {-4.2f, 1.6f, 5.0f}};
    for (const Vector3& target : targets) {
        const Vector3 spot{0.0f, 0.15f, -20.0f};
        Face(spot);
        const Vector3 middle{target.x * 0.5f, target.y + 1.0f, -7.5f};
        ball->ShootForce(
            Curve(spot, middle, target, FreekickPlayManager::NumberOfPoints(5.0f, spot.z, 12.0f)));
        keeper->FreekickShooted(target);
        float handReach = 0.0f;
        const auto* penalty = keeper->GetComponent<GoalKeeperController>();
        StepUntil(
            [&] {
                // The condition runs after every frame, so it also records the widest either hand
                // gets during the whole flight, not just where the hands end up.
                for (const auto* hand : {penalty->leftHand.Get(), penalty->rightHand.Get()}) {
                    handReach =
                        std::max(handReach, std::abs(keeper->InFrame(hand->transform().position()).x));
                }
                return ball->keeperSaved || ball->FramePosition().z > 5.5f;
            },
            3.0f);
        EXPECT_FALSE(ball->keeperSaved) << "aimed at " << target.x << ", " << target.y << " zone "
                                        << keeper->ballGoingToNumber << ", hands out to " << handReach;
        // For an aim at 4.1 the hands must stay within 3.8 of the centre. This shows that the ball
        // was out of reach, not merely missed by a badly timed dive.
        EXPECT_GT(std::abs(target.x) - handReach, 0.3f) << "his dive should not reach that far";
        engine::Destroy(&keeper->gameObject());
        engine::Destroy(&ball->gameObject());
        eng.Step(1);
    }
}

// The call that normally comes at the end of his animation is made directly, and the mark on the
// ball must be there at once, without a frame being run.
TEST_F(KeeperTest, TheEndAnimationMarksTheBallFinalised) {
    Face({0.0f, 0.15f, -20.0f});
    keeper->FinalizeMove(true);
    EXPECT_TRUE(ball->finalized);
}

}  // namespace
}  // namespace game::test
