/*
 * Simulates a grid of cloth particles in world space. Build lays out the particles and links, and
 * OnEnable puts them back in that layout and registers the cloth with the physics world. Each
 * Simulate call gathers the colliders, decides whether a sleeping cloth may stay asleep, moves the
 * particles, and then alternates link corrections with collisions. Velocity is not stored: it is
 * the difference between positions and previous, so code that places a particle at rest must set
 * both.
 */
#include "engine/physics/ClothNet.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

namespace {
// One switch for every cloth in the process; being atomic, it can be flipped while another thread
// reads it.
std::atomic<bool> simulationEnabled{true};
}  // namespace

void ClothNet::SetSimulationEnabled(bool enabled) {
    simulationEnabled = enabled;
}

bool ClothNet::SimulationEnabled() {
    return simulationEnabled;
}

void ClothNet::OnEnable() {
    system = &PhysicsSystem::Get();
    system->World().Add(*this);
    // Start from the layout wherever the object now stands.
    const Matrix4 m = transform().localToWorldMatrix();
    // Setting both arrays to the same point clears old motion, so the cloth does not shoot off
    // after being moved while disabled.
    for (size_t i = 0; i < local.size(); ++i)
        positions[i] = previous[i] = Vector3(m * Vector4(local[i], 1.0f));
    WakeUp();
}

void ClothNet::OnDisable() {
    // The stored pointer doubles as a mark of being registered, so a call without an earlier
    // OnEnable does nothing.
    if (system) system->World().Remove(*this);
    system = nullptr;
}

void ClothNet::Build(int cols, int rowsWanted, const Vector3& origin, const Vector3& columnStep,
                     const Vector3& rowStep) {
    std::vector<Vector3> layout;
    for (int r = 0; r < rowsWanted; ++r) {
        for (int c = 0; c < cols; ++c) layout.push_back(origin + columnStep * float(c) + rowStep * float(r));
    }
    Build(cols, rowsWanted, std::move(layout));
}

bool ClothNet::Build(int cols, int rowsWanted, std::vector<Vector3> localPositions) {
    // This check comes before any member is changed, so a refused call leaves the old cloth
    // intact.
    if (cols < 2 || rowsWanted < 2 || localPositions.size() != static_cast<size_t>(cols) * rowsWanted) {
        Log::Error("ClothNet '", name(), "': needs at least 2 x 2 particles and one position each, got ",
                   cols, " x ", rowsWanted, " and ", localPositions.size());
        return false;
    }
    columnCount = cols;
    rowCount = rowsWanted;
    local = std::move(localPositions);
    const Matrix4 m = transform().localToWorldMatrix();
    positions.resize(local.size());
    // World positions must be ready before the links are made, because AddLink measures rest
    // lengths from them. The Transform's scale at this moment is therefore part of those lengths.
    for (size_t i = 0; i < local.size(); ++i) positions[i] = Vector3(m * Vector4(local[i], 1.0f));
    previous = positions;
    // Every particle starts free, so pins set before a rebuild have to be set again.
    inverseMass.assign(local.size(), 1.0f);
    links.clear();
    for (int r = 0; r < rowCount; ++r) {
        for (int c = 0; c < columnCount; ++c) {
            const int i = r * columnCount + c;
            // Each particle links only to the right and down, plus both diagonals of its cell, so
            // no pair is added twice. A 3 x 3 grid gets 6 horizontal, 6 vertical and 8 diagonal
            // links.
            if (c + 1 < columnCount) AddLink(i, i + 1);
            if (r + 1 < rowCount) AddLink(i, i + columnCount);
            if (c + 1 < columnCount && r + 1 < rowCount) {
                AddLink(i, i + columnCount + 1);
                AddLink(i + 1, i + columnCount);
            }
        }
    }
    WakeUp();
    return true;
}

void ClothNet::AddLink(int a, int b) {
    links.push_back(
        {a, b, glm::length(positions[static_cast<size_t>(b)] - positions[static_cast<size_t>(a)])});
}

// An inverse mass of 0 makes a particle immovable for links and colliders. On the next simulated
// step a pinned particle jumps to its place in the built layout, not to where it hung when pinned.
void ClothNet::SetPinned(int column, int row, bool pinned) {
    if (column < 0 || column >= columnCount || row < 0 || row >= rowCount) return;
    inverseMass[static_cast<size_t>(row * columnCount + column)] = pinned ? 0.0f : 1.0f;
    WakeUp();
}

