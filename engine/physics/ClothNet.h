#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

namespace engine {

class CapsuleCollider;
class PhysicsSystem;
class SphereCollider;

// A cloth of particles on a grid, the goal net: distance links between neighbours (and across each
// cell, so it does not shear flat), pinned particles that follow the object's Transform, and
// collisions with the sphere and capsule colliders it is given, nothing else. The physics world
// moves it after each step. It pushes nothing back, so whether it moves changes nothing else.
//
// A net hangs still most of the time: once no particle has moved faster than sleepSpeed for
// sleepSeconds it sleeps, costing nothing, until its pins move (the Transform), gravity changes,
// or one of its colliders comes near, moves near it or leaves.
class ClothNet : public Component {
public:
    float damping = 0.04f;    // share of each particle's velocity lost per step
    float stiffness = 1.0f;   // share of a link's stretch corrected per pass, 0 to 1
    int iterations = 4;       // passes over the links per step
    float thickness = 0.03f;  // how far particles keep from the colliders
    float gravityScale = 1.0f;
    float sleepSpeed = 0.005f;  // metres a second
    float sleepSeconds = 0.5f;

    // columns x rows particles at origin + column * columnStep + row * rowStep, in local space.
    void Build(int columns, int rows, const Vector3& origin, const Vector3& columnStep,
               const Vector3& rowStep);
    // Any layout: one local position per particle, row by row (index = row * columns + column).
    // Links rest at the distances of this layout. False, and the cloth is left as it was, on a bad size.
    bool Build(int columns, int rows, std::vector<Vector3> localPositions);
    void SetPinned(int column, int row, bool pinned);
    // Row 0 is the top edge, column 0 the left one.
    void PinEdges(bool top, bool bottom, bool left, bool right);
    bool IsPinned(int column, int row) const;

    // The colliders the cloth reacts to replace the previous list.
    void SetCapsuleColliders(const std::vector<CapsuleCollider*>& list);
    void SetSphereColliders(const std::vector<SphereCollider*>& list);
    std::size_t CapsuleColliderCount() const { return capsules.size(); }

    // World positions, row by row, for drawing.
    const std::vector<Vector3>& Positions() const { return positions; }
    int columns() const { return columnCount; }
    int rows() const { return rowCount; }
    // Changes whenever Positions() does, so a mesh drawn from them is rebuilt only then.
    std::uint64_t moveCount() const { return moves; }
    bool sleeping() const { return asleep; }
    void WakeUp();

    void Simulate(float dt, const Vector3& gravity);

    // A run nobody watches (headless) has no use for the nets' motion, which pushes nothing back:
    // with simulation off they hang as built and cost nothing.
    static void SetSimulationEnabled(bool enabled);
    static bool SimulationEnabled();

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Link {
        int a, b;
        float rest;
    };
    struct Capsule {
        Vector3 a, b;
        float radius;
    };
    void AddLink(int a, int b);
    void GatherShapes();
    void Collide();
    void Sleep(const Matrix4& pose, const Vector3& fall);
    // This step's colliders that come within reach of the particles' box, in order.
    void ShapesNear(std::vector<Capsule>& out) const;

    int columnCount = 0;
    int rowCount = 0;
    std::vector<Vector3> local;
    std::vector<Vector3> positions;
    std::vector<Vector3> previous;
    std::vector<float> inverseMass;  // 0 for pinned particles
    std::vector<Link> links;
    std::vector<Ref<CapsuleCollider>> capsules;
    std::vector<Ref<SphereCollider>> spheres;
    std::vector<Capsule> shapes;  // this step's colliders in world space (spheres have a == b)
    PhysicsSystem* system = nullptr;

    std::uint64_t moves = 0;
    int stillSteps = 0;
    bool asleep = false;
    // What the net slept in: any change wakes it.
    Matrix4 sleptPose{1.0f};
    Vector3 sleptFall{0.0f};
    Vector3 boxMin{0.0f}, boxMax{0.0f};  // the particles' bounds
    std::vector<Capsule> sleptNear;
    std::vector<Capsule> near;  // scratch, kept to save allocating each step
};

}  // namespace engine
