#include "engine/animation/SkinnedRigModel.h"

#include <algorithm>
#include <string>

#include "engine/animation/HumanoidRig.h"
#include "engine/animation/RigMeshCache.h"
#include "engine/animation/RigShapes.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {

namespace {
using B = HumanBone;

// Where weights blend from a bone to its child: within radius of the child's origin, along the
// way the child runs. A limb on the side of a wider parent (arms on the chest, legs on the hips)
// takes the parent's vertices only on its own side, between gateFrom and gateTo of x * side, and
// only near the joint.
struct Joint {
    HumanBone parent, child;
    float radius;
    bool up;  // the child runs up (+Y) from its origin rather than down
    float side = 0.0f;
    float gateFrom = 0.0f, gateTo = 0.0f;
};

constexpr Joint kJoints[] = {
    {B::Hips, B::Spine, 0.09f, true},
    {B::Spine, B::Chest, 0.1f, true},
    {B::Chest, B::Neck, 0.05f, true},
    {B::Neck, B::Head, 0.04f, true},
    {B::Chest, B::LeftUpperArm, 0.07f, false, -1.0f, 0.06f, 0.15f},
    {B::LeftUpperArm, B::LeftLowerArm, 0.06f, false},
    {B::LeftLowerArm, B::LeftHand, 0.035f, false},
    {B::Chest, B::RightUpperArm, 0.07f, false, 1.0f, 0.06f, 0.15f},
    {B::RightUpperArm, B::RightLowerArm, 0.06f, false},
    {B::RightLowerArm, B::RightHand, 0.035f, false},
    {B::Hips, B::LeftUpperLeg, 0.09f, false, -1.0f, -0.03f, 0.06f},
    {B::LeftUpperLeg, B::LeftLowerLeg, 0.07f, false},
    {B::LeftLowerLeg, B::LeftFoot, 0.05f, false},
    {B::Hips, B::RightUpperLeg, 0.09f, false, 1.0f, -0.03f, 0.06f},
    {B::RightUpperLeg, B::RightLowerLeg, 0.07f, false},
    {B::RightLowerLeg, B::RightFoot, 0.05f, false},
};

// Small details nobody sees on a far figure or in a soft shadow.
bool Detail(const RigPart& part) {
    return part.material == RigMaterial::Number || part.material == RigMaterial::Emblem ||
           part.material == RigMaterial::Eyes || std::max({part.size.x, part.size.y, part.size.z}) < 0.03f;
}

float SmoothStep(float from, float to, float x) {
    const float t = std::clamp((x - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// The child's share at a point: half at its origin, all of it a radius further along it.
float ChildShare(const Joint& joint, const Vector3& point) {
    const Matrix4 rest = SkinnedRigModel::RestMatrix(joint.child);
    const Vector3 axis = glm::normalize(Vector3(rest[1])) * (joint.up ? 1.0f : -1.0f);
    const float along = glm::dot(point - Vector3(rest[3]), axis);
    return std::clamp(0.5f + 0.5f * along / joint.radius, 0.0f, 1.0f);
}

std::shared_ptr<Material> SharedMaterial() {
    static const std::shared_ptr<Material> material = [] {
        auto m = Material::Lit(Vector4(1.0f));
        m->name = "Humanoid";
        m->specular = 0.2f;  // skin and hair catch the light a little
        return m;
    }();
    return material;
}
}  // namespace

Matrix4 SkinnedRigModel::RestMatrix(HumanBone bone) {
    static const std::array<Matrix4, kHumanBoneCount> rest = [] {
        std::array<Matrix4, kHumanBoneCount> out{};
        // Parents come before their children in HumanBone's order.
        for (int i = 0; i < kHumanBoneCount; ++i) {
            const auto b = static_cast<HumanBone>(i);
            const Matrix4 local = glm::translate(Matrix4(1.0f), HumanoidRig::RestPosition(b)) *
                                  glm::mat4_cast(HumanoidRig::RestRotation(b));
            out[static_cast<size_t>(i)] =
                b == B::Hips ? local : out[static_cast<size_t>(HumanoidRig::ParentOf(b))] * local;
        }
        return out;
    }();
    return rest[static_cast<size_t>(bone)];
}

SkinnedRigModel::Influence SkinnedRigModel::WeightsAt(HumanBone bone, const Vector3& restPoint) {
    std::array<float, kHumanBoneCount> share{};
    share[static_cast<size_t>(bone)] = 1.0f;
    for (const Joint& joint : kJoints) {
        if (joint.child == bone) {
            // Near its own origin a bone hands part of the point back to its parent.
            const float mine = ChildShare(joint, restPoint);
            share[static_cast<size_t>(joint.parent)] += 1.0f - mine;
            share[static_cast<size_t>(bone)] = mine;
        }
    }
    for (const Joint& joint : kJoints) {
        if (joint.parent != bone) continue;
        float child = ChildShare(joint, restPoint);
        if (joint.side != 0.0f) {
            const float reach = glm::distance(restPoint, Vector3(RestMatrix(joint.child)[3]));
            child *= SmoothStep(joint.gateFrom, joint.gateTo, restPoint.x * joint.side) *
                     (1.0f - SmoothStep(joint.radius, joint.radius * 2.5f, reach));
        }
        const float moved = share[static_cast<size_t>(bone)] * child;
        share[static_cast<size_t>(bone)] -= moved;
        share[static_cast<size_t>(joint.child)] += moved;
    }
    // The four strongest, renormalised.
    Influence out;
    std::array<int, kHumanBoneCount> order{};
    for (int i = 0; i < kHumanBoneCount; ++i) order[static_cast<size_t>(i)] = i;
    std::partial_sort(order.begin(), order.begin() + 4, order.end(), [&](int a, int b) {
        return share[static_cast<size_t>(a)] > share[static_cast<size_t>(b)];
    });
    float total = 0.0f;
    for (size_t i = 0; i < 4; ++i) {
        out.bones[i] = order[i];
        out.weights[i] = share[static_cast<size_t>(order[i])];
        total += out.weights[i];
    }
    for (float& w : out.weights) w /= total;
    return out;
}

std::shared_ptr<Mesh> SkinnedRigModel::BodyMesh(const std::vector<RigPart>& parts, bool coarse) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = coarse ? "Humanoid (coarse)" : "Humanoid";
    for (const RigPart& part : parts) {
        if (coarse && Detail(part)) continue;
        const Matrix4 place = RestMatrix(part.bone) * glm::translate(Matrix4(1.0f), part.offset) *
                              glm::mat4_cast(part.rotation);
        const size_t first = mesh->positions.size();
        mesh->Append(RigShapes::Shaped(part, coarse), place, &part.colour);
        for (size_t i = first; i < mesh->positions.size(); ++i) {
            const Influence influence = WeightsAt(part.bone, mesh->positions[i]);
            mesh->boneIndices.emplace_back(influence.bones[0], influence.bones[1], influence.bones[2],
                                           influence.bones[3]);
            mesh->boneWeights.emplace_back(influence.weights[0], influence.weights[1], influence.weights[2],
                                           influence.weights[3]);
        }
    }
    if (mesh->positions.empty()) return nullptr;
    mesh->MarkChanged();
    return mesh;
}

void SkinnedRigModel::Apply(HumanoidRig& rig) {
    auto* renderer = rig.gameObject().GetComponent<SkinnedMeshRenderer>();
    std::shared_ptr<Mesh> mesh = RigMeshCache::BodyMesh(rig.parts(), false);
    if (!mesh) {
        if (renderer) renderer->SetEnabled(false);
        return;
    }
    if (!renderer) renderer = rig.gameObject().AddComponent<SkinnedMeshRenderer>();
    renderer->bones.clear();
    renderer->bindPoses.clear();
    for (int i = 0; i < kHumanBoneCount; ++i) {
        const auto bone = static_cast<HumanBone>(i);
        Transform* t = rig.Bone(bone);
        renderer->bones.emplace_back(t ? &t->gameObject() : nullptr);
        renderer->bindPoses.push_back(glm::inverse(RestMatrix(bone)));
    }
    renderer->mesh = std::move(mesh);
    renderer->farMesh = RigMeshCache::BodyMesh(rig.parts(), true);
    renderer->material = SharedMaterial();
    // Humanoids throw shadows on the ground but take none: at their size self-shadowing is
    // hardly seen, and a receiving caster must be redrawn into the shadow map whenever it
    // stirs (idling figures never stop).
    renderer->receiveShadows = false;
    renderer->SetEnabled(true);
}

}  // namespace engine