// Only adds pins; an edge passed as false keeps those it has.
void ClothNet::PinEdges(bool top, bool bottom, bool left, bool right) {
    for (int r = 0; r < rowCount; ++r) {
        for (int c = 0; c < columnCount; ++c) {
            if ((top && r == 0) || (bottom && r == rowCount - 1) || (left && c == 0) ||
                (right && c == columnCount - 1)) {
                SetPinned(c, r, true);
            }
        }
    }
}

bool ClothNet::IsPinned(int column, int row) const {
    if (column < 0 || column >= columnCount || row < 0 || row >= rowCount) return false;
    return inverseMass[static_cast<size_t>(row * columnCount + column)] == 0.0f;
}

void ClothNet::SetCapsuleColliders(const std::vector<CapsuleCollider*>& list) {
    capsules.assign(list.begin(), list.end());
}

void ClothNet::SetSphereColliders(const std::vector<SphereCollider*>& list) {
    spheres.assign(list.begin(), list.end());
}

void ClothNet::WakeUp() {
    asleep = false;
    stillSteps = 0;
}

// Rebuilds the world-space shapes, spheres first and then capsules. This fixed order matters,
// because the sleep test compares shapes by index.
void ClothNet::GatherShapes() {
    shapes.clear();
    for (const Ref<SphereCollider>& s : spheres) {
        if (!s || !s->isActiveAndEnabled()) continue;
        const Vector3 scale = glm::abs(s->transform().lossyScale());
        const Vector3 c = s->WorldCenter();
        // A sphere stays a sphere under uneven scale by taking the largest axis.
        shapes.push_back({c, c, s->GetShape().radius * std::max({scale.x, scale.y, scale.z})});
    }
    for (const Ref<CapsuleCollider>& cap : capsules) {
        if (!cap || !cap->isActiveAndEnabled()) continue;
        const Collider::Shape shape = cap->GetShape();
        const Vector3 scale = glm::abs(cap->transform().lossyScale());
        const float radius =
            shape.radius * std::max(scale[(shape.direction + 1) % 3], scale[(shape.direction + 2) % 3]);
        // Half the length of the straight part. With radius 0.5, height 2 and no scaling it is 1 -
        // 0.5 = 0.5; doubling the width makes the radius 1 and leaves 0, which is a sphere.
        const float half = std::max(0.0f, 0.5f * shape.height * scale[shape.direction] - radius);
        Vector3 axis(0.0f);
        axis[shape.direction] = 1.0f;
        axis = cap->transform().rotation() * axis;
        const Vector3 c = cap->WorldCenter();
        shapes.push_back({c - axis * half, c + axis * half, radius});
    }
}

// Relies on boxMin and boxMax, which Sleep sets, so the result has meaning only for a sleeping
// cloth.
void ClothNet::ShapesNear(std::vector<Capsule>& out) const {
    out.clear();
    for (const Capsule& s : shapes) {
        const Vector3 reach(s.radius + thickness);
        const Vector3 low = glm::min(s.a, s.b) - reach;
        const Vector3 high = glm::max(s.a, s.b) + reach;
        if (glm::all(glm::lessThanEqual(low, boxMax)) && glm::all(glm::greaterThanEqual(high, boxMin)))
            out.push_back(s);
    }
}

void ClothNet::Sleep(const Matrix4& pose, const Vector3& fall) {
    asleep = true;
    previous = positions;  // it wakes from rest
    sleptPose = pose;
    sleptFall = fall;
    boxMin = boxMax = positions.front();
    for (const Vector3& p : positions) {
        boxMin = glm::min(boxMin, p);
        boxMax = glm::max(boxMax, p);
    }
    // Must follow the box computation above, since ShapesNear tests against it.
    ShapesNear(sleptNear);
}

