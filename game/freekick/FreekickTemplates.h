#pragma once

#include "engine/core/MathTypes.h"
#include "engine/core/Template.h"

namespace engine {
class Transform;
}

namespace game {

class FreekickPlayManager;

// The free-kick mode's physical pieces, in the director's frame (a set piece's frame, see
// PitchGeometry): the spots with their camera markers, the ball, the finger trail, the
// waypoint marker, the middle aiming layer and the start panel.
class FreekickTemplates {
public:
    static constexpr int kMiddleLayer = 10;  // the columns halfway to the goal the stroke crosses
    static constexpr float kColumnWidth = 0.5f;
    static constexpr float kColumnSpan = 20.0f;  // columns from -span to +span in x
    // Hanging from 25 m up and reaching as far below the ground: a finger low on the screen,
    // whose ray meets the columns under the pitch, still crosses them.
    static constexpr float kColumnHeight = 100.0f;

    // The spot grid: depths from the goal line and the lateral places, all inside the wall table.
    static constexpr int kDepths = 5;
    static constexpr int kLanes = 9;
    static constexpr int kSpotCount = kDepths * kLanes;

    // Spot i's ball position.
    static engine::Vector3 SpotPosition(int i);
    // The children of shootPoints: one FreekickShootPoint per spot, with its five markers.
    static void BuildSpots(engine::Transform& shootPoints);

    static engine::Template Ball();
    static engine::Template Trail();
    static engine::Template Waypoint();
    // Tall columns across the pitch, one collider each, so a stroke that sweeps out and back
    // registers its widest crossing.
    static engine::Template ShootLayer();
    static engine::Template StarterCanvas();
};

}  // namespace game
