#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/pitch/FloodlightKey.h"

namespace game::test {
namespace {

using engine::Vector3;

// The stadium's key: 50 degrees down, turned 25 degrees off the pitch's length towards the goal.
const Vector3 kKey = glm::normalize(Vector3(std::sin(glm::radians(25.0f)) * std::cos(glm::radians(50.0f)),
                                            -std::sin(glm::radians(50.0f)),
                                            std::cos(glm::radians(25.0f)) * std::cos(glm::radians(50.0f))));
const std::vector<Vector3> kTowers = {{-46, 26, 70}, {46, 26, 70}, {-46, 26, -4}, {46, 26, -4}};

// How much of the face light falls on the faces a camera sees (their normals face the camera).
float OnFaces(const FloodlightKey::Aim& aim, const Vector3& forward) {
    const Vector3 facing = -glm::normalize(Vector3(forward.x, 0.0f, forward.z));
    return aim.weight * std::max(0.0f, glm::dot(facing, -aim.direction));
}

TEST(FloodlightKey, LightsTheFacesOfShotsAgainstTheKeyAndLeavesShotsAlongItAlone) {
    const struct {
        const char* shot;
        Vector3 eye, forward;
        float minOnFaces, maxOnFaces;
    } cases[] = {
        // Behind the taker towards the goal, as the aiming views: the main key lights his back.
        {"aiming view", {1.6f, 2.1f, 36.0f}, {-0.1f, -0.06f, 1.0f}, 0.0f, 0.0f},
        {"free kick from the left", {-12.0f, 2.5f, 20.0f}, {0.5f, -0.1f, 1.0f}, 0.0f, 0.0f},
        // In front of the taker looking back up the pitch: the close-ups after a kick.
        {"taker close-up", {0.7f, 1.55f, 44.0f}, {0.0f, -0.05f, -1.0f}, 0.6f, 1.0f},
        {"off-side close-up", {-2.2f, 1.3f, 42.8f}, {0.8f, -0.05f, -0.6f}, 0.4f, 1.0f},
        {"winners line-up", {0.0f, 1.9f, 56.0f}, {0.0f, -0.1f, -1.0f}, 0.6f, 1.0f},
        // Straight down has no heading and no faces to light.
        {"overhead", {0.0f, 30.0f, 40.0f}, {0.0f, -1.0f, 0.0f}, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        const FloodlightKey::Aim aim = FloodlightKey::For(c.eye, glm::normalize(c.forward), kKey, kTowers);
        const float lit = OnFaces(aim, c.forward);
        EXPECT_GE(lit, c.minOnFaces) << c.shot;
        EXPECT_LE(lit, c.maxOnFaces) << c.shot;
        EXPECT_NEAR(glm::length(aim.direction), 1.0f, 1e-4f) << c.shot;
        if (aim.weight > 0.0f) {
            // Down onto the faces, never flat along the ground nor straight onto the heads.
            EXPECT_LE(aim.direction.y, -std::sin(glm::radians(FloodlightKey::kMinElevation)) + 1e-4f)
                << c.shot;
            EXPECT_GE(aim.direction.y, -std::sin(glm::radians(FloodlightKey::kMaxElevation)) - 1e-4f)
                << c.shot;
        }
    }
}

// The light comes from the tower behind the camera's shoulder, so it reads as the floodlights'.
TEST(FloodlightKey, ComesFromTheSideOfTheTowerBehindTheCamera) {
    const Vector3 back{0.0f, 0.0f, -1.0f};
    const FloodlightKey::Aim right = FloodlightKey::For({12.0f, 1.6f, 45.0f}, back, kKey, kTowers);
    const FloodlightKey::Aim left = FloodlightKey::For({-12.0f, 1.6f, 45.0f}, back, kKey, kTowers);
    EXPECT_LT(right.direction.x, -0.1f);  // from the tower at +x
    EXPECT_GT(left.direction.x, 0.1f);
    // Without towers it comes from behind the camera itself.
    const FloodlightKey::Aim bare = FloodlightKey::For({0.0f, 1.6f, 45.0f}, back, kKey, {});
    EXPECT_NEAR(bare.direction.x, 0.0f, 1e-4f);
    EXPECT_LT(bare.direction.z, -0.5f);
}

}  // namespace
}  // namespace game::test
