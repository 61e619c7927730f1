#include "game/pitch/FlagSpot.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/core/Random.h"

namespace game {

FlagSpot FlagSpot::Scattered(const engine::Vector3& at, float yaw) {
    // Seeded by the place, not drawn from the match's stream.
    engine::RandomGenerator random((static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(at.x)) << 32u) ^
                                   std::bit_cast<std::uint32_t>(at.z));
    // Into the stand: away from the pitch, which the flag faces.
    const float turn = glm::radians(yaw);
    const engine::Vector3 back(-std::sin(turn), 0.0f, -std::cos(turn));
    const engine::Vector3 along(back.z, 0.0f, -back.x);
    constexpr float kFrontWall = 1.35f, kSlope = 0.55f / 0.9f, kHeldOver = 1.9f;
    const float depth = random.RangeFloat(0.3f, 7.0f);
    FlagSpot spot;
    spot.position = at + back * depth + along * random.RangeFloat(-0.9f, 0.9f);
    spot.position.y = kFrontWall + std::max(0.0f, depth - 1.0f) * kSlope + kHeldOver + random.RangeFloat(-0.3f, 0.35f);
    spot.euler = {random.RangeFloat(-6.0f, 6.0f), yaw + random.RangeFloat(-18.0f, 18.0f), random.RangeFloat(-10.0f, 10.0f)};
    spot.scale = random.RangeFloat(0.8f, 1.3f);
    return spot;
}

}  // namespace game
