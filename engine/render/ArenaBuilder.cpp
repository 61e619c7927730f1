/*
 * Assembles a floodlit arena from generated meshes: ground, stands, towers, lights and crowd.
 * Place is the shared path for the mesh objects: it applies the builder's current parent, static
 * and shadow settings and counts them in meshes. Terraces bakes a stand into two meshes and
 * appends standing places to the caller's list. Floodlit writes the global render settings, and
 * the camera, lights and crowd are created directly, outside that count.
 */
#include "engine/render/ArenaBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/CrowdAtlas.h"
#include "engine/render/CrowdRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// A flat four-cornered panel, front side towards a viewer who sees the corners where their names
// say; texture coordinates run from (0, 0) at bottom left to `uvTop` at top right.
Mesh Panel(const Vector3& bottomLeft, const Vector3& bottomRight, const Vector3& topLeft,
           const Vector3& topRight, const Vector2& uvTop = Vector2(1.0f)) {
    // Copies the shared quad so that its indices and uvs are reused without changing the original;
    // positions must therefore keep the order bottom left, bottom right, top left, top right.
    Mesh panel = *Primitives::Quad();
    panel.positions = {bottomLeft, bottomRight, topLeft, topRight};
    for (Vector2& uv : panel.uvs) uv *= uvTop;
    panel.RecalculateNormals();
    return panel;
}

}  // namespace

MeshRenderer* ArenaBuilder::Place(const std::string& name, std::shared_ptr<Mesh> mesh,
                                  std::shared_ptr<Material> material, const Vector3& position,
                                  const Vector3& euler, const Vector3& scale) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetPosition(position);
    go->transform().SetEulerAngles(euler);
    go->transform().SetLocalScale(scale);
    ++meshes;
    auto* renderer = go->AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
    renderer->isStatic = isStatic;
    renderer->castShadows = castShadows;
    renderer->receiveShadows = receiveShadows;
    return renderer;
}

// Scale applies first, then rotation, then translation: the point (1, 0, 0) with scale 2, no turn
// and position (5, 0, 0) lands at x = 7.
Matrix4 ArenaBuilder::At(const Vector3& position, const Vector3& euler, const Vector3& scale) {
    return glm::translate(Matrix4(1.0f), position) * glm::mat4_cast(EulerDegrees(euler)) *
           glm::scale(Matrix4(1.0f), scale);
}

ArenaBuilder::NightParts ArenaBuilder::Floodlit(const Night& night, const Vector3& cameraAt,
                                                const Vector3& lookAt) {
    RenderSettings& settings = RenderSystem::Get().settings;
    settings.ambientLight = night.ambient;
    settings.fog = true;
    // Fog and the camera background below share the sky colour, so far geometry fades into the
    // backdrop instead of standing out against it.
    settings.fogColor = Vector3(night.sky);
    settings.fogDensity = night.fogDensity;
    settings.shadowMapSize = night.shadowMapSize;

    NightParts parts{};
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform().SetPosition(cameraAt);
    cameraObject->transform().LookAt(lookAt);
    parts.camera = cameraObject->AddComponent<Camera>();
    parts.camera->fieldOfView = 50.0f;
    parts.camera->farClipPlane = 400.0f;
    parts.camera->backgroundColor = night.sky;

    GameObject* key = GameObject::Create("Floodlights");
    key->transform().SetEulerAngles(night.keyEuler);
    parts.key = key->AddComponent<Light>();
    parts.key->color = Vector3(1.0f, 0.97f, 0.9f);
    parts.key->intensity = 1.05f;
    parts.key->shadows = true;
    parts.key->shadowDistance = night.shadowDistance;
    parts.key->shadowStrength = 0.7f;
    return parts;
}

MeshRenderer* ArenaBuilder::Ground(const std::string& fieldName, float width, float length,
                                   std::shared_ptr<Material> field, float stripWidth,
                                   const std::shared_ptr<Material>& strip) {
    MeshRenderer* ground =
        Place(fieldName, Primitives::Plane(width, length, 8), std::move(field), Vector3(0.0f));
    // The side strips run past both ends to fill the corners, and the end strips keep to the
    // field's width, so nothing overlaps. With width 60, length 100 and strip 5, the sides are 5
    // by 110 at x = ±32.5 and the ends 60 by 5 at z = ±52.5.
    for (float side : {-1.0f, 1.0f}) {
        Place("Surround", Primitives::Plane(stripWidth, length + 2.0f * stripWidth), strip,
              Vector3(side * (width * 0.5f + stripWidth * 0.5f), 0, 0));
        Place("Surround", Primitives::Plane(width, stripWidth), strip,
              Vector3(0, 0, side * (length * 0.5f + stripWidth * 0.5f)));
    }
    return ground;
}

