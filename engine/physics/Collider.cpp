/*
 * Registers a collider with the physics world while it is enabled, and answers which enabled body
 * carries it and where its centre lies in the world.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void Collider::OnEnable() {
    system = &PhysicsSystem::Get();
    system->World().Add(*this);
}

void Collider::OnDisable() {
    if (system) system->World().Remove(*this);
    system = nullptr;
}

Rigidbody* Collider::attachedRigidbody() const {
    for (const Transform* t = &transform(); t; t = t->parent()) {
        for (Rigidbody* body : t->gameObject().GetComponents<Rigidbody>()) {
            if (body->enabled()) return body;
        }
    }
    return nullptr;
}

Vector3 Collider::WorldCenter() const {
    const Transform& t = transform();
    // With scale 2 and no rotation, a centre of (1, 0, 0) lies two units along x from the
    // position.
    return t.position() + t.rotation() * (center * t.lossyScale());
}

}  // namespace engine
