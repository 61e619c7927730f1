#pragma once

#include "engine/core/Template.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class CameraController;
class MatchScript;

// The penalty mode's physical pieces, in its own frame (a set piece's frame, see PitchGeometry): the
// ball, the goal with its net, the run-up and celebration spots,
// and the footballers' bodies.
class PenaltyTemplates {
public:
    static constexpr float kKeeperReach = 0.12f;  // radius of a hand sphere
    static constexpr int kAimLayer = 8;           // the aiming surface the swipe is released on
    static constexpr int kDiveZoneLayer = 9;      // the three zones the player taps to pick a dive

    static engine::Template Ball();
    // Posts and bar (trigger number 1), the goal volume (37), the net cloth and its drawing, and
    // the aiming surface across the goal mouth (wider and higher than the goal, for shots off it).
    static void BuildGoal(engine::Transform& frame);
    // Spot, run-up spots, celebration spots and the keeper's look-back point, wired into the flow.
    static void BuildMarkers(engine::Transform& frame, MatchScript& match);
    // The camera rig and its shots, wired into the flow; the scene's main camera gets the brain.
    static CameraController* BuildCameraRig(engine::Transform& frame, MatchScript& match);
    // The bodies squads spawn their footballers with: a rig, an animator and, for keepers, the
    // keeper's role and colliders.
    static engine::Template OutfieldBody();
    static engine::Template KeeperBody();
};

}  // namespace game
