#include "game/pitch/Stadium.h"

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/CrowdRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "game/core/PitchGeometry.h"

namespace game {

using engine::GameObject;
using engine::Material;
using engine::Matrix4;
using engine::MeshRenderer;
using engine::Primitives;
using engine::ProceduralTextures;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

constexpr Vector4 kSky{0.015f, 0.025f, 0.06f, 1.0f};
constexpr float kHalfLength = PitchGeometry::kGoalLineZ;
constexpr float kHalfWidth = PitchGeometry::kHalfWidth;

MeshRenderer* Place(const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                    std::shared_ptr<Material> material, const Vector3& position,
                    const Vector3& euler = Vector3(0.0f), bool shadows = false) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(position);
    go->transform().SetEulerAngles(euler);
    auto* renderer = go->AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
    renderer->isStatic = true;  // scenery never moves, so the renderer batches it
    renderer->castShadows = shadows;
    renderer->receiveShadows = shadows;
    return renderer;
}

Matrix4 At(const Vector3& position, const Vector3& euler = Vector3(0.0f),
           const Vector3& scale = Vector3(1.0f)) {
    return glm::translate(Matrix4(1.0f), position) * glm::mat4_cast(engine::EulerDegrees(euler)) *
           glm::scale(Matrix4(1.0f), scale);
}

std::shared_ptr<engine::Mesh> GoalFrame() {
    auto frame = std::make_shared<engine::Mesh>();
    frame->name = "goal frame";
    constexpr float r = PitchGeometry::kPostRadius;
    constexpr float postX = PitchGeometry::kPostX, barY = PitchGeometry::kBarHeight;
    const auto post = Primitives::Cylinder(r, barY + r, 16);
    const auto bar = Primitives::Cylinder(r, 2 * (postX + r), 16);
    for (float x : {-postX - r, postX + r}) {
        frame->Append(*post, At({x, (barY + r) * 0.5f, 0.0f}));
    }
    frame->Append(*bar, At({0.0f, barY + r, 0.0f}, {0, 0, 90}));
    // The stanchions that hold the net out behind the goal.
    const auto stay = Primitives::Cylinder(0.025f, 2.3f, 8);
    for (float x : {-postX - r, postX + r}) {
        frame->Append(*stay, At({x, 1.7f, 1.0f}, {-60.0f, 0, 0}));
    }
    return frame;
}

// One stand along one side of the pitch: its terraces, and the walls and roof round them.
struct StandSpec {
    Vector3 origin;  // front-left corner at ground level, seen from the pitch
    float yaw;       // turns the stand to face the pitch
    float length;
    int tiers;
};

struct StandMeshes {
    std::shared_ptr<engine::Mesh> terraces;   // textured: the steps are painted on one slope
    std::shared_ptr<engine::Mesh> structure;  // vertex coloured: front, ends, back wall and roof
};

constexpr float kTerraceStep = 0.9f, kTerraceRise = 0.55f, kFrontHeight = 1.35f;

// A flat four-cornered panel, front side towards a viewer who sees the corners where their names
// say; texture coordinates run from (0, 0) at bottom left to `uvTop` at top right.
engine::Mesh Panel(const Vector3& bottomLeft, const Vector3& bottomRight, const Vector3& topLeft,
                   const Vector3& topRight, const Vector2& uvTop = Vector2(1.0f)) {
    engine::Mesh panel = *Primitives::Quad();
    panel.positions = {bottomLeft, bottomRight, topLeft, topRight};
    for (engine::Vector2& uv : panel.uvs) uv *= uvTop;
    panel.RecalculateNormals();
    return panel;
}

// The terraces' paint, two tiers to a repeat from the bottom: each tier's tread, seen almost edge
// on from the pitch and lit from above, then the next tier's riser.
std::shared_ptr<engine::Texture> TerraceTexture() {
    static std::shared_ptr<engine::Texture> texture = [] {
        const Vector4 seatsA(0.1f, 0.14f, 0.32f, 1.0f), seatsB(0.13f, 0.18f, 0.4f, 1.0f);
        const Vector4 treadA = seatsA * Vector4(1.35f, 1.35f, 1.35f, 1.0f);
        const Vector4 treadB = seatsB * Vector4(1.35f, 1.35f, 1.35f, 1.0f);
        engine::Bitmap paint(2, 32, seatsA);
        // Rows from the top: the top of the picture is the far end of a repeat.
        paint.FillRect(0, 28, 2, 4, treadA);
        paint.FillRect(0, 16, 2, 12, seatsB);
        paint.FillRect(0, 12, 2, 4, treadB);
        paint.FillRect(0, 0, 2, 12, seatsA);
        return engine::Texture::Create(std::move(paint), "terraces");
    }();
    return texture;
}

