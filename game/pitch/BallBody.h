#pragma once

#include "engine/core/Template.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// What every ball of the game is made of: a white sphere that collides, a rigid body resting on
// its spot until the kick (kinematic), and a source with the kick sound. Each mode's ball adds its
// own script on top.
struct BallBody {
    float radius;
    float mass;
    float drag;

    void AddTo(engine::GameObject& object) const;
    // The capsule the net reacts to once the ball is in.
    engine::Template CapsuleForWebs() const;
};

}  // namespace game
