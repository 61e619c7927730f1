/*
 * Forwards static calls to the current engine's physics world. Reads use Find and fall back to a
 * plain answer when there is no physics system; the two setters use Get, which creates the system,
 * so that a setting made early is kept.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, bool hitTriggers) {
    PhysicsSystem* system = PhysicsSystem::Find();
    // Without a system nothing is hit, and hit is left as it was.
    return system && system->World().Raycast(ray, &hit, maxDistance, layerMask, hitTriggers);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, bool hitTriggers) {
    PhysicsSystem* system = PhysicsSystem::Find();
    return system && system->World().Raycast(ray, nullptr, maxDistance, layerMask, hitTriggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            bool hitTriggers) {
    PhysicsSystem* system = PhysicsSystem::Find();
    return system ? system->World().RaycastAll(ray, maxDistance, layerMask, hitTriggers)
                  : std::vector<RaycastHit>{};
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    PhysicsSystem::Get().World().IgnoreLayerCollision(a, b, ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    PhysicsSystem* system = PhysicsSystem::Find();
    return system && system->World().GetIgnoreLayerCollision(a, b);
}

Vector3 Physics::gravity() {
    PhysicsSystem* system = PhysicsSystem::Find();
    // The fallback applies until a system exists; after that the world's own value is returned.
    return system ? system->World().Gravity() : Vector3(0.0f, -9.81f, 0.0f);
}

void Physics::SetGravity(const Vector3& g) {
    PhysicsSystem::Get().World().SetGravity(g);
}

}  // namespace engine
