#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/pitch/FlagSpot.h"

namespace game::test {
namespace {

// Flags are held up over the heads of the fans in a stand, each place to its own row and tilt,
// so a row of places gives no row of flags; and one place always gives the same spot.
TEST(Stadium, FlagsAreScatteredIntoTheStandOverTheFans) {
    struct Case {
        const char* stand;
        engine::Vector3 first, step;  // the row of places in front of it
        float yaw;
        engine::Vector3 back;  // into the stand
    };
    const Case cases[] = {{"behind the goal", {-14, 3, 58.5f}, {2.5f, 0, 0}, 180.0f, {0, 0, 1}},
                          {"far end", {-14, 3, -58.5f}, {2.5f, 0, 0}, 0.0f, {0, 0, -1}},
                          {"side", {40, 3, -40}, {0, 0, 3.5f}, -90.0f, {1, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stand);
        float lowest = 1e9f, highest = -1e9f, nearest = 1e9f, farthest = -1e9f;
        for (int i = 0; i < 12; ++i) {
            const engine::Vector3 at = c.first + c.step * static_cast<float>(i);
            const FlagSpot spot = FlagSpot::Scattered(at, c.yaw);
            const FlagSpot again = FlagSpot::Scattered(at, c.yaw);
            EXPECT_EQ(spot.position, again.position);
            const float depth = glm::dot(spot.position - at, c.back);
            EXPECT_GE(depth, 0.0f) << "in front of the stand";
            EXPECT_LE(depth, 7.5f);
            // Over the heads on the tread there: the front wall, the slope, and a fan's height.
            const float tread = 1.35f + std::max(0.0f, depth - 1.0f) * 0.55f / 0.9f;
            EXPECT_GT(spot.position.y, tread + 1.4f);
            EXPECT_LT(std::abs(spot.euler.y - c.yaw), 25.0f) << "no longer faces the pitch";
            lowest = std::min(lowest, spot.position.y);
            highest = std::max(highest, spot.position.y);
            nearest = std::min(nearest, depth);
            farthest = std::max(farthest, depth);
        }
        EXPECT_GT(highest - lowest, 1.5f) << "flags in a level row";
        EXPECT_GT(farthest - nearest, 3.0f) << "flags in one row";
    }
}

}  // namespace
}  // namespace game::test
