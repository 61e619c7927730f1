#include "game/core/PitchLawn.h"

#include <utility>

#include "game/core/PitchGeometry.h"

namespace game {

using engine::LawnMarking;
using engine::Vector2;

engine::LawnLayout PitchLawn::Layout() {
    engine::LawnLayout l;
    l.width = kWidth;
    l.length = kLength;
    l.margin = 4.0f;
    l.stripes = 14;
    const float hw = l.width * 0.5f, hl = l.length * 0.5f;
    std::vector<LawnMarking>& m = l.markings;
    // Touchlines, goal lines and the halfway line; the centre circle and spot.
    m.push_back(LawnMarking::Line({-hw, -hl}, {hw, -hl}));
    m.push_back(LawnMarking::Line({-hw, hl}, {hw, hl}));
    m.push_back(LawnMarking::Line({-hw, -hl}, {-hw, hl}));
    m.push_back(LawnMarking::Line({hw, -hl}, {hw, hl}));
    m.push_back(LawnMarking::Line({-hw, 0}, {hw, 0}));
    m.push_back(LawnMarking::Circle({0.0f, 0.0f}, 9.15f));
    m.push_back(LawnMarking::Spot({0.0f, 0.0f}, 0.2f));
    for (float end : {-1.0f, 1.0f}) {
        const float goal = hl * end;
        const float inward = -end;  // from this goal line towards the centre
        // The penalty area and the goal area.
        for (const auto& [halfWidth, depth] : {std::pair{20.16f, 16.5f}, std::pair{9.16f, 5.5f}}) {
            const float front = goal + inward * depth;
            m.push_back(LawnMarking::Line({-halfWidth, goal}, {-halfWidth, front}));
            m.push_back(LawnMarking::Line({halfWidth, goal}, {halfWidth, front}));
            m.push_back(LawnMarking::Line({-halfWidth, front}, {halfWidth, front}));
        }
        // Painted where a penalty's ball is put down, so the ball sits on its mark.
        const Vector2 spot(0.0f, goal + inward * PitchGeometry::kPenaltySpotDistance);
        m.push_back(LawnMarking::Spot(spot, 0.2f));
        // The arc shows only outside the penalty area.
        LawnMarking arc = LawnMarking::Circle(spot, 9.15f);
        (end < 0.0f ? arc.clipMin.y : arc.clipMax.y) = goal + inward * 16.5f;
        m.push_back(arc);
        // Corner arcs, inside the field.
        for (float side : {-1.0f, 1.0f})
            m.push_back(LawnMarking::Arc({hw * side, goal}, 1.0f, {-hw, -hl}, {hw, hl}));
    }
    return l;
}

}  // namespace game
