#pragma once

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
// moves it after each step.
class ClothNet : public Component {
public:
    float damping = 0.04f;    // share of each particle's velocity lost per step
    float stiffness = 1.0f;   // share of a link's stretch corrected per pass, 0 to 1
    int iterations = 4;       // passes over the links per step
    float thickness = 0.03f;  // how far particles keep from the colliders
    float gravityScale = 1.0f;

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

    void Simulate(float dt, const Vector3& gravity);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Link {
        int a, b;
        float rest;
    };
    void AddLink(int a, int b);
    void Collide();

    int columnCount = 0;
    int rowCount = 0;
    std::vector<Vector3> local;
    std::vector<Vector3> positions;
    std::vector<Vector3> previous;
    std::vector<float> inverseMass;  // 0 for pinned particles
    std::vector<Link> links;
    std::vector<Ref<CapsuleCollider>> capsules;
    std::vector<Ref<SphereCollider>> spheres;
    struct Capsule {
        Vector3 a, b;
        float radius;
    };
    std::vector<Capsule> shapes;  // this step's colliders in world space (spheres have a == b)
    PhysicsSystem* system = nullptr;
};

}  // namespace engine
