/*
 * Flies free-kick balls through a headless physics world with a real goal and checks each stage of
 * a kick. ShootForce starts a ball along its waypoints, and while shooted is true it is steered
 * from one to the next; near the end it is released with an impulse toward the last point and
 * physics takes over. The tests step the engine until such a change shows in the ball's public
 * fields, then check the outcome: goal, miss, save, wall or woodwork. Where one test flies several
 * balls, each is destroyed before the next is made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "DefenceFixture.h"
#include "engine/core/Time.h"
#include "engine/physics/ClothNet.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/PitchGeometry.h"
#include "game/freekick/FreekickBall.h"
#include "game/freekick/FreekickPlayManager.h"
#include "game/freekick/FreekickRoles.h"
#include "tests/game/core/HeardSounds.h"

namespace game::test {
namespace {

using engine::Vector3;
using BallFlight = DefenceFixture;

TEST_F(BallFlight, TenWaypointsAreFollowedOneToSevenThenReleasedTowardTheLast) {
    FreekickBall* ball = Ball({0.0f, 0.15f, -20.0f});
    // Line() leaves out the start, so points[k] lies (k + 1)/10 of the way: points[7] is at z = -4
    // and points[9] is the target itself.
    const std::vector<Vector3> points = Line({0.0f, 0.15f, -20.0f}, {1.0f, 1.5f, 0.0f}, 10);
    ball->ShootForce(points);
    std::vector<int> targets{ball->currentPoint};
    ASSERT_TRUE(StepUntil([&] {
        // Notes the waypoint number only when it changes and only during steering, so the list
        // shows the order of targets without repeats for the frames spent on each.
        if (ball->shooted && ball->currentPoint != targets.back()) targets.push_back(ball->currentPoint);
        return !ball->shooted;
    }));
    EXPECT_EQ(targets, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    // The release happened where the ball stood, half a metre short of waypoint 7 or nearer.
    const Vector3 releasedAt = points[9] - ball->tempLastForceDirection;
    // With points[7] at z = -4, the release must fall between kPassMargin before that and -4
    // itself.
    EXPECT_GT(releasedAt.z + FreekickBall::kPassMargin, points[7].z);
    EXPECT_LT(releasedAt.z, points[7].z);
    EXPECT_TRUE(ball->rigid->useGravity);
    // Off it goes for waypoint 9, faster than it drifts.
    const Vector3 heading = glm::normalize(ball->rigid->velocity);
    EXPECT_GT(glm::dot(heading, glm::normalize(ball->tempLastForceDirection)), 0.99f);
}

TEST_F(BallFlight, APathTooShortToFollowGoesStraightForItsPoint) {
    FreekickBall* ball = Ball({0.0f, 0.15f, -10.0f});
    // One waypoint leaves nothing to steer along, so the ball must already be released, with its
    // speed set, when ShootForce returns; no step is made before the first two checks.
    ball->ShootForce({Vector3{0.0f, 1.0f, 0.0f}});
    EXPECT_FALSE(ball->shooted);
    EXPECT_GT(ball->rigid->velocity.z, 5.0f);
    // Thirty frames are half a second, enough for the quarter second in which a goal may still
    // count to run out.
    eng.Step(30);
    EXPECT_TRUE(ball->freekickFinalized) << "still reported as a miss";
}

// The designer values: a real kick (the director's waypoint count and curve) arrives in about a
// second and the release carries it to the aimed point.
TEST_F(BallFlight, RealKicksArriveInAboutASecondAtTheAimedPoint) {
    struct Case {
        float distance, power;
        Vector3 middle, target;
        float minSeconds, maxSeconds;
    };
    // One waypoint a physics step: about a second from 25 m, longer for a weak kicker from far.
    const Case cases[] = {
        {17.0f, 12.0f, {-1.0f, 2.5f, -4.0f}, {2.8f, 1.9f, 5.0f}, 0.6f, 1.0f},
        {25.0f, 12.0f, {-1.5f, 3.0f, -7.5f}, {2.5f, 1.8f, 5.0f}, 0.8f, 1.35f},
        {25.0f, 18.0f, {1.0f, 2.0f, -7.5f}, {-3.0f, 0.6f, 5.0f}, 0.8f, 1.3f},
        {30.0f, 8.0f, {0.5f, 3.5f, -10.0f}, {-1.0f, 2.2f, 5.0f}, 1.3f, 1.8f},
    };
    for (const Case& c : cases) {
        // The goal line is at z = 5, so a kick from 25 m starts at z = -20.
        const Vector3 spot{0.0f, 0.15f, 5.0f - c.distance};
        FreekickBall* ball = Ball(spot);
        const int n = FreekickPlayManager::NumberOfPoints(5.0f, spot.z, c.power);
        ball->ShootForce(Curve(spot, c.middle, c.target, n));
        // Flight time is read from the engine's clock, so the limits hold however slowly the
        // machine runs the test.
        const float start = engine::Time::time();
        Vector3 last = ball->transform().position();
        Vector3 crossing{0.0f};
        ASSERT_TRUE(StepUntil([&] {
            const Vector3 now = ball->transform().position();
            const bool crossed = now.z >= c.target.z;
            // The ball passes the goal plane between two frames, so the crossing point is
            // interpolated: from z = 4.8 to 5.2 it lies halfway along the step. This needs last to
            // be the previous frame's position, so last is updated only afterwards.
            if (crossed) crossing = last + (now - last) * ((c.target.z - last.z) / (now.z - last.z));
            last = now;
            return crossed;
        })) << c.distance
            << " m";
        const float flight = engine::Time::time() - start;
        std::printf("%.0f m, power %.0f: %d waypoints, %.2f s\n", c.distance, c.power, n, flight);
        EXPECT_GE(flight, c.minSeconds) << c.distance << " m, power " << c.power;
        EXPECT_LE(flight, c.maxSeconds) << c.distance << " m, power " << c.power;
        EXPECT_NEAR(crossing.x, c.target.x, 0.3f) << c.distance << " m";
        EXPECT_NEAR(crossing.y, c.target.y, 0.3f) << c.distance << " m";
        // The ball goes before the next kick, with a frame for the engine in between, so that two
        // balls never meet.
        engine::Destroy(&ball->gameObject());
        eng.Step(1);
    }
}

TEST_F(BallFlight, AShotGrazingThePostKeepsFollowingItsPath) {
    // Outside the left post's centre line, clipping its outer side (post radius 0.06, ball radius 0.11).
    const float x = -(PitchGeometry::kPostX + PitchGeometry::kPostRadius) - 0.08f;
    // The ball's centre passes 0.08 from the post's centre line. They touch at anything under 0.06
    // + 0.11 = 0.17, so this is a contact, though off-centre.
    FreekickBall* ball = Ball({x, 1.0f, -5.0f});
    const std::vector<Vector3> points = Line({x, 1.0f, -5.0f}, {x, 1.0f, 10.0f}, 30);
    ball->ShootForce(points);
    bool grazed = false;
    ASSERT_TRUE(StepUntil([&] {
        // The direction stays zero until the ball touches something or is released. As the release
        // sets it too, the check below that shooted is still true shows that it was the post.
        grazed = ball->tempLastForceDirection != Vector3(0.0f);
        return grazed || !ball->shooted;
    }));
    ASSERT_TRUE(grazed) << "the ball never touched the post";
    EXPECT_TRUE(ball->shooted);
    const int atGraze = ball->currentPoint;
    StepUntil([&] { return !ball->shooted; });
    // At least four more waypoints must be reached after the touch, so a ball that stopped being
    // steered at the post fails.
    EXPECT_GT(ball->currentPoint, atGraze + 3) << "steering went on past the post";
    EXPECT_NEAR(ball->transform().position().x, x, 0.6f);
    EXPECT_FALSE(ball->isGoal);
}

TEST_F(BallFlight, ABallBelowTheFloorIsLiftedAndStaysUp) {
    for (const float y : {0.02f, 0.1f, 0.139f}) {
        FreekickBall* ball = Ball({0.0f, y, -10.0f});
        // Lets the ball fall freely without a kick. AddGround() is not called here, so only the
        // ball's own floor rule can hold it up.
        ball->rigid->isKinematic = false;
        ball->rigid->useGravity = true;
        eng.Step(2);
        EXPECT_NEAR(ball->FramePosition().y, FreekickBall::kFloorLiftY, 0.015f) << "from " << y;
        // Falling for seconds on end never takes it through: the lift also stops the fall.
        float lowest = 1.0f;
        // Three seconds of frames, keeping the lowest height seen, because a brief dip would not
        // show in the final position.
        for (int i = 0; i < 180; ++i) {
            eng.Step(1);
            lowest = std::min(lowest, ball->FramePosition().y);
        }
        EXPECT_GT(lowest, FreekickBall::kFloorY - 0.01f) << "from " << y;
        engine::Destroy(&ball->gameObject());
        eng.Step(1);
    }
}

// Straight into the middle of the goal; the release impulse sets how soon it gets there.
TEST_F(BallFlight, AGoalCountsOnlyWithinTheQuarterSecondAfterRelease) {
    struct Case {
        float lastForceMultipler;
        bool goal;
    };
    for (const Case c : {Case{5.2f, true}, Case{0.3f, false}}) {
        FreekickBall* ball = Ball({0.0f, 1.0f, -15.0f});
        // Set before the kick and the only difference between the two rounds: the path is the
        // same, but 0.3 sends the ball off so slowly that it reaches the net too late to count.
        ball->lastForceMultipler = c.lastForceMultipler;
        ball->ShootForce(Line({0.0f, 1.0f, -15.0f}, {0.0f, 1.0f, 5.5f}, 40));
        ASSERT_TRUE(StepUntil([&] { return !ball->shooted; }));
        // The release alone must not decide the kick, since a goal may still follow within the
        // quarter second.
        EXPECT_FALSE(ball->freekickFinalized) << "reported before the quarter second";
        // Eight seconds instead of the usual five, to give the slow ball time to get there.
        ASSERT_TRUE(StepUntil([&] { return ball->FramePosition().z > 5.6f; }, 8.0f))
            << "never reached the net";
        // A few more frames let the contact with the net be handled before the result is read.
        eng.Step(10);
        EXPECT_EQ(ball->isGoal, c.goal) << "release impulse " << c.lastForceMultipler;
        EXPECT_TRUE(ball->freekickFinalized);
        EXPECT_EQ(static_cast<bool>(ball->ballCapsulO), c.goal) << "the net gets the ball's capsule";
        engine::Destroy(&ball->gameObject());
        eng.Step(1);
    }
}

// The net is cloth and cannot hold a ball by itself: a goal must push the net out and drop inside
// the goal, wherever it goes in, not fly on into the stands.
TEST_F(BallFlight, AGoalBulgesTheNetAndStaysInTheGoal) {
    // Without ground the ball could not drop and come to rest inside the goal.
    AddGround();
    const auto* net = frame->GetComponentInChildren<engine::ClothNet>();
    ASSERT_TRUE(net);
    float restBack = 0.0f;
    // Finds how far back the net hangs before any ball has touched it; both the bulge and the
    // limit for flying through are measured from here.
    for (const Vector3& p : net->Positions()) restBack = std::max(restBack, p.z);
    for (const Vector3 target :
         {Vector3{0.0f, 1.0f, 5.5f}, Vector3{2.9f, 2.1f, 5.5f}, Vector3{-2.8f, 0.3f, 5.5f}}) {
        // Starting at 0.3 of the target's x makes the wide shots come in at an angle: for 2.9 the
        // ball starts at 0.87 and drifts outward.
        const Vector3 spot{target.x * 0.3f, 0.15f, -15.0f};
        FreekickBall* ball = Ball(spot);
        ball->ShootForce(Line(spot, target, 40));
        float bulge = 0.0f;
        ASSERT_TRUE(StepUntil([&] {
            // Keeps the largest bulge of all frames, because the net has swung back by the time
            // the ball lies still.
            for (const Vector3& p : net->Positions()) bulge = std::max(bulge, p.z - restBack);
            return ball->isGoal && ball->rigid->velocity.z < 0.5f && ball->FramePosition().y < 0.3f;
        })) << "into "
            << target.x << ", " << target.y << ": the ball did not come to rest in the goal";
        // Another second of play, so that a ball slowly working its way through the net would be
        // found outside.
        eng.Step(60);
        const Vector3 at = ball->FramePosition();
        EXPECT_GT(at.z, 5.0f) << target.x;
        EXPECT_LT(at.z, restBack + 0.5f) << target.x << ": went through the net";
        EXPECT_LT(std::abs(at.x), 3.8f) << target.x;
        EXPECT_GT(bulge, 0.1f) << target.x << ": the net did not give";
        engine::Destroy(&ball->gameObject());
        eng.Step(1);
    }
}

// The goal answers the ball: the net rustles for a goal, the woodwork rings for a hit on it.
TEST_F(BallFlight, TheNetSoundsForAGoalAndTheWoodworkForAHit) {
    AddGround();
    // One kick and which of the two sounds it must make; a shot over the bar makes neither.
    struct Case {
        const char* name;
        Vector3 spot, target;
        bool net, post;
    };
    // kPostX and kBarHeight mark the inner edges of the frame, so a post radius is added to aim at
    // the middle of the woodwork.
    const float postCentre = PitchGeometry::kPostX + PitchGeometry::kPostRadius;
    const float barCentre = PitchGeometry::kBarHeight + PitchGeometry::kPostRadius;
    const Case cases[] = {
        {"into the top corner", {0.8f, 0.15f, -15.0f}, {2.9f, 2.1f, 5.5f}, true, false},
        {"on to the post", {postCentre - 0.5f, 0.15f, -15.0f}, {postCentre, 1.0f, 5.0f}, false, true},
        {"on to the bar", {0.0f, 0.15f, -15.0f}, {0.0f, barCentre, 5.0f}, false, true},
        {"over the bar", {0.0f, 0.15f, -15.0f}, {0.0f, 3.5f, 5.5f}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreekickBall* ball = Ball(c.spot);
        // Listening starts before the kick, and the frames are stepped through this object so that
        // no sound goes by unheard.
        HeardSounds sounds;
        ball->ShootForce(Line(c.spot, c.target, 40));
        sounds.Step(eng, 120);
        // The goal flag and the net's sound must agree, so a shot that only hits the frame may not
        // rustle the net.
        EXPECT_EQ(ball->isGoal, c.net);
        EXPECT_EQ(sounds.Heard("net"), c.net);
        EXPECT_EQ(sounds.Heard("post"), c.post);
        engine::Destroy(&ball->gameObject());
        sounds.Step(eng, 150);  // the last one's sounds die away
    }
}

TEST_F(BallFlight, AfterTheDirectorFinalisedAGoalIsIgnored) {
    FreekickBall* ball = Ball({0.0f, 1.0f, -15.0f});
    ball->ShootForce(Line({0.0f, 1.0f, -15.0f}, {0.0f, 1.0f, 5.5f}, 40));
    // Set while the ball is already on its way: the ball still flies into the goal, but the result
    // has been settled.
    ball->finalized = true;
    StepUntil([&] { return ball->FramePosition().z > 5.6f; });
    EXPECT_FALSE(ball->isGoal);
}

TEST_F(BallFlight, OnlyTheFirstKeeperContactCounts) {
    FreekickBall* ball = Ball({0.0f, 1.0f, -15.0f});
    ball->ShootForce(Line({0.0f, 1.0f, -15.0f}, {0.0f, 1.0f, 5.0f}, 40));
    // Twenty frames into the flight the ball is still being steered, so the save has to end the
    // steering as well as turn the ball.
    eng.Step(20);
    ball->KeeperCollisionDetection(true, true);
    EXPECT_TRUE(ball->keeperSaved);
    EXPECT_FALSE(ball->shooted);
    // A corner save pushes it wide toward +x; the steering's speed is gone.
    EXPECT_NEAR(ball->rigid->velocity.x, 2.0f / ball->rigid->mass, 0.01f);
    // The sideways push is an impulse of 2, which gives a speed of 2 / mass. It comes out exactly
    // so only if the shot's own speed was cleared first.
    EXPECT_NEAR(ball->rigid->velocity.z, 0.0f, 0.01f);
    const Vector3 before = ball->rigid->velocity;
    ball->KeeperCollisionDetection(false, false);
    // No frame is stepped between the two contacts, so gravity cannot change the speed and an
    // exact comparison is right.
    EXPECT_EQ(ball->rigid->velocity, before);
}

TEST_F(BallFlight, ACentralSaveSendsTheBallBackTowardTheKicker) {
    FreekickBall* ball = Ball({0.0f, 1.0f, -15.0f});
    ball->ShootForce(Line({0.0f, 1.0f, -15.0f}, {0.0f, 1.0f, 5.0f}, 40));
    eng.Step(40);
    ball->KeeperCollisionDetection(false, false);
    EXPECT_FALSE(ball->shooted);
    // The goal lies toward +z, so a negative speed means back to the kicker.
    EXPECT_LT(ball->rigid->velocity.z, -3.0f);
    // Two frames are far less than the quarter second after a release, so the report must come
    // from the save itself.
    eng.Step(2);
    EXPECT_TRUE(ball->freekickFinalized) << "a central save reports at once";
}

TEST_F(BallFlight, TheWallStopsTheBall) {
    AddGround();
    // The man stands 9.15 m from the ball at z = -20, the distance the laws of football set for a
    // wall.
    ShooterController* man = Footballer({0.0f, 0.0f, -10.85f});
    FreekickRoles::ActivateWallManMode(*man);
    eng.Step(5);
    FreekickBall* ball = Ball({0.0f, 0.15f, -20.0f});
    ball->ShootForce(Curve({0.0f, 0.15f, -20.0f}, {0.0f, 1.2f, -7.5f}, {0.0f, 1.0f, 5.0f}, 63));
    // Steering ends both when the ball is stopped and when it is released, so the position below
    // must tell which: the man is at -10.85, and a release would come far beyond him, near the end
    // of the path.
    ASSERT_TRUE(StepUntil([&] { return !ball->shooted; }));
    EXPECT_LT(ball->FramePosition().z, -10.4f) << "stopped at the wall, not released past it";
    EXPECT_LT(ball->rigid->velocity.z, 0.0f);
    EXPECT_EQ(ball->turningValue, 0.0f);
    // Half a second later the kick must have been reported, and not as a goal.
    eng.Step(30);
    EXPECT_TRUE(ball->freekickFinalized);
    EXPECT_FALSE(ball->isGoal);
}

}  // namespace
}  // namespace game::test
