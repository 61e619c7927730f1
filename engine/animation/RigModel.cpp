#include "engine/animation/RigModel.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/animation/HumanoidRig.h"
#include "engine/animation/RigMeshCache.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace engine {

namespace {
// Parts no bigger than this (eyes, ears, cuffs) are drawn with few facets even close up.
constexpr float kSmallPart = 0.06f;

// Unit shapes, sized and tapered per part; coarse ones have about a quarter of the triangles.
const Mesh& UnitShape(RigShape shape, bool coarse = false) {
    static const std::shared_ptr<Mesh> box = Primitives::Cube(Vector3(1.0f));
    static const std::shared_ptr<Mesh> cylinder = Primitives::Cylinder(0.5f, 1.0f, 14);
    static const std::shared_ptr<Mesh> sphere = Primitives::Sphere(0.5f, 14, 10);
    static const std::shared_ptr<Mesh> coarseCylinder = Primitives::Cylinder(0.5f, 1.0f, 6);
    static const std::shared_ptr<Mesh> coarseSphere = Primitives::Sphere(0.5f, 7, 5);
    switch (shape) {
        case RigShape::Box:
            return *box;
        case RigShape::Cylinder:
            return coarse ? *coarseCylinder : *cylinder;
        default:
            return coarse ? *coarseSphere : *sphere;
    }
}

Mesh Shaped(const RigPart& part, bool coarse) {
    coarse = coarse || std::max({part.size.x, part.size.y, part.size.z}) <= kSmallPart;
    if (part.shape == RigShape::Capsule) {
        return *Primitives::Capsule(part.size.x * 0.5f, part.size.y, coarse ? 8 : 12, coarse ? 3 : 6);
    }
    Mesh mesh = UnitShape(part.shape, coarse);
    for (Vector3& p : mesh.positions) {
        // Unit shapes span y -0.5..0.5: the taper scales width and depth from bottom to top.
        const float widen = part.shape == RigShape::Sphere ? 1.0f : Lerp(1.0f, part.taper, p.y + 0.5f);
        p = Vector3(p.x * part.size.x * widen, p.y * part.size.y, p.z * part.size.z * widen);
    }
    mesh.RecalculateNormals();
    return mesh;
}

// Seven-segment digits in small boxes: a number on the back needs no font texture.
void AppendNumber(Mesh& out, const RigPart& part, const Matrix4& place) {
    static constexpr std::array<unsigned char, 10> kSegments = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                                                0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    const std::string digits = std::to_string(part.variant < 0 ? 0 : part.variant % 100);
    const float height = part.size.y * 0.8f;
    const float width = height * 0.5f;
    const float bar = height * 0.14f;
    const float gap = width * 0.35f;
    const float total =
        static_cast<float>(digits.size()) * width + static_cast<float>(digits.size() - 1) * gap;
    const Mesh& box = UnitShape(RigShape::Box);
    for (size_t d = 0; d < digits.size(); ++d) {
        const unsigned char mask = kSegments[static_cast<size_t>(digits[d] - '0')];
        const float cx = -total * 0.5f + width * 0.5f + static_cast<float>(d) * (width + gap);
        // a top, b top right, c bottom right, d bottom, e bottom left, f top left, g middle
        const std::array<Vector4, 7> segments = {{{cx, height * 0.5f, width, bar},
                                                  {cx + width * 0.5f, height * 0.25f, bar, height * 0.5f},
                                                  {cx + width * 0.5f, -height * 0.25f, bar, height * 0.5f},
                                                  {cx, -height * 0.5f, width, bar},
                                                  {cx - width * 0.5f, -height * 0.25f, bar, height * 0.5f},
                                                  {cx - width * 0.5f, height * 0.25f, bar, height * 0.5f},
                                                  {cx, 0.0f, width, bar}}};
        for (size_t s = 0; s < segments.size(); ++s) {
            if (!(mask & (1u << s))) continue;
            const Vector4& g = segments[s];
            const Matrix4 at = place * glm::translate(Matrix4(1.0f), Vector3(g.x, g.y, 0.0f)) *
                               glm::scale(Matrix4(1.0f), Vector3(g.z, g.w, part.size.z));
            out.Append(box, at, &part.colour);
        }
    }
}

std::shared_ptr<Material> SharedMaterial() {
    static const std::shared_ptr<Material> material = [] {
        auto m = Material::Lit(Vector4(1.0f));
        m->name = "Humanoid";
        m->specular = 0.15f;
        return m;
    }();
    return material;
}
}  // namespace

std::shared_ptr<Mesh> RigModel::BoneMesh(const std::vector<RigPart>& parts, HumanBone bone, bool coarse) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = std::string(HumanBoneName(bone)) + (coarse ? " (coarse)" : "");
    for (const RigPart& part : parts) {
        if (part.bone != bone) continue;
        const Matrix4 place = glm::translate(Matrix4(1.0f), part.offset) * glm::mat4_cast(part.rotation);
        if (part.material == RigMaterial::Number) {
            AppendNumber(*mesh, part, place);
            continue;
        }
        mesh->Append(Shaped(part, coarse), place, &part.colour);
    }
    if (mesh->positions.empty()) return nullptr;
    mesh->MarkChanged();
    return mesh;
}

void RigModel::Apply(HumanoidRig& rig) {
    for (int i = 0; i < kHumanBoneCount; ++i) {
        const auto bone = static_cast<HumanBone>(i);
        Transform* t = rig.Bone(bone);
        if (!t) continue;
        std::shared_ptr<Mesh> mesh = RigMeshCache::BoneMesh(rig.parts(), bone, false);
        auto* renderer = t->gameObject().GetComponent<MeshRenderer>();
        if (!mesh) {
            if (renderer) renderer->SetEnabled(false);
            continue;
        }
        if (!renderer) renderer = t->gameObject().AddComponent<MeshRenderer>();
        renderer->mesh = std::move(mesh);
        renderer->farMesh = RigMeshCache::BoneMesh(rig.parts(), bone, true);
        renderer->material = SharedMaterial();
        // Humanoids throw shadows on the ground but take none: at their size self-shadowing is
        // hardly seen, and a receiving caster must be redrawn into the shadow map whenever it
        // stirs (idling figures never stop).
        renderer->receiveShadows = false;
        renderer->SetEnabled(true);
    }
}

}  // namespace engine
