#pragma once

#include "engine/core/MathTypes.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// "tutoPenalty", the training ground: a footballer at the spot of an empty goal in the night
// stadium, three targets in the goal, the shot hint and the lesson panel.
class TrainingGroundScene {
public:
    static constexpr const char* kName = "tutoPenalty";
    static constexpr float kLobutRadius = 0.46f;
    static constexpr float kLobutZ = 5.15f;  // just behind the goal line of a set-piece frame

    // The targets, in a set-piece frame (goal line z 5, centre x 0, ground y 0), in their order.
    static constexpr engine::Vector3 kLobutSpots[3] = {
        {-2.3f, 1.55f, kLobutZ}, {2.35f, 0.7f, kLobutZ}, {1.85f, 1.8f, kLobutZ}};

    static void Build();
    // One lesson target (a glowing ring with its trigger and sparks) under parent at a local
    // position; the free-kick lessons use the same targets with isFreekick set.
    static engine::GameObject* BuildLobut(engine::Transform& parent, int num, const engine::Vector3& at,
                                          bool isFreekick);
};

}  // namespace game
