#pragma once

#include "engine/core/MathTypes.h"
#include "game/core/PitchGeometry.h"

namespace game {

// The zone table's aim units against the goal's metres. The table calls a shot off target beyond
// |d| = 4.2 or above h = 2.1; the frame is 3.66 m either side of the middle and 2.44 m high. An aim
// on target crosses the line with the whole ball inside the woodwork; an aim off target crosses
// beyond the middle of a post or the bar, so a ball that clips the woodwork glances away from the
// goal, never into it. An aim of h 0.5 or less runs along the grass, as the taker's lift of low aims
// by 0.5 was made for.
class AimFrame {
public:
    static constexpr float kEdgeD = 4.2f;  // the table's last sideways aim on target
    static constexpr float kEdgeH = 2.1f;  // and its highest
    static constexpr float kGroundH = 0.5f;  // the highest aim that stays on the grass
    static constexpr float kClearance = 0.02f;  // between an on-target ball and the woodwork
    static constexpr float kInsideX = PitchGeometry::kPostX - PitchGeometry::kBallRadius - kClearance;
    static constexpr float kInsideY = PitchGeometry::kBarHeight - PitchGeometry::kBallRadius - kClearance;
    static constexpr float kWoodworkX = PitchGeometry::kPostX + PitchGeometry::kPostRadius;
    static constexpr float kWoodworkY = PitchGeometry::kBarHeight + PitchGeometry::kPostRadius;
    static constexpr float kGroundY = PitchGeometry::kBallRadius;
    static constexpr float kMetresPerD = kInsideX / kEdgeD;
    static constexpr float kMetresPerH = (kInsideY - kGroundY) / (kEdgeH - kGroundH);

    // Where the ball's centre crosses the goal line for an aim of d across and h up.
    static engine::Vector2 ToMetres(float d, float h);
    // The aim that crosses at a point of the goal line (a swipe's release); a point on the
    // woodwork counts as its edge on target.
    static engine::Vector2 ToUnits(const engine::Vector2& metres);
};

}  // namespace game