// One repeat covers two tiers, matching the tiers * 0.5 that Terraces uses for the texture's
// height. From the near end, each half has 4 rows of lighter tread and then 12 of seats: 4 + 12 +
// 4 + 12 = 32.
std::shared_ptr<Texture> ArenaBuilder::TerracePaint(const Vector4& seatsA, const Vector4& seatsB) {
    const Vector4 treadA = seatsA * Vector4(1.35f, 1.35f, 1.35f, 1.0f);
    const Vector4 treadB = seatsB * Vector4(1.35f, 1.35f, 1.35f, 1.0f);
    Bitmap paint(2, 32, seatsA);
    // Rows from the top: the top of the picture is the far end of a repeat.
    paint.FillRect(0, 28, 2, 4, treadA);
    paint.FillRect(0, 16, 2, 12, seatsB);
    paint.FillRect(0, 12, 2, 4, treadB);
    paint.FillRect(0, 0, 2, 12, seatsA);
    return Texture::Create(std::move(paint), "terraces");
}

// Works in the stand's own space: x along the front, y up, z back into the rows; `local` applies
// the origin and yaw. With 10 tiers, step 0.8, rise 0.4 and frontHeight 1, the slope ends 8 deep
// and 5 high. The step must not be 0, as the slope divides by it.
void ArenaBuilder::Terraces(const Terrace& t, const TerraceLook& look, std::vector<Vector3>& spots) {
    const auto block = Primitives::Cube();
    const Matrix4 stand = At(t.origin, {0, t.yaw, 0});
    const auto local = [&](float x, float y, float z) { return Vector3(stand * Vector4(x, y, z, 1.0f)); };
    const float tiers = static_cast<float>(t.tiers);
    const float depth = look.step * tiers;
    const float front = look.frontHeight;
    const float top = front + look.rise * tiers;
    const float slope = look.rise / look.step;

    auto slopeMesh = std::make_shared<Mesh>();
    auto structure = std::make_shared<Mesh>();
    slopeMesh->name = "stand terraces";
    structure->name = "stand";
    slopeMesh->Append(Panel(local(0, front, 0), local(t.length, front, 0), local(0, top, depth),
                            local(t.length, top, depth), Vector2(1.0f, tiers * 0.5f)));
    const Mesh frontWall =
        Panel(local(0, 0, 0), local(t.length, 0, 0), local(0, front, 0), local(t.length, front, 0));
    structure->Append(frontWall, Matrix4(1.0f), &look.concrete);
    // Each end gets two panels with opposite winding, so it can be seen from outside and from
    // inside.
    for (float x : {0.0f, t.length}) {
        const Vector3 back = local(x, 0, depth), front0 = local(x, 0, 0);
        const Vector3 backTop = local(x, top, depth), frontTop = local(x, front, 0);
        structure->Append(Panel(back, front0, backTop, frontTop), Matrix4(1.0f), &look.concrete);
        structure->Append(Panel(front0, back, frontTop, backTop), Matrix4(1.0f), &look.concrete);
    }
    // Aisle centres lie at half of aisleEvery and then one aisleEvery apart, with 0.25 kept free
    // on each side. With aisleEvery 10 and aisleWidth 1.2 the margin is 0.85: at 5.5 the remainder
    // is 0.5, just past a centre; at 14.5 it is 9.5, just short of the next. Both count as aisle.
    const auto inAisle = [&](float along) {
        if (look.aisleEvery <= 0.0f) return false;
        const float offset = std::fmod(along - look.aisleEvery * 0.5f, look.aisleEvery);
        return std::abs(offset) < look.aisleWidth * 0.5f + 0.25f ||
               std::abs(offset) > look.aisleEvery - look.aisleWidth * 0.5f - 0.25f;
    };
    // A balcony needs rows above it to be worth one.
    const auto balconyAt = [&](int tier) {
        // With tierEvery 6 and 14 tiers, tier 6 gets a balcony, but tier 12 does not, since 12 + 2
        // is not below 14.
        return look.tierEvery > 0 && tier > 0 && tier + 2 < t.tiers && tier % look.tierEvery == 0;
    };
    // The crowd stands at the front of each tread, on the slope; the row behind a balcony wall
    // would only show their heads over it.
    for (int tier = 0; tier < t.tiers; ++tier) {
        if (balconyAt(tier)) continue;
        const float z = look.step * static_cast<float>(tier) + 0.2f;
        // Spots are appended, so several stands can fill the same list. The 0.6 keeps people off
        // the end walls, and spacing must be positive for the loop to advance.
        for (float along = 0.6f; along < t.length - 0.6f; along += look.spacing) {
            if (!inAisle(along)) spots.push_back(local(along, front + z * slope, z));
        }
    }
    // Stairways: lighter strips just over the paint, the full height of the slope.
    const float lift = 0.03f;
    // The aisleEvery test sits in the loop condition because a step of 0 would never end. The
    // centres match those of inAisle, so the strips run through the gaps in the crowd.
    for (float x = look.aisleEvery * 0.5f; look.aisleEvery > 0.0f && x < t.length; x += look.aisleEvery) {
        const float l = x - look.aisleWidth * 0.5f, r = x + look.aisleWidth * 0.5f;
        structure->Append(Panel(local(l, front + lift, 0), local(r, front + lift, 0), local(l, top + lift, depth),
                                local(r, top + lift, depth)),
                          Matrix4(1.0f), &look.aisle);
    }
    for (int tier = 1; tier < t.tiers; ++tier) {
        if (!balconyAt(tier)) continue;
        const float z = look.step * static_cast<float>(tier), y = front + z * slope;
        structure->Append(Panel(local(0, y - 0.1f, z), local(t.length, y - 0.1f, z), local(0, y + 0.9f, z),
                                local(t.length, y + 0.9f, z)),
                          Matrix4(1.0f), &look.balcony);
    }
    const float back = depth + 0.3f;
    const float roofHeight = top + 2.45f;
    const float hidden = top - look.rise - 0.3f;  // the back wall shows only above the slope
    structure->Append(*block,
                      stand * At({t.length * 0.5f, (hidden + roofHeight) * 0.5f, back}, {},
                                 {t.length + 1.0f, roofHeight - hidden, 0.6f}),
                      &look.concrete);
    const Matrix4 roof =
        stand * At({t.length * 0.5f, roofHeight + 0.4f, back * 0.55f}, {-8.0f, 0, 0}, {t.length + 1.0f, 0.3f, back + 2.0f});
    structure->Append(*block, roof, &look.roof);
    if (look.supportsEvery > 0.0f) {
        // The fascia along the roof's front edge, and the columns that carry it.
        const Vector3 edge = Vector3(glm::inverse(stand) * roof * Vector4(0.0f, 0.0f, -0.5f, 1.0f));
        // `edge` is the middle of the roof's front face, z = -0.5 before scaling, brought back
        // into stand space, so fascia and columns follow the tilted roof if its size changes.
        structure->Append(*block, stand * At({t.length * 0.5f, edge.y - 0.2f, edge.z}, {-8.0f, 0, 0},
                                             {t.length + 1.1f, 0.7f, 0.25f}),
                          &look.fascia);
        // From the ends inwards, and none in the middle, where they would stand behind the play.
        const float clear = t.length * 0.5f - look.supportsEvery * 0.75f;
        // With length 60 and supportsEvery 12, clear is 30 - 9 = 21, so x takes 0 and 12 and
        // columns stand at 0, 60, 12 and 48, leaving the middle 24 open. The 0.01 absorbs
        // rounding.
        for (float x = 0.0f; x < clear + 0.01f; x += look.supportsEvery) {
            for (float at : {x, t.length - x})
                structure->Append(*block, stand * At({at, (front + edge.y) * 0.5f, edge.z}, {}, {0.28f, edge.y - front, 0.28f}),
                                  &look.fascia);
        }
    }
    slopeMesh->RecalculateBounds();
    structure->RecalculateBounds();
    // The corners already carry the stand's origin and yaw, so both objects are placed at zero; a
    // transform here would move them twice.
    Place("Stand", structure, look.structure, Vector3(0.0f))->drawOrder = 1;
    Place("Terraces", slopeMesh, look.paint, Vector3(0.0f))->drawOrder = 1;
}