// A software rasteriser shades in small square blocks, so rows of thin steps, each cutting through
// the blocks of the next, cost it more than half as much again as one slope with the steps painted
// on. From the pitch they look alike; walls close off the ends and the back.
StandMeshes StandMesh(const StandSpec& s, std::vector<Vector3>& seatFronts) {
    const auto block = Primitives::Cube();
    const Vector4 concrete(0.3f, 0.31f, 0.34f, 1.0f);
    const Matrix4 stand = At(s.origin, {0, s.yaw, 0});
    const auto local = [&](float x, float y, float z) { return Vector3(stand * Vector4(x, y, z, 1.0f)); };
    const float depth = kTerraceStep * static_cast<float>(s.tiers);
    const float top = kFrontHeight + kTerraceRise * static_cast<float>(s.tiers);
    const float slope = kTerraceRise / kTerraceStep;

    StandMeshes out{std::make_shared<engine::Mesh>(), std::make_shared<engine::Mesh>()};
    out.terraces->name = "stand terraces";
    out.structure->name = "stand";
    out.terraces->Append(Panel(local(0, kFrontHeight, 0), local(s.length, kFrontHeight, 0),
                               local(0, top, depth), local(s.length, top, depth),
                               Vector2(1.0f, static_cast<float>(s.tiers) * 0.5f)));
    // A wall at the front under the first tread, and one at each end, which is seen from either side.
    const engine::Mesh front = Panel(local(0, 0, 0), local(s.length, 0, 0), local(0, kFrontHeight, 0),
                                     local(s.length, kFrontHeight, 0));
    out.structure->Append(front, Matrix4(1.0f), &concrete);
    for (float x : {0.0f, s.length}) {
        const Vector3 back = local(x, 0, depth), front0 = local(x, 0, 0);
        const Vector3 backTop = local(x, top, depth), frontTop = local(x, kFrontHeight, 0);
        out.structure->Append(Panel(back, front0, backTop, frontTop), Matrix4(1.0f), &concrete);
        out.structure->Append(Panel(front0, back, frontTop, backTop), Matrix4(1.0f), &concrete);
    }
    // Fans stand at the front of each tread, on the slope.
    for (int tier = 0; tier < s.tiers; ++tier) {
        const float z = kTerraceStep * static_cast<float>(tier) + 0.2f;
        for (float along = 0.6f; along < s.length - 0.6f; along += 0.62f) {
            seatFronts.push_back(local(along, kFrontHeight + z * slope, z));
        }
    }
    const float back = depth + 0.3f;
    const float roofHeight = top + 2.45f;
    const float hidden = top - kTerraceRise - 0.3f;  // the back wall shows only above the terraces
    out.structure->Append(*block,
                          stand * At({s.length * 0.5f, (hidden + roofHeight) * 0.5f, back}, {},
                                     {s.length + 1.0f, roofHeight - hidden, 0.6f}),
                          &concrete);
    const Vector4 roof(0.06f, 0.06f, 0.08f, 1.0f);
    out.structure->Append(*block,
                          stand * At({s.length * 0.5f, roofHeight + 0.4f, back * 0.55f}, {-8.0f, 0, 0},
                                     {s.length + 1.0f, 0.3f, back + 2.0f}),
                          &roof);
    out.terraces->RecalculateBounds();
    out.structure->RecalculateBounds();
    return out;
}

std::shared_ptr<Material> VertexColoured() {
    auto m = Material::Lit(Vector4(1.0f));
    m->name = "vertex coloured";
    return m;
}

