#pragma once

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace engine {

class PhysicsSystem;
struct BodyProxy;

enum class ForceMode {
    Force,           // newtons, applied over the next step
    Acceleration,    // m/s^2 whatever the mass, over the next step
    Impulse,         // newton-seconds, at once
    VelocityChange,  // m/s whatever the mass, at once
};

// Axes a body may not move along or turn about (world axes).
enum class RigidbodyConstraints : unsigned {
    None = 0,
    FreezePositionX = 1u << 0,
    FreezePositionY = 1u << 1,
    FreezePositionZ = 1u << 2,
    FreezeRotationX = 1u << 3,
    FreezeRotationY = 1u << 4,
    FreezeRotationZ = 1u << 5,
    FreezePosition = 7u << 0,
    FreezeRotation = 7u << 3,
    FreezeAll = 63u,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) != 0;
}

// A body moved by the physics world. Its colliders are those on this object and its children that
// have no nearer Rigidbody. The body's centre of mass is its Transform's origin.
//
// Drag damps velocity once per fixed step as v *= 1 / (1 + drag * dt), so a drag of 1 loses about
// 2% a step, and the same factor applies to angularDrag and the angular velocity.
// Fields may be changed at any time; the world reads them before each step.
class Rigidbody : public Component {
public:
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    float maxAngularVelocity = 7.0f;  // rad/s
    bool useGravity = true;
    // Moved only by its Transform or MovePosition/MoveRotation; pushes dynamic bodies, ignores forces.
    bool isKinematic = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    // World velocities; written back after every step.
    Vector3 velocity{0.0f};
    Vector3 angularVelocity{0.0f};  // rad/s

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 worldCenterOfMass() const { return position(); }
    // Moves the body to the pose during the next step (a kinematic body drags others along).
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    // 1 on each world axis the body may move along (angular: turn about), 0 where it is frozen.
    Vector3 FreeAxes(bool angular) const;

    void Sleep();
    void WakeUp();
    bool IsSleeping() const { return sleeping; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    void Push(const Vector3& amount, ForceMode mode, bool angular);
    Vector3 InverseInertiaTimes(const Vector3& angularImpulse) const;

    PhysicsSystem* system = nullptr;
    BodyProxy* proxy = nullptr;
    // Principal moments in the body's frame, known once the world has built the body.
    Vector3 inertia{0.0f};
    Vector3 pendingForce{0.0f};
    Vector3 pendingAcceleration{0.0f};
    Vector3 pendingTorque{0.0f};
    Vector3 pendingAngularAcceleration{0.0f};
    Vector3 pendingAngularImpulse{0.0f};  // torque impulses given before the inertia was known
    Vector3 movePosition{0.0f};
    Quaternion moveRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool hasMovePosition = false;
    bool hasMoveRotation = false;
    bool sleeping = false;
    bool sleepRequested = false;
    bool wakeRequested = false;
};

}  // namespace engine
