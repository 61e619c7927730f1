#pragma once

#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/physics/ContactPoint.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// What OnCollisionEnter/Exit receive: the other side of the pair. The pointers are valid during the
// callback only; keep a Ref<> to hold on to any of them.
struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // the other collider's body, null when it is static
    GameObject* gameObject = nullptr;
    std::vector<ContactPoint> contacts;  // empty on exit
    Vector3 relativeVelocity{0.0f};      // this side's velocity minus the other's, before the step
    Vector3 impulse{0.0f};               // total impulse the step applied to this side
};

}  // namespace engine