void ArenaBuilder::FloodlightPools(const Floodlights& lights) {
    for (const Vector3& head : lights.heads) {
        GameObject* pool = GameObject::Create("Tower light");
        pool->transform().SetPosition(head + Vector3(0.0f, -lights.poolDrop, 0.0f));
        auto* light = pool->AddComponent<Light>();
        light->type = LightType::Point;
        light->color = Vector3(1.0f, 0.9f, 0.75f);
        light->intensity = lights.poolIntensity;
        light->range = lights.poolRange;
    }
}

std::shared_ptr<Material> ArenaBuilder::FloodlightTowers(const Floodlights& lights, const Vector3& viewer) {
    const auto steel = Material::Lit(Vector4(0.5f, 0.52f, 0.55f, 1.0f));
    const auto lamp = Material::Unlit(Vector4(1.0f, 0.97f, 0.85f, 1.0f));
    lamp->emission = Vector3(0.4f);
    auto glow =
        Material::Unlit(Vector4(1.0f, 0.92f, 0.75f, lights.haloAlpha), ProceduralTextures::SoftDot(64));
    glow->blend = BlendMode::Additive;
    glow->doubleSided = true;
    glow->fog = false;
    // Copied from the finished glow, so this must come after blend, doubleSided and fog are set;
    // only the alpha differs.
    auto haze = std::make_shared<Material>(*glow);
    haze->color.w = lights.hazeAlpha;
    for (const Vector3& head : lights.heads) {
        Place("Tower", Primitives::Cylinder(0.5f, head.y, 10), steel, Vector3(head.x, head.y * 0.5f, head.z));
        auto* lamps =
            Place("Lamps", Primitives::Cube(Vector3(6.0f, 3.0f, 0.4f)), lamp, head + Vector3(0, 1, 0));
        lamps->transform().LookAt(lights.aim);
        auto* halo =
            Place("Halo", Primitives::Quad(lights.haloSize, lights.haloSize), glow, head + Vector3(0, 1, 0));
        // Aims at the viewer's mirror point beyond the halo, so the quad looks directly away from
        // the viewer: a halo at z 10 and a viewer at z -30 give a target at z 50. It is turned
        // once, here.
        halo->transform().LookAt(halo->transform().position() * 2.0f - viewer);
        if (lights.hazeSize > 0.0f) {
            auto* glowing =
                Place("Haze", Primitives::Quad(lights.hazeSize, lights.hazeSize), haze, head + Vector3(0, 0.5f, 0));
            glowing->transform().LookAt(glowing->transform().position() * 2.0f - viewer);
        }
    }
    return steel;
}

CrowdRenderer* ArenaBuilder::Crowd(const std::string& name, std::shared_ptr<Texture> atlas, int atlasColumns,
                                   float excitement, Transform* parent) {
    auto* crowd = GameObject::Create(name, parent)->AddComponent<CrowdRenderer>();
    crowd->atlas = std::move(atlas);
    crowd->atlasColumns = atlasColumns;
    crowd->atlasRows = CrowdAtlas::kRows;
    crowd->excitement = excitement;
    return crowd;
}

CrowdMember ArenaBuilder::Spectator(const Vector3& feet, const Vector2& size,
                                    const std::function<Vector4()>& shirt) {
    CrowdMember m;
    m.position = feet;
    // The draws come in a fixed order (size, shirt, shade, variation); reordering them would
    // change how a given random sequence maps to the crowd.
    m.size = size * Random::Range(0.9f, 1.1f);
    const Vector4 colour = shirt();
    // One factor dims red, green and blue alike and leaves alpha alone, so the hue holds: at 0.8,
    // (1, 0.5, 0) becomes (0.8, 0.4, 0).
    m.color = colour * Vector4(Vector3(Random::Range(0.8f, 1.0f)), 1.0f);
    m.variation = Random::value();
    return m;
}

}  // namespace engine