void AddBoards(float z, float fromX, float toX, float yaw, int& sponsor) {
    static const std::array<const char*, 6> names = {"STOPPAGE TIME", "FIZZ COLA", "KICK & GO",
                                                     "NIGHT MATCH",   "GOAL RUSH", "FAIR PLAY"};
    static const std::array<Vector4, 6> colours = {{{0.05f, 0.25f, 0.85f, 1},
                                                    {0.8f, 0.1f, 0.1f, 1},
                                                    {0.1f, 0.55f, 0.2f, 1},
                                                    {0.1f, 0.1f, 0.12f, 1},
                                                    {0.95f, 0.55f, 0.05f, 1},
                                                    {0.2f, 0.2f, 0.6f, 1}}};
    static std::array<std::shared_ptr<Material>, 6> faces;
    const auto face = Primitives::Quad(6.0f, 0.9f);
    for (float x = fromX; x < toX; x += 6.1f) {
        const int s = sponsor++ % 6;
        if (!faces[s]) {
            // LED boards glow at night, so they are unlit.
            faces[s] = Material::Unlit(
                Vector4(1.0f), ProceduralTextures::AdBoard(names[s], colours[s], Vector4(1.0f), 384, 64));
        }
        const Vector3 at = yaw == 0.0f ? Vector3(x + 3.0f, 0.45f, z) : Vector3(z, 0.45f, x + 3.0f);
        Place("Board", face, faces[s], at, {0, yaw, 0});
    }
}

}  // namespace

