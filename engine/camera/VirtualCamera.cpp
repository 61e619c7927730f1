/*
 * Moves a virtual camera's own transform toward a follow target and turns it toward a look-at
 * target. Enabling registers it with CameraSystem, keeps the returned order for priority ties and
 * asks for a snap. UpdateCamera then positions first, aims from the new position and clears the
 * snap.
 */
#include "engine/camera/VirtualCamera.h"

#include <cmath>

#include "engine/camera/CameraSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
// ln(0.01): after the damping time 1% of the gap is left, whatever the frame rate.
constexpr float kLogResidual = -4.60517f;

float Approach(float damping, float dt) {
    // With damping 1 and dt 0.5 the exponential is 0.1, so 0.9 of the gap closes; a second such
    // step leaves 0.01. Zero damping returns early, before the division.
    if (damping <= 0.0f) return 1.0f;
    return 1.0f - std::exp(kLogResidual * dt / damping);
}

Transform* TransformOf(const Ref<GameObject>& target) {
    GameObject* object = target.Get();
    return object ? &object->transform() : nullptr;
}
}  // namespace

void VirtualCamera::SetFollow(Transform* target) {
    followTarget = target ? &target->gameObject() : nullptr;
}
void VirtualCamera::SetLookAt(Transform* target) {
    lookAtTarget = target ? &target->gameObject() : nullptr;
}
Transform* VirtualCamera::follow() const {
    return TransformOf(followTarget);
}
Transform* VirtualCamera::lookAt() const {
    return TransformOf(lookAtTarget);
}

void VirtualCamera::OnEnable() {
    snap = true;
    enabledAt = CameraSystem::Get().Register(this);
}

void VirtualCamera::OnDisable() {
    // Looks the system up without creating it, unlike Get, so disabling a camera never adds one.
    if (Engine* engine = Engine::CurrentOrNull()) {
        if (auto* system = engine->GetSystem<CameraSystem>()) system->Unregister(this);
    }
}

void VirtualCamera::UpdateCamera(float dt) {
    Transform& self = transform();
    Vector3 position = self.position();
    if (const Transform* target = follow()) {
        Vector3 offset = followOffset;
        if (offsetSpace == OffsetSpace::TargetYaw) {
            // Only the heading counts, not the pitch: a target facing +X gives 90 degrees, which
            // turns the offset (0, 2, -5) into (-5, 2, 0), still behind it.
            const Vector3 f = target->forward();
            offset = AngleAxis(glm::degrees(std::atan2(f.x, f.z)), Vector3(0, 1, 0)) * offset;
        }
        const Vector3 wanted = target->position() + offset;
        if (snap) {
            position = wanted;
        } else {
            for (int axis = 0; axis < 3; ++axis) {
                position[axis] += (wanted[axis] - position[axis]) * Approach(followDamping[axis], dt);
            }
        }
        self.SetPosition(position);
    }
    if (const Transform* target = lookAt()) {
        const Vector3 toTarget = target->position() + lookAtOffset - position;
        // A camera sitting on its target has no direction to face, and normalizing a zero vector
        // gives NaNs, so the rotation stays as it is.
        if (glm::length(toTarget) > 1.0e-5f) {
            const Quaternion wanted = LookRotation(glm::normalize(toTarget));
            self.SetRotation(snap ? wanted
                                  : glm::slerp(self.rotation(), wanted, Approach(lookAtDamping, dt)));
        }
    }
    snap = false;
}

}  // namespace engine