void ClothNet::Simulate(float dt, const Vector3& gravity) {
    if (positions.empty() || !isActiveAndEnabled() || !simulationEnabled) return;
    // Needed even while asleep, because the wake test looks at where the colliders are now.
    GatherShapes();
    const Matrix4 m = transform().localToWorldMatrix();
    // The displacement gravity adds in one step: -9.81 with dt 0.02 gives about -0.0039. Since dt
    // is part of it, a changed step length also wakes a cloth that gravity acts on.
    const Vector3 fall = gravity * gravityScale * dt * dt;
    if (asleep) {
        // A collider that keeps within a millimetre of where it was leaves the net as it lies.
        constexpr float kStill = 1e-3f;
        ShapesNear(near);
        // The comparison is with the shapes at the moment of falling asleep, not those of the last
        // step, so slow drift adds up and wakes the cloth in the end.
        bool touched = near.size() != sleptNear.size();
        for (size_t i = 0; i < near.size() && !touched; ++i) {
            touched = glm::length(near[i].a - sleptNear[i].a) > kStill ||
                      glm::length(near[i].b - sleptNear[i].b) > kStill ||
                      near[i].radius != sleptNear[i].radius;
        }
        if (!touched && m == sleptPose && fall == sleptFall) return;
        WakeUp();
    }
    ++moves;

    // Pinned particles ride on the Transform; the rest move by Verlet integration.
    const float keep = 1.0f - std::clamp(damping, 0.0f, 1.0f);
    for (size_t i = 0; i < positions.size(); ++i) {
        if (inverseMass[i] == 0.0f) {
            positions[i] = previous[i] = Vector3(m * Vector4(local[i], 1.0f));
            continue;
        }
        const Vector3 p = positions[i];
        positions[i] += (p - previous[i]) * keep + fall;
        previous[i] = p;
    }
    const float k = std::clamp(stiffness, 0.0f, 1.0f);
    // Each link sees the corrections of the links before it, so more passes spread a pull further
    // and make the cloth stiffer.
    for (int pass = 0; pass < std::max(1, iterations); ++pass) {
        for (const Link& l : links) {
            Vector3& a = positions[static_cast<size_t>(l.a)];
            Vector3& b = positions[static_cast<size_t>(l.b)];
            const float wa = inverseMass[static_cast<size_t>(l.a)];
            const float wb = inverseMass[static_cast<size_t>(l.b)];
            const float w = wa + wb;
            // Both ends are pinned: there is nothing to move, and the division below would be by
            // zero.
            if (w == 0.0f) continue;
            const Vector3 d = b - a;
            const float len = glm::length(d);
            if (len < 1e-9f) continue;
            // The correction is shared by inverse mass. At full stiffness, a link with rest 1
            // stretched to 1.2 moves two free ends 0.1 each, or a single free end 0.2 when the
            // other is pinned.
            const Vector3 fix = d * (k * (len - l.rest) / (len * w));
            a += fix * wa;
            b -= fix * wb;
        }
        // Colliding after every pass gives the colliders the last word over links that pull
        // particles inside.
        Collide();
    }

    // Still this step when no particle moved faster than sleepSpeed.
    const float stillStep = sleepSpeed * dt;
    float fastest2 = 0.0f;
    for (size_t i = 0; i < positions.size(); ++i) {
        const Vector3 d = positions[i] - previous[i];
        fastest2 = std::max(fastest2, glm::dot(d, d));
    }
    // One faster step starts the count again. With dt 0.02 and the default half second, about 25
    // still steps in a row are needed.
    stillSteps = fastest2 <= stillStep * stillStep ? stillSteps + 1 : 0;
    if (dt > 0.0f && static_cast<float>(stillSteps) * dt >= sleepSeconds) Sleep(m, fall);
}

// Moves each free particle that is closer than radius plus thickness to a shape's axis out to that
// distance. It leaves previous alone, so the push also counts as velocity in the next step.
void ClothNet::Collide() {
    for (const Capsule& s : shapes) {
        const Vector3 axis = s.b - s.a;
        const float axisLength2 = glm::dot(axis, axis);
        const float reach = s.radius + thickness;
        for (size_t i = 0; i < positions.size(); ++i) {
            if (inverseMass[i] == 0.0f) continue;
            Vector3& p = positions[i];
            // Finds the nearest point on the segment, 0 at one end and 1 at the other. A sphere
            // has no length, so it uses 0 and avoids a division by zero.
            const float t =
                axisLength2 > 0.0f ? std::clamp(glm::dot(p - s.a, axis) / axisLength2, 0.0f, 1.0f) : 0.0f;
            const Vector3 nearest = s.a + axis * t;
            const Vector3 d = p - nearest;
            const float dist2 = glm::dot(d, d);
            if (dist2 >= reach * reach) continue;
            const float dist = std::sqrt(dist2);
            // A particle exactly on the axis is pushed out along the previous step's motion.
            const Vector3 out =
                dist > 1e-6f ? d / dist : glm::normalize(previous[i] - p + Vector3(0, 1e-4f, 0));
            // For a particle on the axis that has not moved, the small y offset alone sets the
            // direction, and it leaves straight up.
            p = nearest + out * reach;
        }
    }
}

}  // namespace engine
