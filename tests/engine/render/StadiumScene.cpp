#include "tests/engine/render/StadiumScene.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/ArenaBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralTextures.h"

namespace rendertest {

using engine::ArenaBuilder;
using engine::GameObject;
using engine::Material;
using engine::Primitives;
using engine::ProceduralTextures;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

constexpr float kHalfLength = 52.5f;  // goal line at +Z
constexpr float kHalfWidth = 34.0f;

std::shared_ptr<engine::Texture> NetTexture() {
    engine::Bitmap net(64, 64, Vector4(1.0f, 1.0f, 1.0f, 0.0f));
    for (int i = 0; i < 64; i += 8) {
        net.FillRect(i, 0, 2, 64, Vector4(0.95f, 0.95f, 0.95f, 1.0f));
        net.FillRect(0, i, 64, 2, Vector4(0.95f, 0.95f, 0.95f, 1.0f));
    }
    return engine::Texture::Create(std::move(net), "net");
}

// A goal frame built as one mesh from cylinders, so it draws in one call.
std::shared_ptr<engine::Mesh> GoalFrame() {
    auto frame = std::make_shared<engine::Mesh>();
    frame->name = "goal frame";
    const auto post = Primitives::Cylinder(0.06f, 2.44f, 16);
    const auto bar = Primitives::Cylinder(0.06f, 7.44f, 16);
    for (float x : {-3.66f, 3.66f})
        frame->Append(*post, glm::translate(engine::Matrix4(1.0f), Vector3(x, 1.22f, 0.0f)));
    frame->Append(*bar, glm::translate(engine::Matrix4(1.0f), Vector3(0.0f, 2.44f, 0.0f)) *
                            glm::mat4_cast(engine::EulerDegrees(Vector3(0, 0, 90))));
    return frame;
}

}  // namespace

