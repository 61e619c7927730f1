/*
 * Turns calls on a body into state for the physics world to read. Forces and accelerations add up
 * in pending fields, impulses and velocity changes mostly edit the velocities at once, and pose
 * targets and sleep requests wait behind flags. The force and torque methods all end in Push,
 * which picks the linear or angular field.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody::OnEnable() {
    system = &PhysicsSystem::Get();
    system->World().Add(*this);
}

void Rigidbody::OnDisable() {
    if (system) system->World().Remove(*this);
    system = nullptr;
}

Vector3 Rigidbody::FreeAxes(bool angular) const {
    // Rotation flags sit three bits above position flags, so FreezeRotationY (16) shifts down to 2
    // and gives (1, 0, 1).
    const auto bits = static_cast<unsigned>(constraints) >> (angular ? 3u : 0u);
    return Vector3((bits & 1u) ? 0.0f : 1.0f, (bits & 2u) ? 0.0f : 1.0f, (bits & 4u) ? 0.0f : 1.0f);
}

// The moments are in the body's frame, so the impulse is turned into it, scaled per axis and
// turned back. A zero moment yields no spin about its axis instead of a division by zero.
Vector3 Rigidbody::InverseInertiaTimes(const Vector3& angularImpulse) const {
    const Quaternion r = rotation();
    const Vector3 local = glm::inverse(r) * angularImpulse;
    const Vector3 inverse(inertia.x > 0 ? 1.0f / inertia.x : 0.0f, inertia.y > 0 ? 1.0f / inertia.y : 0.0f,
                          inertia.z > 0 ? 1.0f / inertia.z : 0.0f);
    return r * (local * inverse);
}

void Rigidbody::Push(const Vector3& amount, ForceMode mode, bool angular) {
    if (isKinematic) return;
    switch (mode) {
        case ForceMode::Force:
            (angular ? pendingTorque : pendingForce) += amount;
            break;
        case ForceMode::Acceleration:
            (angular ? pendingAngularAcceleration : pendingAcceleration) += amount;
            break;
        case ForceMode::Impulse:
            if (!angular) {
                // An impulse of 10 on a mass of 2 adds 5 m/s, except along frozen axes.
                if (mass > 0.0f) velocity += (amount / mass) * FreeAxes(false);
            } else if (inertia == Vector3(0.0f)) {
                pendingAngularImpulse += amount;  // the world applies it once it knows the shape
            } else {
                angularVelocity += InverseInertiaTimes(amount) * FreeAxes(true);
            }
            wakeRequested = true;
            break;
        case ForceMode::VelocityChange:
            (angular ? angularVelocity : velocity) += amount * FreeAxes(angular);
            wakeRequested = true;
            break;
    }
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    Push(force, mode, false);
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    AddForce(rotation() * force, mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& point, ForceMode mode) {
    AddForce(force, mode);
    // The lever arm starts at the centre of mass, so a force through it adds no torque.
    AddTorque(glm::cross(point - worldCenterOfMass(), force), mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    Push(torque, mode, true);
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
    AddTorque(rotation() * torque, mode);
}

Vector3 Rigidbody::position() const {
    return transform().position();
}
Quaternion Rigidbody::rotation() const {
    return transform().rotation();
}

void Rigidbody::MovePosition(const Vector3& target) {
    movePosition = target;
    hasMovePosition = true;
}

void Rigidbody::MoveRotation(const Quaternion& target) {
    moveRotation = glm::normalize(target);
    hasMoveRotation = true;
}

// The later of Sleep and WakeUp wins, since each clears the other's request; this also cancels the
// wake an earlier impulse asked for.
void Rigidbody::Sleep() {
    sleepRequested = true;
    wakeRequested = false;
}

void Rigidbody::WakeUp() {
    wakeRequested = true;
    sleepRequested = false;
}

}  // namespace engine
