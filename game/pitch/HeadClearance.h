#pragma once

#include <vector>

#include "engine/core/MathTypes.h"

namespace game {

// Keeps a camera out of the footballers' heads: a camera nearer a head than kMinDistance is moved
// straight away from it (up and back when it sits right on it) until it is that far off. A head
// that fills the lens hides the ball, the goal and the player's own finger on the ball.
class HeadClearance {
public:
    static constexpr float kMinDistance = 3.0f;
    static constexpr float kHeadHeight = 1.7f;  // a footballer's eyes over his feet

    static engine::Vector3 HeadOf(const engine::Vector3& feet) {
        return feet + engine::Vector3(0.0f, kHeadHeight, 0.0f);
    }

    // Where the camera at `eye` (looking along `forward`) should stand instead.
    static engine::Vector3 Keep(const engine::Vector3& eye, const engine::Vector3& forward,
                                const std::vector<engine::Vector3>& heads, float minDistance = kMinDistance);
    // The nearest of `heads` to `eye`; a large number without heads.
    static float Nearest(const engine::Vector3& eye, const std::vector<engine::Vector3>& heads);
};

}  // namespace game
