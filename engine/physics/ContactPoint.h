#pragma once

#include "engine/core/MathTypes.h"

namespace engine {

class Collider;

// One point where two colliders touch, seen from the receiving side.
struct ContactPoint {
    Vector3 point{0.0f};
    Vector3 normal{0.0f, 1.0f, 0.0f};  // unit, from the other collider toward this one
    float separation = 0.0f;           // negative while the shapes overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

}  // namespace engine
