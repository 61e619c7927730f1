/*
 * Converts penalty aims between table units and metres on the goal line, one axis at a time, with
 * a jump across the woodwork. ToUnits reverses ToMetres except for low aims: heights of 0.5 or
 * less all come back as 0.5.
 */
#include "game/penalty/AimFrame.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// One axis: on target from 0 to edge maps to 0..inside; past the edge it starts at the woodwork.
float AxisToMetres(float units, float edge, float woodwork, float perUnit) {
    // Sideways, 4.2 gives exactly kInsideX, while 4.3 gives kWoodworkX plus 0.1 * kMetresPerD.
    return units <= edge ? units * perUnit : woodwork + (units - edge) * perUnit;
}

float AxisToUnits(float metres, float edge, float inside, float woodwork, float perUnit) {
    if (metres <= inside) return metres / perUnit;
    if (metres < woodwork) return edge;
    return edge + (metres - woodwork) / perUnit;
}

}  // namespace

engine::Vector2 AimFrame::ToMetres(float d, float h) {
    // The axis maths works on the magnitude, and copysign then puts the side back.
    const float x = std::copysign(AxisToMetres(std::fabs(d), kEdgeD, kWoodworkX, kMetresPerD), d);
    const float up =
        AxisToMetres(std::max(0.0f, h - kGroundH), kEdgeH - kGroundH, kWoodworkY - kGroundY, kMetresPerH);
    return {x, kGroundY + up};
}

engine::Vector2 AimFrame::ToUnits(const engine::Vector2& metres) {
    const float d = std::copysign(AxisToUnits(std::fabs(metres.x), kEdgeD, kInsideX, kWoodworkX, kMetresPerD), metres.x);
    const float up = std::max(0.0f, metres.y - kGroundY);
    return {d, kGroundH + AxisToUnits(up, kEdgeH - kGroundH, kInsideY - kGroundY, kWoodworkY - kGroundY, kMetresPerH)};
}

}  // namespace game
