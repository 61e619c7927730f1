/*
 * Checks the arithmetic behind a free kick without playing one: where the wall stands, how many
 * waypoints a shot gets, the curve they lie on, and how the taker's skill shapes aim and run-up.
 * Nearly all of it goes through static functions of the director and the taker, fed with tables of
 * inputs and worked results. Only the scatter test builds an engine, seeded and headless. The
 * numbers tie together: a spot gives a distance, distance and power give a point count, and skill
 * gives the accuracy that bounds the scatter.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/core/PitchGeometry.h"
#include "game/freekick/FreekickPlayManager.h"
#include "game/freekick/FreekickTemplates.h"
#include "game/freekick/Freekicker.h"

namespace game::test {
namespace {

using Director = FreekickPlayManager;

// Offsets are whole multiples of a man's 0.55 m width plus a shift, so from spot x 0 man 0 stands
// at 2.805, man 1 at 2.255 and man 5 at 0.055. The sign of the step says which way the wall grows.
TEST(FreekickWall, StandsByTheSpotsSideAndSteps055PerMan) {
    const struct {
        float spotX;
        float firstOffset;  // man 0's x from the spot
        float step;         // from one man to the next
    } cases[] = {
        {0.0f, 2.805f, -0.55f},  // (5 + 0.1) x 0.55
        {-6.0f, 1.705f, 0.55f},  // (3 + 0.1) x 0.55
        {-4.0f, 0.33f, 0.55f},  {-2.5f, -0.495f, 0.55f}, {-1.5f, -1.32f, 0.55f}, {1.9f, 2.805f, -0.55f},
        {2.5f, 1.705f, -0.55f}, {4.5f, 0.605f, -0.55f},  {6.0f, -0.77f, -0.55f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spotX);
        const Director::WallLayout layout = Director::WallLayoutFor(c.spotX);
        ASSERT_TRUE(layout.found);
        EXPECT_NEAR(Director::WallManOffset(layout, 0), c.firstOffset, 1e-4f);
        // Comparing men 5 and 4 shows the step stays constant along the wall, not just beside man
        // 0.
        EXPECT_NEAR(Director::WallManOffset(layout, 5) - Director::WallManOffset(layout, 4), c.step, 1e-4f);
    }
    // The table has gaps; the scene's spots all avoid them.
    for (const float gap : {-5.1f, -2.05f, -1.05f, 2.0f, 3.5f, 5.1f, 7.5f}) {
        EXPECT_FALSE(Director::WallLayoutFor(gap).found) << gap;
    }
    // A spot whose x fell in a gap would get no wall layout, so a new or moved spot has to pass
    // here first.
    for (int i = 0; i < FreekickTemplates::kSpotCount; ++i) {
        const engine::Vector3 spot = FreekickTemplates::SpotPosition(i);
        EXPECT_TRUE(Director::WallLayoutFor(spot.x).found) << "spot " << i;
        const float fromLine = PitchGeometry::kFrameGoalLineZ - spot.z;
        EXPECT_GE(fromLine, 17.0f);
        EXPECT_LE(fromLine, 30.0f);
    }
}

TEST(FreekickPath, WaypointsFromDistanceAndPower) {
    const struct {
        float spotZ, power;
        int points;
    } cases[] = {
        {-20.0f, 12.0f, 63},  // 25 m with power 12
        {-20.0f, 15.5f, 60},  // stronger: fewer points, a faster ball
        {-12.0f, 10.0f, 41},
        {-24.5f, 12.9f, 75},  // 29.5 m: the whole metres count
    };
    for (const auto& c : cases)
        EXPECT_EQ(Director::NumberOfPoints(5.0f, c.spotZ, c.power), c.points) << c.spotZ;
}

TEST(FreekickPath, BezierRunsFromBallToTarget) {
    const engine::Vector3 p0{1.0f, 0.11f, -20.0f};
    const engine::Vector3 p1{3.0f, 3.5f, -7.0f};
    const engine::Vector3 p2{-2.5f, 2.1f, 5.0f};
    const auto near = [](const engine::Vector3& a, const engine::Vector3& b) {
        return glm::length(a - b) < 1e-4f;
    };
    EXPECT_TRUE(near(Director::CalculateBezier(0.0f, p0, p1, p2), p0));
    EXPECT_TRUE(near(Director::CalculateBezier(1.0f, p0, p1, p2), p2));
    // Halfway along, a quadratic curve weighs its points 1/4, 1/2, 1/4, so it passes near the
    // middle point but not through it.
    EXPECT_TRUE(near(Director::CalculateBezier(0.5f, p0, p1, p2), 0.25f * p0 + 0.5f * p1 + 0.25f * p2));
}

// Without the wall extra the expected height equals the rise from ball to target, 2.11 - 0.11 =
// 2.0; the wall constant lifts the same shot by 1.5.
TEST(FreekickPath, MiddlePointHeightFromTheEndsAndTheWallShot) {
    EXPECT_NEAR(Director::MiddleHeight(0.11f, 2.11f, 0.0f), 2.0f, 1e-5f);
    EXPECT_NEAR(Director::MiddleHeight(0.11f, 2.11f, Director::kTopOfWallMultipler), 3.5f, 1e-5f);
}

// A bend that suits the foot gives 1.7, halfway between the finger's 1.4 and the target's 2. The
// other bend gives 1.0, halfway between ball and target. Trivela swaps the two, and a swerve of
// exactly 40 px still counts as inside the dead zone.
TEST(FreekickPath, CurlFollowsTheStrongFootOrTrivela) {
    // Ball at x 0, target at x 2, finger crossed the middle at x 1.4; dead zone 40 px.
    const struct {
        const char* name;
        float s;
        bool isLeft, trivela;
        float middleX;
    } cases[] = {
        {"right foot, bends right", 300.0f, false, false, 1.7f},
        {"left foot, bends right", 300.0f, true, false, 1.0f},
        {"left foot with trivela, bends right", 300.0f, true, true, 1.7f},
        {"left foot, bends left", -300.0f, true, false, 1.7f},
        {"right foot, bends left", -300.0f, false, false, 1.0f},
        {"right foot with trivela, bends left", -300.0f, false, true, 1.7f},
        {"inside the dead zone", 40.0f, false, false, 1.4f},
        {"inside the dead zone, left", -40.0f, true, false, 1.4f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Director::CurledMiddleX(1.4f, 0.0f, 2.0f, c.s, 40.0f, c.isLeft, c.trivela), c.middleX,
                    1e-5f)
            << c.name;
    }
}

TEST(FreekickTaker, AccuracyScattersTheTarget) {
    engine::Engine eng(engine::EngineSettings{.headless = true, .seed = 3, .seeded = true});
    // The upper bound is 1 minus the accuracy: skill 10 gives 0.65 and so 0.35, skill 20 gives
    // 1.15 and so -0.15. The lower bound stays at -0.2.
    const struct { float freekickP, low, high; } cases[] = {{10.0f, -0.2f, 0.35f}, {20.0f, -0.2f, -0.15f}};
    for (const auto& c : cases) {
        // Both start beyond the opposite end of the range, so the first sample replaces them.
        float seenLow = 1.0f, seenHigh = -1.0f;
        for (int i = 0; i < 400; ++i) {
            const engine::Vector2 s = Director::AccuracyScatter(Freekicker::AccuracyFor(c.freekickP));
            for (const float v : {s.x, s.y}) {
                EXPECT_GE(v, c.low - 1e-5f);
                EXPECT_LE(v, c.high + 1e-5f);
                seenLow = std::min(seenLow, v);
                seenHigh = std::max(seenHigh, v);
            }
        }
        // The whole range is used, not one end of it.
        EXPECT_LT(seenLow, c.low + 0.05f) << c.freekickP;
        EXPECT_GT(seenHigh, c.high - 0.05f) << c.freekickP;
    }
}

// The rows sit on the band edges. Below skill 6 and from 6 up to 12, power above 12 picks the
// harder style; from 12 on the power edge is 15, and at or under it skill above 15 turns style 4
// into 1. Exactly 12.0 or 15.0 power still belongs to the softer side.
TEST(FreekickTaker, StyleFromSkillAndPower) {
    const struct {
        float freekickP, power;
        int style;
    } cases[] = {
        {5.9f, 12.1f, 0},  {5.9f, 12.0f, 3},  {6.0f, 12.1f, 5},  {11.9f, 12.0f, 2}, {12.0f, 15.0f, 4},
        {12.0f, 15.5f, 6}, {16.0f, 10.0f, 1}, {15.0f, 15.0f, 4}, {15.1f, 15.0f, 1}, {20.0f, 15.01f, 6},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Freekicker::StyleFor(c.freekickP, c.power), c.style) << c.freekickP << " / " << c.power;
    }
    EXPECT_NEAR(Freekicker::AccuracyFor(10.0f), 0.65f, 1e-6f);
    EXPECT_NEAR(Freekicker::AccuracyFor(20.0f), 1.15f, 1e-6f);
    // The long run-ups keep the camera back; the short ones bring it in.
    EXPECT_FLOAT_EQ(Freekicker::PlacementFor(0).e, 4.4f);
    EXPECT_TRUE(Freekicker::PlacementFor(4).oppositeFoot);
    EXPECT_FALSE(Freekicker::PlacementFor(5).oppositeFoot);
}

}  // namespace
}  // namespace game::test
