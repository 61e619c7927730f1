#pragma once

namespace engine {
class ClothNet;
class Transform;
}  // namespace engine

namespace game {

// A goal's net: a cloth hung from the bar back to PitchGeometry::kNetDepth and down to the ground
// behind the line, pinned at its edges and drawn by a GoalNetMesh.
class GoalNet {
public:
    // Under `goal`, between posts whose centres stand halfWidth either side of x 0, behind the goal
    // line at z goalLineZ of the goal's parent frame.
    static engine::ClothNet* Hang(engine::Transform& goal, float halfWidth, float goalLineZ);
};

}  // namespace game
