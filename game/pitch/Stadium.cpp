/*
 * Assembles the night-time ground in one pass: lights and camera, pitch, goal frame, sky, stands,
 * boards, towers and fans, and returns handles to the main parts. Build drives the helpers above
 * it through one ArenaBuilder, whose parent decides which object the placed pieces hang from. The
 * order carries data: Floodlit yields the camera and key light used further down, and the stands
 * collect the seat positions that the crowd is then filled from. A training ground takes the same
 * path with its own lights and stand and fewer boards.
 */
#include "game/pitch/Stadium.h"

#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/ArenaBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/CrowdRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NightSky.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/Texture.h"
#include "game/core/PitchGeometry.h"
#include "game/core/PitchLawn.h"
#include "game/pitch/CameraKeyLight.h"
#include "game/pitch/PitchSide.h"
#include "game/pitch/StadiumCrowd.h"
#include "game/pitch/TrainingGround.h"

namespace game {

using engine::ArenaBuilder;
using engine::GameObject;
using engine::Material;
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
constexpr float kSkyRadius = 300.0f;  // inside the cameras' far plane from anywhere round the pitch

// Each post stands one radius outside kPostX and the bar one radius above kBarHeight, so the inner
// faces mark the goal's opening exactly. Posts are barY + r tall to reach the bar's axis, and the
// bar runs from one post's axis to the other's.
std::shared_ptr<engine::Mesh> GoalFrame() {
    auto frame = std::make_shared<engine::Mesh>();
    frame->name = "goal frame";
    constexpr float r = PitchGeometry::kPostRadius;
    constexpr float postX = PitchGeometry::kPostX, barY = PitchGeometry::kBarHeight;
    const auto post = Primitives::Cylinder(r, barY + r, 16);
    const auto bar = Primitives::Cylinder(r, 2 * (postX + r), 16);
    for (float x : {-postX - r, postX + r}) {
        frame->Append(*post, ArenaBuilder::At({x, (barY + r) * 0.5f, 0.0f}));
    }
    frame->Append(*bar, ArenaBuilder::At({0.0f, barY + r, 0.0f}, {0, 0, 90}));
    // The stanchions that hold the net out behind the goal.
    const auto stay = Primitives::Cylinder(0.025f, 2.3f, 8);
    for (float x : {-postX - r, postX + r}) {
        frame->Append(*stay, ArenaBuilder::At({x, 1.7f, 1.0f}, {-60.0f, 0, 0}));
    }
    return frame;
}

// The seats in two blues, a tier each.
std::shared_ptr<engine::Texture> TerraceTexture() {
    static std::shared_ptr<engine::Texture> texture =
        ArenaBuilder::TerracePaint({0.1f, 0.14f, 0.32f, 1.0f}, {0.13f, 0.18f, 0.4f, 1.0f});
    return texture;
}

std::shared_ptr<Material> VertexColoured() {
    auto m = Material::Lit(Vector4(1.0f));
    m->name = "vertex coloured";
    return m;
}

// Lays a run of boards along x when yaw is 0, or along z otherwise; then the z argument holds the
// fixed x. Each of the six faces is made on first use and kept for later runs and later builds.
void AddBoards(ArenaBuilder& arena, float z, float fromX, float toX, float yaw, int& sponsor) {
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
    // Boards are 6 wide on a 6.1 pitch, leaving a gap of 0.1. From -15 to 15 five are placed,
    // starting at -15, -8.9, -2.8, 3.3 and 9.4, and the last ends at 15.4, slightly past toX.
    for (float x = fromX; x < toX; x += 6.1f) {
        // The caller's counter moves on with each board, so the next run continues the sequence
        // instead of starting again with the first name.
        const int s = sponsor++ % 6;
        if (!faces[s]) {
            // LED boards glow at night, so they are unlit.
            faces[s] = Material::Unlit(
                Vector4(1.0f), ProceduralTextures::AdBoard(names[s], colours[s], Vector4(1.0f), 384, 64));
        }
        const Vector3 at = yaw == 0.0f ? Vector3(x + 3.0f, 0.45f, z) : Vector3(z, 0.45f, x + 3.0f);
        arena.Place("Board", face, faces[s], at, {0, yaw, 0});
    }
}

void AddSky(ArenaBuilder& arena, engine::Camera& camera) {
    // One look feeds both the clear colour and the dome's picture, so the two match where they
    // meet at the rim.
    const engine::NightSky::Look look;
    // Under the dome's rim the clear colour shows: the haze's there.
    camera.backgroundColor = engine::NightSky::SkyAt(look, engine::NightSky::Elevation(0.0f));
    auto sky = Material::Unlit(Vector4(1.0f), engine::NightSky::Picture(look));
    sky->name = "night sky";
    // At a radius of 300 the scene's fog would wash over the dome, and the camera sees it from
    // inside, hence both sides.
    sky->fog = false;
    sky->doubleSided = true;
    // Drawn after the stands (order 1), so it only fills what nothing else covers.
    arena.Place("Sky", engine::NightSky::Dome(kSkyRadius, 4), std::move(sky), Vector3(0.0f))->drawOrder = 2;
}

ArenaBuilder::Floodlights StadiumLights() {
    return {.heads = {{-46, 26, 70}, {46, 26, 70}, {-46, 26, -4}, {46, 26, -4}},
            .aim = {0.0f, 0.0f, 25.0f},
            .haloSize = 18.0f,
            .haloAlpha = 0.5f,
            .hazeSize = 24.0f,
            .hazeAlpha = 0.1f,
            .poolDrop = 5.0f,
            .poolIntensity = 0.4f,
            .poolRange = 70.0f};
}

// The four stands round the pitch; the fans' seats go to the side that sits there.
void AddStands(ArenaBuilder& arena, const ArenaBuilder::TerraceLook& look, std::vector<Vector3>& homeSeats,
               std::vector<Vector3>& awaySeats) {
    // Order matters: the first two entries seat the home fans. Opposite stands start from opposite
    // ends and run back along their yaw; the first goes from x -44 for 88 to x 44, and the last
    // from x 44 to -44.
    const std::array<ArenaBuilder::Terrace, 4> stands = {{
        {{-44.0f, 0.0f, kHalfLength + 7.0f}, 0.0f, 88.0f, 14},
        {{-kHalfWidth - 7.0f, 0.0f, -kHalfLength + 4.0f}, -90.0f, 2 * kHalfLength + 2.0f, 12},
        {{kHalfWidth + 7.0f, 0.0f, kHalfLength + 6.0f}, 90.0f, 2 * kHalfLength + 2.0f, 12},
        {{44.0f, 0.0f, -kHalfLength - 7.0f}, 180.0f, 88.0f, 8},
    }};
    for (size_t i = 0; i < stands.size(); ++i)
        arena.Terraces(stands[i], look, (i == 0 || i == 1) ? homeSeats : awaySeats);
}

}  // namespace