Stadium::Parts Stadium::Build(const Options& options) {
    Parts parts;
    engine::RenderSettings& settings = engine::RenderSystem::Get().settings;
    settings.ambientLight = Vector3(0.17f, 0.19f, 0.27f);
    settings.fog = true;
    settings.fogColor = Vector3(kSky);
    settings.fogDensity = 0.004f;
    settings.shadowMapSize = 2048;

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform().SetPosition({0.0f, 2.0f, kHalfLength - 17.0f});
    cameraObject->transform().LookAt({0.0f, 1.2f, kHalfLength});
    parts.camera = cameraObject->AddComponent<engine::Camera>();
    parts.camera->fieldOfView = 50.0f;
    parts.camera->farClipPlane = 400.0f;
    parts.camera->backgroundColor = kSky;

    // The floodlight banks as one shadowed key light from high over the main stand, and warm pools.
    GameObject* key = GameObject::Create("Floodlights");
    key->transform().SetEulerAngles({50.0f, 25.0f, 0.0f});
    parts.floodlights = key->AddComponent<engine::Light>();
    parts.floodlights->color = {1.0f, 0.97f, 0.9f};
    parts.floodlights->intensity = 1.05f;
    parts.floodlights->shadows = true;
    parts.floodlights->shadowDistance = 40.0f;
    parts.floodlights->shadowStrength = 0.7f;
    const std::array<Vector3, 4> towers = {{{-46, 26, 70}, {46, 26, 70}, {-46, 26, -4}, {46, 26, -4}}};
    for (const Vector3& t : towers) {
        GameObject* pool = GameObject::Create("Tower light");
        pool->transform().SetPosition(t + Vector3(0, -5, 0));
        auto* light = pool->AddComponent<engine::Light>();
        light->type = engine::LightType::Point;
        light->color = {1.0f, 0.9f, 0.75f};
        light->intensity = 0.4f;
        light->range = 70.0f;
    }

    // Pitch and the grass round it.
    engine::PitchLayout layout;
    layout.pixelsPerMeter = 10.0f;
    const float pitchW = layout.width + 2 * layout.margin, pitchL = layout.length + 2 * layout.margin;
    auto* pitch = Place("Pitch", Primitives::Plane(pitchW, pitchL, 8),
                        Material::Lit(Vector4(1.0f), ProceduralTextures::Pitch(layout)), Vector3(0.0f));
    pitch->receiveShadows = true;
    const auto surround = Material::Lit(Vector4(0.09f, 0.2f, 0.09f, 1.0f));
    for (float side : {-1.0f, 1.0f}) {
        Place("Surround", Primitives::Plane(40.0f, pitchL + 80.0f), surround,
              {side * (pitchW * 0.5f + 20.0f), 0, 0});
        Place("Surround", Primitives::Plane(pitchW, 40.0f), surround, {0, 0, side * (pitchL * 0.5f + 20.0f)});
    }

    if (options.goalFrameMesh) {
        auto white = Material::Lit(Vector4(0.97f, 0.97f, 0.97f, 1.0f));
        white->specular = 0.6f;
        Place("Goal frame", GoalFrame(), white, {0.0f, 0.0f, kHalfLength}, {}, true);
    }
    const auto yellow = Material::Lit(Vector4(0.95f, 0.8f, 0.1f, 1.0f));
    for (float x : {-kHalfWidth, kHalfWidth})
        Place("Corner post", Primitives::Cylinder(0.025f, 1.5f, 8), yellow, {x, 0.75f, kHalfLength});

    // Stands: behind the goal, down both sides, and a low one at the far end.
    std::vector<Vector3> homeSeats, awaySeats;
    const auto colours = VertexColoured();
    const auto terraces = Material::Lit(Vector4(1.0f), TerraceTexture());
    const std::array<StandSpec, 4> stands = {{
        {{-44.0f, 0.0f, kHalfLength + 7.0f}, 0.0f, 88.0f, 14},
        {{-kHalfWidth - 7.0f, 0.0f, -kHalfLength + 4.0f}, -90.0f, 2 * kHalfLength + 2.0f, 12},
        {{kHalfWidth + 7.0f, 0.0f, kHalfLength + 6.0f}, 90.0f, 2 * kHalfLength + 2.0f, 12},
        {{44.0f, 0.0f, -kHalfLength - 7.0f}, 180.0f, 88.0f, 8},
    }};
    for (size_t i = 0; i < stands.size(); ++i) {
        std::vector<Vector3>& seats = (i == 0 || i == 1) ? homeSeats : awaySeats;
        // Drawn after the fans, boards and players in front of it, which hide much of it.
        const StandMeshes meshes = StandMesh(stands[i], seats);
        Place("Stand", meshes.structure, colours, Vector3(0.0f))->drawOrder = 1;
        Place("Terraces", meshes.terraces, terraces, Vector3(0.0f))->drawOrder = 1;
    }

    int sponsor = 0;
    AddBoards(kHalfLength + 4.0f, -33.0f, 33.0f, 0.0f, sponsor);
    AddBoards(-kHalfWidth - 3.5f, -kHalfLength + 2.0f, kHalfLength - 2.0f, 90.0f, sponsor);
    AddBoards(kHalfWidth + 3.5f, -kHalfLength + 2.0f, kHalfLength - 2.0f, -90.0f, sponsor);

    // Floodlight towers with glowing heads.
    const auto steel = Material::Lit(Vector4(0.5f, 0.52f, 0.55f, 1.0f));
    auto lamp = Material::Unlit(Vector4(1.0f, 0.97f, 0.85f, 1.0f));
    lamp->emission = Vector3(0.4f);
    auto glow = Material::Unlit(Vector4(1.0f, 0.92f, 0.75f, 0.5f), ProceduralTextures::SoftDot(64));
    glow->blend = engine::BlendMode::Additive;
    glow->doubleSided = true;
    glow->fog = false;
    for (const Vector3& t : towers) {
        Place("Tower", Primitives::Cylinder(0.5f, t.y, 10), steel, {t.x, t.y * 0.5f, t.z});
        auto* lamps = Place("Lamps", Primitives::Cube({6.0f, 3.0f, 0.4f}), lamp, t + Vector3(0, 1, 0));
        lamps->transform().LookAt({0.0f, 0.0f, 25.0f});
        auto* halo = Place("Halo", Primitives::Quad(18.0f, 18.0f), glow, t + Vector3(0, 1, 0));
        halo->transform().LookAt(halo->transform().position() * 2.0f - parts.camera->transform().position());
    }

    // Fans: the home support behind the goal and down the left, the away fans opposite.
    const auto atlas = ProceduralTextures::CrowdAtlas(4, 32, 64);
    auto crowd = [&](const char* name, const std::vector<Vector3>& seats, const Vector4& team,
                     const Vector4& other) {
        auto* renderer = GameObject::Create(name)->AddComponent<engine::CrowdRenderer>();
        renderer->atlas = atlas;
        renderer->atlasColumns = 4;
        renderer->excitement = 0.35f;
        const int count = std::min(static_cast<int>(seats.size()), options.crowdCount / 2);
        for (int i = 0; i < count; ++i) {
            const Vector3& seat =
                seats[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(seats.size())))];
            engine::CrowdMember m;
            m.position =
                seat + Vector3(engine::Random::Range(-0.2f, 0.2f), -0.1f, engine::Random::Range(-0.1f, 0.1f));
            m.size = Vector2(0.55f, 0.85f) * engine::Random::Range(0.9f, 1.1f);
            const float pick = engine::Random::value();
            const Vector4 base = pick < 0.7f ? team : pick < 0.85f ? other : Vector4(0.2f, 0.2f, 0.22f, 1.0f);
            m.color = base * Vector4(Vector3(engine::Random::Range(0.8f, 1.0f)), 1.0f);
            m.variation = engine::Random::value();
            renderer->members.push_back(m);
        }
        renderer->MarkChanged();
        return renderer;
    };
    parts.homeEnd = crowd("Home fans", homeSeats, options.homeColour, options.awayColour);
    parts.awayEnd = crowd("Away fans", awaySeats, options.awayColour, options.homeColour);
    return parts;
}

}  // namespace game
