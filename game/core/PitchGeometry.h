#pragma once

namespace game {

// The pitch's numbers, in metres, in one place: the stadium, the goal frame and its net, the
// penalty spot, the aiming surface and the keeper's dive zones are all built from them, and the
// bots aim and tap by them, so moving one moves every piece that hangs on it.
struct PitchGeometry {
    // The stadium's world frame: the centre spot at the origin, the pitch's length along z.
    static constexpr float kGoalLineZ = 52.5f;            // the goal the set pieces are taken at, at +z
    static constexpr float kHalfWidth = 34.0f;            // the touchlines at x = -34 and +34

    // A set piece's own frame (penalty, free kick, training ground): the goal's centre line at x 0,
    // the ground at y 0, the goal line at z kFrameGoalLineZ.
    static constexpr float kFrameGoalLineZ = 5.0f;
    static constexpr float kFrameOriginZ = kGoalLineZ - kFrameGoalLineZ;  // the frame's origin in the world
    // Where a penalty's ball waits, from the line, and where its mark is painted: the kick, the
    // keeper's reach and the flight's timings are all set for this distance.
    static constexpr float kPenaltySpotDistance = 10.0f;
    static constexpr float kPenaltySpotZ = kFrameGoalLineZ - kPenaltySpotDistance;

    static constexpr float kBallRadius = 0.11f;  // every mode's ball

    // The goal.
    static constexpr float kPostX = 3.66f;              // inside of the posts from the centre
    static constexpr float kGoalWidth = 2.0f * kPostX;  // between the posts
    static constexpr float kBarHeight = 2.44f;          // underside of the bar
    static constexpr float kPostRadius = 0.06f;         // posts and bar
    static constexpr float kNetDepth = 2.0f;            // from the goal line back to where the net hangs

    // The surface across the goal mouth a swipe is released on: wider and higher than the goal, so
    // shots off target are aimed too.
    static constexpr float kAimSurfaceWidth = 12.0f;
    static constexpr float kAimSurfaceHeight = 5.0f;

    // The keeper's three dive zones side by side across the goal mouth, just in front of the line.
    static constexpr float kDiveZoneWidth = kGoalWidth / 3.0f;
    static constexpr float kDiveZoneHeight = kBarHeight;
    static constexpr float kDiveZoneInFront = 0.5f;  // in front of the goal line, before the keeper
};

}  // namespace game