Stadium::Parts Stadium::Build(const Options& options) {
    Parts parts;
    // The key light from high over the main stand; the camera behind the spot (scenes move it).
    const ArenaBuilder::NightParts night =
        ArenaBuilder::Floodlit({.sky = kSky,
                                .ambient = {0.17f, 0.19f, 0.27f},
                                .fogDensity = 0.004f,
                                .shadowMapSize = 2048,
                                .keyEuler = {50.0f, 25.0f, 0.0f},
                                .shadowDistance = 40.0f},
                               {0.0f, 2.0f, kHalfLength - 17.0f}, {0.0f, 1.2f, kHalfLength});
    parts.camera = night.camera;
    parts.floodlights = night.key;
    // The same heads feed the pools, the camera's key light and the towers drawn at the end, so
    // light and lamp agree in place.
    const ArenaBuilder::Floodlights towers = options.trainingGround ? TrainingGround::Lights() : StadiumLights();
    ArenaBuilder::FloodlightPools(towers);
    // The main key lights the backs of the takers; this lights the faces of whoever is in shot.
    CameraKeyLight::Create(*night.key, towers.heads);

    // Pitch and the grass round it; only the pitch takes shadows.
    ArenaBuilder arena;
    engine::LawnLayout layout = PitchLawn::Layout();
    layout.pixelsPerMeter = 10.0f;
    // The margin counts twice, once for each side, so the ground matches the full extent of the
    // layout.
    MeshRenderer* pitch =
        arena.Ground("Pitch", layout.width + 2 * layout.margin, layout.length + 2 * layout.margin,
                     Material::Lit(Vector4(1.0f), ProceduralTextures::Lawn(layout)), 40.0f,
                     Material::Lit(Vector4(0.09f, 0.2f, 0.09f, 1.0f)));
    pitch->receiveShadows = true;

    if (options.goalFrameMesh) {
        auto white = Material::Lit(Vector4(0.97f, 0.97f, 0.97f, 1.0f));
        white->specular = 0.6f;
        MeshRenderer* frame = arena.Place("Goal frame", GoalFrame(), white, {0.0f, 0.0f, kHalfLength});
        frame->castShadows = frame->receiveShadows = true;
    }
    AddSky(arena, *parts.camera);

    // Stands: behind the goal, down both sides, and a low one at the far end; on a training ground
    // the one small stand behind the goal.
    parts.stands = GameObject::Create("StadiumTribuns");
    engine::Transform& tribuns = parts.stands->transform();
    // Filled by the stand builders below and read by the crowd, so the stands have to come first.
    std::vector<Vector3> homeSeats, awaySeats;
    const ArenaBuilder::TerraceLook look{.step = 0.9f,
                                         .rise = 0.55f,
                                         .frontHeight = 1.35f,
                                         .spacing = 0.62f,
                                         .concrete = {0.3f, 0.31f, 0.34f, 1.0f},
                                         .roof = {0.06f, 0.06f, 0.08f, 1.0f},
                                         .paint = Material::Lit(Vector4(1.0f), TerraceTexture()),
                                         .structure = VertexColoured(),
                                         .aisleEvery = 11.0f,
                                         .tierEvery = 7,
                                         .supportsEvery = 22.0f};
    // What is placed from here until the reset hangs from the stands' object; pieces placed
    // earlier, such as the pitch and the sky, do not.
    arena.parent = &tribuns;
    if (options.trainingGround) {
        TrainingGround::Build(arena, look, homeSeats);
        PitchSide::CornerFlags(arena);
    } else {
        AddStands(arena, look, homeSeats, awaySeats);
        PitchSide::Build(arena);
    }
    arena.parent = nullptr;

    int sponsor = 0;
    parts.adBoards = GameObject::Create("AdBoards");
    arena.parent = &parts.adBoards->transform();
    AddBoards(arena, kHalfLength + 4.0f, options.trainingGround ? -15.0f : -33.0f,
              options.trainingGround ? 15.0f : 33.0f, 0.0f, sponsor);
    if (!options.trainingGround) {
        AddBoards(arena, -kHalfWidth - 3.5f, -kHalfLength + 2.0f, kHalfLength - 2.0f, 90.0f, sponsor);
        AddBoards(arena, kHalfWidth + 3.5f, -kHalfLength + 2.0f, kHalfLength - 2.0f, -90.0f, sponsor);
    }
    // Cleared again so the towers hang from neither the boards nor the stands.
    arena.parent = nullptr;
    arena.FloodlightTowers(towers, parts.camera->transform().position());

    // Fans: the home support behind the goal and down the left, the away fans opposite.
    StadiumCrowd::SpendMatchDraws(options.streamFans);
    // The two colours swap places between the ends, so each crowd is given its own side's colour
    // first.
    parts.homeEnd = StadiumCrowd::Fill("Home fans", homeSeats, options.crowdShare,
                                       {options.homeColour, options.awayColour}, 0x40e5u, tribuns);
    // A training ground adds no away seats, so awayEnd then keeps its default.
    if (!awaySeats.empty())
        parts.awayEnd = StadiumCrowd::Fill("Away fans", awaySeats, options.crowdShare,
                                           {options.awayColour, options.homeColour}, 0xa3a7u, tribuns);
    return parts;
}

}  // namespace game