StadiumScene StadiumScene::Build(const Options& options) {
    StadiumScene scene;
    ArenaBuilder b;
    b.isStatic = options.staticScenery;
    b.castShadows = true;
    b.receiveShadows = true;
    // The camera up in the corner of the stand, looking across the penalty area at the goal; the
    // key light from behind the goal, towards it.
    const ArenaBuilder::NightParts night =
        ArenaBuilder::Floodlit({.sky = kSky,
                                .ambient = {0.16f, 0.18f, 0.26f},
                                .fogDensity = 0.0045f,
                                .shadowMapSize = 1024,
                                .keyEuler = {50.0f, 160.0f, 0.0f},
                                .shadowDistance = 45.0f},
                               {-24.0f, 9.0f, 21.0f}, {-3.0f, 4.5f, 50.0f});
    scene.camera = night.camera;
    scene.floodlights = night.key;
    const ArenaBuilder::Floodlights towers{
        .heads = {{-46.0f, 24.0f, 66.0f}, {40.0f, 24.0f, 66.0f}, {-48.0f, 24.0f, -10.0f}},
        .aim = {0.0f, 0.0f, 30.0f},
        .haloSize = 16.0f,
        .haloAlpha = 0.55f,
        .poolDrop = 4.0f,
        .poolIntensity = 0.45f,
        .poolRange = 60.0f};
    ArenaBuilder::FloodlightPools(towers);

    // Pitch: mown bands with the outline, the halfway line and the centre circle painted on, and
    // the grass beyond it.
    engine::LawnLayout layout;
    layout.width = 68.0f;
    layout.length = 105.0f;
    layout.margin = 4.0f;
    layout.stripes = 14;
    const float hw = layout.width * 0.5f, hl = layout.length * 0.5f;
    using engine::LawnMarking;
    layout.markings = {LawnMarking::Line({-hw, -hl}, {hw, -hl}),   LawnMarking::Line({-hw, hl}, {hw, hl}),
                       LawnMarking::Line({-hw, -hl}, {-hw, hl}),   LawnMarking::Line({hw, -hl}, {hw, hl}),
                       LawnMarking::Line({-hw, 0.0f}, {hw, 0.0f}), LawnMarking::Circle({0.0f, 0.0f}, 9.15f)};
    b.castShadows = false;
    b.Ground("Pitch", layout.width + 2 * layout.margin, layout.length + 2 * layout.margin,
             Material::Lit(Vector4(1.0f), ProceduralTextures::Lawn(layout)), 60.0f,
             Material::Lit(Vector4(0.10f, 0.22f, 0.10f, 1.0f)));
    b.castShadows = true;

    // Goal, net and the corner flag.
    const auto white = Material::Lit(Vector4(0.97f, 0.97f, 0.97f, 1.0f));
    white->specular = 0.6f;
    b.Place("Goal frame", GoalFrame(), white, Vector3(0.0f, 0.0f, kHalfLength));
    auto net = Material::Lit(Vector4(1.0f), NetTexture());
    net->blend = engine::BlendMode::Cutout;
    net->doubleSided = true;
    net->textureScale = Vector2(12.0f, 4.0f);
    b.Place("Net back", Primitives::Quad(7.32f, 2.44f), net, Vector3(0.0f, 1.22f, kHalfLength + 2.0f));
    net = std::make_shared<Material>(*net);
    net->textureScale = Vector2(3.0f, 4.0f);
    for (float side : {-1.0f, 1.0f}) {
        b.Place("Net side", Primitives::Quad(2.0f, 2.44f), net,
                Vector3(side * 3.66f, 1.22f, kHalfLength + 1.0f), Vector3(0.0f, 90.0f, 0.0f));
    }
    net = std::make_shared<Material>(*net);
    net->textureScale = Vector2(12.0f, 3.0f);
    b.Place("Net roof", Primitives::Quad(7.32f, 2.0f), net, Vector3(0.0f, 2.44f, kHalfLength + 1.0f),
            Vector3(90.0f, 0, 0));
    const auto yellow = Material::Lit(Vector4(0.95f, 0.8f, 0.1f, 1.0f));
    b.Place("Corner post", Primitives::Cylinder(0.025f, 1.5f, 8), yellow,
            Vector3(-kHalfWidth, 0.75f, kHalfLength));
    b.Place(
        "Corner flag", Primitives::Quad(0.45f, 0.3f),
        [] {
            auto m = Material::Lit(Vector4(1.0f),
                                   ProceduralTextures::Flag(engine::FlagPattern::Disc,
                                                            {{0.9f, 0.1f, 0.1f, 1}, {1, 1, 0.9f, 1}}));
            m->doubleSided = true;
            return m;
        }(),
        Vector3(-kHalfWidth + 0.23f, 1.35f, kHalfLength), Vector3(0.0f, 0.0f, 0.0f));

    // Players: a keeper on the line, a wall, a taker and the ball, to show off the shadows.
    // Coarse versions stand in where they look small, as the game's footballers do.
    const auto capsule = Primitives::Capsule(0.3f, 1.8f, 12, 6);
    const auto head = Primitives::Sphere(0.12f, 12, 8);
    const auto coarseCapsule = Primitives::Capsule(0.3f, 1.8f, 8, 3);
    const auto coarseHead = Primitives::Sphere(0.12f, 7, 5);
    const auto homeShirt = Material::Lit(Vector4(0.85f, 0.1f, 0.12f, 1.0f));
    const auto awayShirt = Material::Lit(Vector4(0.95f, 0.95f, 1.0f, 1.0f));
    const auto keeperShirt = Material::Lit(Vector4(0.1f, 0.8f, 0.2f, 1.0f));
    const auto skin = Material::Lit(Vector4(0.8f, 0.6f, 0.45f, 1.0f));
    b.isStatic = false;
    const auto addPlayer = [&](const Vector3& at, const std::shared_ptr<Material>& shirt) {
        b.Place("Player", capsule, shirt, at + Vector3(0.0f, 0.9f, 0.0f))->farMesh = coarseCapsule;
        b.Place("Head", head, skin, at + Vector3(0.0f, 1.92f, 0.0f))->farMesh = coarseHead;
    };
    addPlayer(Vector3(0.5f, 0.0f, kHalfLength - 0.4f), keeperShirt);
    for (int i = 0; i < 4; ++i)
        addPlayer(Vector3(-3.2f + 0.62f * static_cast<float>(i), 0.0f, 33.0f), awayShirt);
    addPlayer(Vector3(-5.5f, 0.0f, 27.0f), homeShirt);
    addPlayer(Vector3(4.0f, 0.0f, 40.0f), homeShirt);
    addPlayer(Vector3(-1.0f, 0.0f, 44.0f), awayShirt);
    const auto ball = Material::Lit(Vector4(1.0f));
    ball->specular = 0.5f;
    b.Place("Ball", Primitives::Sphere(0.11f), ball, Vector3(-4.6f, 0.11f, 28.2f))->farMesh =
        Primitives::Sphere(0.11f, 8, 6);
    b.isStatic = options.staticScenery;

    // Advertising boards behind the goal line and along the touchline.
    const char* sponsors[] = {"STOPPAGE TIME", "FIZZ COLA", "KICK & GO",
                              "NIGHT MATCH",   "GOAL RUSH", "FAIR PLAY"};
    const Vector4 boardColors[] = {kBoardBlue,
                                   {0.8f, 0.1f, 0.1f, 1},
                                   {0.1f, 0.55f, 0.2f, 1},
                                   {0.1f, 0.1f, 0.12f, 1},
                                   {0.95f, 0.55f, 0.05f, 1},
                                   {0.2f, 0.2f, 0.6f, 1}};
    const auto boardBack = Material::Lit(Vector4(0.08f, 0.08f, 0.1f, 1.0f));
    const auto boardBox = Primitives::Cube(Vector3(6.0f, 1.0f, 0.2f));
    const auto boardFace = Primitives::Quad(6.0f, 1.0f);
    for (int i = 0; i < 10; ++i) {
        const int s = i % 6;
        // Bright LED boards: unlit, so they glow at night like the real thing.
        auto face = Material::Unlit(
            Vector4(1.0f), ProceduralTextures::AdBoard(sponsors[s], boardColors[s], Vector4(1.0f), 384, 64));
        const float x = -30.0f + 6.2f * static_cast<float>(i);
        b.Place("Board box", boardBox, boardBack, Vector3(x, 0.5f, kHalfLength + 4.1f));
        auto* board = b.Place("Board", boardFace, face, Vector3(x, 0.5f, kHalfLength + 3.99f));
        if (i == 6) scene.adBoard = &board->gameObject();  // right of the goal, in full view
    }
    for (int i = 0; i < 8; ++i) {
        const int s = (i + 2) % 6;
        auto face = Material::Unlit(
            Vector4(1.0f), ProceduralTextures::AdBoard(sponsors[s], boardColors[s], Vector4(1.0f), 384, 64));
        const float z = kHalfLength - 3.5f - 6.2f * static_cast<float>(i);
        b.Place("Board box", boardBox, boardBack, Vector3(-kHalfWidth - 4.1f, 0.5f, z),
                Vector3(0.0f, 90.0f, 0.0f));
        // Quads face -Z; turned a quarter the other way they face the pitch (+X).
        b.Place("Board", boardFace, face, Vector3(-kHalfWidth - 3.99f, 0.5f, z), Vector3(0.0f, -90.0f, 0.0f));
    }

    // Stands: stepped tiers behind the goal and along the side, made of concrete blocks.
    const auto concrete = Material::Lit(Vector4(0.32f, 0.33f, 0.36f, 1.0f));
    const auto seats = Material::Lit(Vector4(0.12f, 0.16f, 0.35f, 1.0f));
    const auto block = Primitives::Cube();
    constexpr int kTiers = 10;
    constexpr float kStep = 0.9f, kRise = 0.55f;
    struct Stand {
        Vector3 origin;  // front edge, ground level
        Vector3 along;   // unit vector along the front
        Vector3 back;    // unit vector away from the pitch
        float length;
        int segments;
    };
    const Stand stands[] = {
        {{-40.0f, 0.0f, kHalfLength + 6.0f}, {1, 0, 0}, {0, 0, 1}, 80.0f, 8},
        {{-kHalfWidth - 6.0f, 0.0f, kHalfLength + 2.0f}, {0, 0, -1}, {-1, 0, 0}, 70.0f, 8},
    };
    std::vector<Vector3> seatSpots;  // front of each tier segment, for the crowd
    // Stands, towers and railings are lit, not shadowed: their shadows would fall off the pitch anyway.
    b.castShadows = false;
    for (const Stand& s : stands) {
        const float segmentLength = s.length / static_cast<float>(s.segments);
        const float yaw = s.back.x != 0.0f ? 90.0f : 0.0f;
        for (int tier = 0; tier < kTiers; ++tier) {
            // Each tier is one step, from the tread below it to its own: full-height blocks would
            // hide one another's fronts, and a software rasteriser pays for every hidden pixel.
            const float top = kRise * static_cast<float>(tier + 1) + 0.6f;
            const float bottom = tier == 0 ? 0.0f : top - kRise;
            for (int seg = 0; seg < s.segments; ++seg) {
                const Vector3 center = s.origin +
                                       s.along * (segmentLength * (static_cast<float>(seg) + 0.5f)) +
                                       s.back * (kStep * (static_cast<float>(tier) + 0.5f)) +
                                       Vector3(0.0f, (top + bottom) * 0.5f, 0.0f);
                const Vector3 size(segmentLength - 0.05f, top - bottom, kStep);
                b.Place("Tier", block, (tier % 2) ? seats : concrete, center, Vector3(0.0f, yaw, 0.0f), size)
                    ->receiveShadows = false;
                seatSpots.push_back(center + Vector3(0.0f, (top - bottom) * 0.5f, 0.0f));
            }
        }
        // End walls close off the space under the steps.
        const float standHeight = kRise * static_cast<float>(kTiers) + 0.6f;
        for (float end : {0.0f, s.length}) {
            const Vector3 center = s.origin + s.along * end + s.back * (kStep * kTiers * 0.5f) +
                                   Vector3(0.0f, standHeight * 0.5f, 0.0f);
            b.Place("End wall", block, concrete, center, Vector3(0.0f, yaw, 0.0f),
                    Vector3(0.3f, standHeight, kStep * kTiers));
        }
        // The back wall and roof edge close the stand off against the sky.
        const Vector3 wall = s.origin + s.along * (s.length * 0.5f) + s.back * (kStep * kTiers + 0.3f) +
                             Vector3(0.0f, 5.0f, 0.0f);
        b.Place("Back wall", block, concrete, wall, Vector3(0.0f, yaw, 0.0f), Vector3(s.length, 10.0f, 0.6f));
        const Vector3 roof = s.origin + s.along * (s.length * 0.5f) + s.back * (kStep * kTiers * 0.5f) +
                             Vector3(0.0f, 10.5f, 0.0f);
        b.Place("Roof", block, boardBack, roof, Vector3(-8.0f, yaw, 0.0f),
                Vector3(s.length, 0.25f, kStep * kTiers + 1.5f));
    }

    const auto steel = b.FloodlightTowers(towers, scene.camera->transform().position());

    // Two big flags in the stand behind the goal.
    const std::pair<engine::FlagPattern, std::vector<Vector4>> flags[] = {
        {engine::FlagPattern::NordicCross, {{0.8f, 0.1f, 0.15f, 1}, {1, 1, 1, 1}}},
        {engine::FlagPattern::HorizontalStripes,
         {{0.1f, 0.2f, 0.7f, 1}, {1, 1, 1, 1}, {0.85f, 0.1f, 0.1f, 1}}},
    };
    b.castShadows = true;
    for (int i = 0; i < 2; ++i) {
        auto m = Material::Lit(Vector4(1.0f), ProceduralTextures::Flag(flags[i].first, flags[i].second));
        m->doubleSided = true;
        b.Place("Banner", Primitives::Quad(4.5f, 3.0f), m,
                Vector3(-14.0f + 12.0f * static_cast<float>(i), 5.2f, kHalfLength + 9.0f),
                Vector3(-20.0f, 0.0f, 0.0f));
    }

    // Railings along the stand fronts until the scene has its share of meshes.
    const auto rail = Primitives::Cylinder(0.04f, 1.0f, 6);
    b.castShadows = false;
    for (int i = 0; b.meshes < options.meshCount; ++i) {
        const Stand& s = stands[i % 2];
        const float along = std::fmod(1.7f * static_cast<float>(i / 2), s.length);
        b.Place("Railing", rail, steel,
                s.origin + s.along * along + s.back * (-0.2f) + Vector3(0.0f, 0.5f, 0.0f));
    }

    // Spectators on the tiers, mostly in the home red, some in the away white.
    scene.crowd = ArenaBuilder::Crowd("Crowd", ProceduralTextures::CrowdAtlas(4, 32, 64), 4, 0.6f);
    const Vector4 palette[] = {{0.85f, 0.1f, 0.12f, 1},
                               {0.85f, 0.1f, 0.12f, 1},
                               {0.9f, 0.85f, 0.1f, 1},
                               {0.95f, 0.95f, 0.95f, 1},
                               {0.15f, 0.3f, 0.8f, 1}};
    for (int i = 0; i < options.crowdCount && !seatSpots.empty(); ++i) {
        const Vector3& spot =
            seatSpots[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(seatSpots.size())))];
        const bool behindGoal = spot.z > kHalfLength + 5.0f;
        const float jitter = engine::Random::Range(-4.8f, 4.8f);
        const Vector3 feet = spot + (behindGoal ? Vector3(jitter, 0.0f, 0.0f) : Vector3(0.0f, 0.0f, jitter)) +
                             Vector3(0.0f, -0.15f, 0.0f);
        scene.crowd->members.push_back(ArenaBuilder::Spectator(
            feet, Vector2(0.55f, 0.85f), [&] { return palette[engine::Random::Range(0, 5)]; }));
    }
    scene.crowd->MarkChanged();

    if (options.confetti) {
        GameObject* cannon = GameObject::Create("Confetti");
        cannon->transform().SetPosition(Vector3(-10.0f, 9.0f, kHalfLength + 9.0f));
        auto* confetti = cannon->AddComponent<engine::ParticleSystem>();
        confetti->shape = engine::ParticleShape::Sphere;
        confetti->shapeRadius = 7.0f;
        confetti->startSpeed = Vector2(0.2f, 1.0f);
        confetti->startLifetime = Vector2(3.0f, 5.0f);
        confetti->startSize = Vector2(0.12f, 0.2f);
        confetti->gravity = Vector3(0.0f, -2.0f, 0.0f);
        confetti->drag = 0.8f;
        confetti->flutter = 0.8f;
        confetti->colors = {{0.9f, 0.1f, 0.1f, 1}, {1, 1, 1, 1}, {1, 0.85f, 0.1f, 1}, {0.2f, 0.4f, 0.95f, 1}};
        confetti->texture = engine::Texture::Create(engine::Bitmap(4, 4, Vector4(1.0f)), "paper");
        confetti->Emit(300);
        confetti->Simulate(0.8f);  // already in the air when the picture is taken
    }

    scene.meshRenderers = b.meshes;
    return scene;
}

}  // namespace rendertest
