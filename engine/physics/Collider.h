#pragma once

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/physics/PhysicsMaterial.h"

namespace engine {

class PhysicsSystem;
class Rigidbody;
struct ColliderProxy;

// A shape in the physics world. With an enabled Rigidbody on this object or a parent it is part of
// that body; without one it is static, and follows its Transform as a kinematic object once that moves
// (bones of an animated keeper), shoving bodies at the speed it moves. A jump of a metre or more in one
// step counts as being placed there, and shoves at no speed.
// Fields may be changed at any time; the world picks the change up before the next step or query.
class Collider : public Component {
public:
    // The shape in the collider's own space, before the Transform's scale.
    struct Shape {
        enum class Kind { Box, Sphere, Capsule, Plane };
        Kind kind = Kind::Box;
        Vector3 halfExtents{0.5f};
        float radius = 0.5f;
        float height = 2.0f;  // capsule: end to end, caps included
        int direction = 1;    // capsule axis: 0 x, 1 y, 2 z
        bool operator==(const Shape&) const = default;
    };

    bool isTrigger = false;
    Vector3 center{0.0f};  // local offset of the shape, scaled with the Transform
    PhysicsMaterial material;

    virtual Shape GetShape() const = 0;

    // The nearest enabled Rigidbody on this object or a parent, or null for a static collider.
    Rigidbody* attachedRigidbody() const;
    Vector3 WorldCenter() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    PhysicsSystem* system = nullptr;
    ColliderProxy* proxy = nullptr;
};

}  // namespace engine
