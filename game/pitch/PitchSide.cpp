/*
 * Furnishes the surround of a match pitch by merging simple boxes and cylinders into a few
 * coloured meshes and placing them through the arena builder. The mesh helpers model each prop
 * round its own origin at ground level, and Build then supplies position and yaw, sharing one mesh
 * between copies. Build calls CornerFlags first, which can also be used by itself.
 */
#include "game/pitch/PitchSide.h"

#include "engine/render/ArenaBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/core/PitchGeometry.h"

namespace game {

using engine::ArenaBuilder;
using engine::Material;
using engine::Primitives;
using engine::Vector3;
using engine::Vector4;

namespace {

constexpr float kHalfLength = PitchGeometry::kGoalLineZ;
constexpr float kHalfWidth = PitchGeometry::kHalfWidth;
// Stadium.cpp sets the front of that stand at the same 7 units beyond the touchline, so the two
// must move together or the tunnel parts from the wall.
constexpr float kStandFrontX = -kHalfWidth - 7.0f;  // the home side's stand

// Built on the first call and shared from then on. Its base is plain white, so the colours come
// from those given to each Append.
std::shared_ptr<Material> Coloured() {
    static std::shared_ptr<Material> material = [] {
        auto m = Material::Lit(Vector4(1.0f));
        m->name = "pitch side";
        return m;
    }();
    return material;
}

// A dugout on the touchline facing the pitch: a bench under a shell open to the front.
std::shared_ptr<engine::Mesh> Dugout() {
    auto dugout = std::make_shared<engine::Mesh>();
    dugout->name = "dugout";
    const auto block = Primitives::Cube();
    const Vector4 shell{0.72f, 0.74f, 0.78f, 1.0f}, seats{0.1f, 0.12f, 0.3f, 1.0f}, dark{0.05f, 0.05f, 0.07f, 1.0f};
    dugout->Append(*block, ArenaBuilder::At({-0.9f, 1.0f, 0.0f}, {}, {0.15f, 2.0f, 7.0f}), &shell);  // back
    // The tilt drops the pitch-side edge of the roof by about 0.1: half its 1.9 depth times the
    // sine of 6 degrees.
    dugout->Append(*block, ArenaBuilder::At({-0.1f, 2.05f, 0.0f}, {0, 0, -6.0f}, {1.9f, 0.1f, 7.0f}), &shell);
    for (float z : {-3.45f, 3.45f})
        dugout->Append(*block, ArenaBuilder::At({-0.1f, 1.0f, z}, {}, {1.7f, 2.0f, 0.1f}), &shell);
    // The back slab ends at x -0.825, exactly where this dark lining begins, so the lining covers
    // the slab's inner face.
    dugout->Append(*block, ArenaBuilder::At({-0.8f, 1.0f, 0.0f}, {}, {0.05f, 1.8f, 6.8f}), &dark);
    dugout->Append(*block, ArenaBuilder::At({-0.45f, 0.45f, 0.0f}, {}, {0.55f, 0.1f, 6.6f}), &seats);
    dugout->Append(*block, ArenaBuilder::At({-0.7f, 0.75f, 0.0f}, {}, {0.1f, 0.6f, 6.6f}), &seats);
    dugout->RecalculateBounds();
    return dugout;
}

// The tunnel's mouth where it leaves the stand's front wall, and the covered walkway out of it.
std::shared_ptr<engine::Mesh> Tunnel() {
    auto tunnel = std::make_shared<engine::Mesh>();
    tunnel->name = "tunnel";
    const auto block = Primitives::Cube();
    const Vector4 wall{0.22f, 0.23f, 0.27f, 1.0f}, mouth{0.02f, 0.02f, 0.03f, 1.0f}, canopy{0.8f, 0.8f, 0.84f, 1.0f};
    tunnel->Append(*block, ArenaBuilder::At({0.0f, 1.6f, 0.0f}, {}, {0.4f, 3.2f, 5.0f}), &wall);
    // The dark panel reaches x 0.245 against the wall's 0.2; flush faces would flicker.
    tunnel->Append(*block, ArenaBuilder::At({0.22f, 1.3f, 0.0f}, {}, {0.05f, 2.6f, 3.4f}), &mouth);
    // A telescopic canopy out towards the pitch.
    for (float z : {-1.6f, 1.6f})
        tunnel->Append(*block, ArenaBuilder::At({1.7f, 1.25f, z}, {}, {3.0f, 2.5f, 0.08f}), &canopy);
    tunnel->Append(*block, ArenaBuilder::At({1.7f, 2.55f, 0.0f}, {}, {3.0f, 0.12f, 3.3f}), &canopy);
    tunnel->RecalculateBounds();
    return tunnel;
}

// A camera on a tripod, its lens towards +z.
std::shared_ptr<engine::Mesh> TvCamera() {
    auto camera = std::make_shared<engine::Mesh>();
    camera->name = "tv camera";
    const Vector4 body{0.08f, 0.08f, 0.09f, 1.0f}, legs{0.3f, 0.3f, 0.32f, 1.0f};
    const auto leg = Primitives::Cylinder(0.025f, 1.5f, 6);
    // The right-hand matrix applies first: one leg is leaned and moved off centre, then the yaw
    // swings it round the tripod's axis in thirds.
    for (float yaw : {0.0f, 120.0f, 240.0f})
        camera->Append(*leg, ArenaBuilder::At({0, 0, 0}, {0, yaw, 0}) * ArenaBuilder::At({0.0f, 0.72f, 0.22f}, {-16.0f, 0, 0}),
                       &legs);
    camera->Append(*Primitives::Cube(), ArenaBuilder::At({0.0f, 1.6f, 0.05f}, {}, {0.3f, 0.34f, 0.7f}), &body);
    camera->Append(*Primitives::Cylinder(0.09f, 0.3f, 8), ArenaBuilder::At({0.0f, 1.6f, 0.5f}, {90.0f, 0, 0}), &body);
    camera->RecalculateBounds();
    return camera;
}

}  // namespace

void PitchSide::CornerFlags(ArenaBuilder& arena) {
    const auto yellow = Material::Lit(Vector4(0.95f, 0.8f, 0.1f, 1.0f));
    auto cloth = Material::Lit(Vector4(0.95f, 0.25f, 0.1f, 1.0f));
    cloth->doubleSided = true;
    // With the centre 0.24 from the post and half the width 0.225, the cloth's edge falls inside
    // the post's 0.025 radius, so no gap shows.
    const auto flag = Primitives::Quad(0.45f, 0.32f);
    for (float x : {-kHalfWidth, kHalfWidth}) {
        for (float z : {-kHalfLength, kHalfLength}) {
            arena.Place("Corner post", Primitives::Cylinder(0.025f, 1.5f, 8), yellow, {x, 0.75f, z});
            // The flag hangs off the top towards the pitch's middle, turned a little by the breeze.
            arena.Place("Corner flag", flag, cloth, {x - 0.24f * (x > 0 ? 1.0f : -1.0f), 1.33f, z},
                        {0, x > 0 ? 10.0f : -10.0f, 0});
        }
    }
}

void PitchSide::Build(ArenaBuilder& arena) {
    CornerFlags(arena);
    const auto look = Coloured();
    arena.Place("Tunnel", Tunnel(), look, {kStandFrontX, 0.0f, 0.0f});
    const auto dugout = Dugout();
    for (float z : {-9.0f, 9.0f}) arena.Place("Dugout", dugout, look, {-kHalfWidth - 2.2f, 0.0f, z});
    // Cameras behind the goal's boards and on the far touchline, all looking in at the play.
    const auto camera = TvCamera();
    // The yaw turns each camera in toward the middle: 159 degrees at x -14 and 201 at x 14.
    for (float x : {-14.0f, 14.0f})
        arena.Place("TV camera", camera, look, {x, 0.0f, kHalfLength + 5.2f}, {0, 180.0f + x * 1.5f, 0});
    for (float z : {-20.0f, 0.0f, 20.0f})
        arena.Place("TV camera", camera, look, {kHalfWidth + 5.0f, 0.0f, z}, {0, -90.0f, 0});
}

}  // namespace game
