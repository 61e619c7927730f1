/*
 * Lays out a small ground behind and beside the pitch. Build asks the arena for the terrace and
 * its seats, then places two merged meshes, whose pieces carry their own colours and so share the
 * structure material, and last the unlit window panes. Depths behind the goal are measured from
 * kFenceZ, so stand, fence, hedge, trees, house and lamps move together with the goal line. Lights
 * only returns a description and places nothing.
 */
#include "game/pitch/TrainingGround.h"

#include "engine/core/Random.h"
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
constexpr float kStandLength = 36.0f;
constexpr float kFenceZ = kHalfLength + 6.0f;  // behind the goal, level with the stand's front
constexpr float kFenceX = kHalfWidth + 5.0f;

// Posts and two rails, along x from `from` to `to` at `z`, or along z at x when `alongZ`.
void Fence(engine::Mesh& fence, float from, float to, float at, bool alongZ) {
    const Vector4 steel{0.16f, 0.3f, 0.2f, 1.0f};
    const auto block = Primitives::Cube();
    // Sizes are given as if the fence ran along x; for one along z the x and z measures change
    // places.
    const auto place = [&](float along, float y, const Vector3& size) {
        return alongZ ? ArenaBuilder::At({at, y, along}, {}, {size.z, size.y, size.x})
                      : ArenaBuilder::At({along, y, at}, {}, size);
    };
    // The 0.01 keeps a post due exactly at `to` despite rounding in the summed steps. A run of 10
    // gets posts at 0, 3, 6 and 9, while the rails and screen still span its full length.
    for (float a = from; a <= to + 0.01f; a += 3.0f) fence.Append(*block, place(a, 1.0f, {0.08f, 2.0f, 0.08f}), &steel);
    for (float y : {0.6f, 1.9f})
        fence.Append(*block, place((from + to) * 0.5f, y, {to - from, 0.06f, 0.06f}), &steel);
    // The mesh between, seen as a faint screen.
    const Vector4 mesh{0.2f, 0.28f, 0.22f, 1.0f};
    fence.Append(*block, place((from + to) * 0.5f, 1.25f, {to - from, 1.2f, 0.02f}), &mesh);
}

std::shared_ptr<engine::Mesh> Grounds() {
    auto grounds = std::make_shared<engine::Mesh>();
    grounds->name = "training ground";
    // The stand fills the gap between these two runs: at 36 long it ends at x -18 and 18, and the
    // fence stops at -19 and 19.
    Fence(*grounds, -kFenceX, -kStandLength * 0.5f - 1.0f, kFenceZ, false);
    Fence(*grounds, kStandLength * 0.5f + 1.0f, kFenceX, kFenceZ, false);
    for (float x : {-kFenceX, kFenceX}) Fence(*grounds, -kHalfLength - 6.0f, kFenceZ, x, true);
    const auto block = Primitives::Cube();
    const Vector4 hedge{0.07f, 0.17f, 0.07f, 1.0f};
    grounds->Append(*block, ArenaBuilder::At({0.0f, 1.3f, kFenceZ + 9.0f}, {}, {130.0f, 2.6f, 1.6f}), &hedge);
    // Centred on z 0, each side hedge reaches kFenceZ + 9, the middle of the hedge behind the
    // goal, so the corners close.
    for (float x : {-kFenceX - 4.0f, kFenceX + 4.0f})
        grounds->Append(*block, ArenaBuilder::At({x, 1.3f, 0.0f}, {}, {1.6f, 2.6f, 2.0f * kFenceZ + 18.0f}), &hedge);
    // Trees beyond the hedge, of a repeatable random size and spacing.
    engine::RandomGenerator random(0x7ee5u);
    const auto trunk = Primitives::Cylinder(0.25f, 1.0f, 6);
    const auto crown = Primitives::Cone(1.0f, 1.0f, 8);
    const Vector4 bark{0.2f, 0.14f, 0.09f, 1.0f};
    // The step is drawn after the tree's own numbers, so one more draw in the body would rearrange
    // the trees that follow. Steps of 4 to 8 across 150 give 19 to 38 trees.
    for (float x = -75.0f; x < 75.0f; x += random.RangeFloat(4.0f, 8.0f)) {
        const float height = random.RangeFloat(7.0f, 13.0f);
        const float z = kFenceZ + random.RangeFloat(13.0f, 22.0f);
        const Vector4 leaves = Vector4(0.05f, random.RangeFloat(0.13f, 0.22f), 0.06f, 1.0f);
        grounds->Append(*trunk, ArenaBuilder::At({x, height * 0.2f, z}, {}, {1.0f, height * 0.4f, 1.0f}), &bark);
        grounds->Append(*crown, ArenaBuilder::At({x, height * 0.3f, z}, {}, {height * 0.28f, height * 0.75f, height * 0.28f}),
                        &leaves);
    }
    grounds->RecalculateBounds();
    return grounds;
}

// The clubhouse: a long low building with a pitched roof and its windows lit.
std::shared_ptr<engine::Mesh> Clubhouse() {
    auto house = std::make_shared<engine::Mesh>();
    house->name = "clubhouse";
    const auto block = Primitives::Cube();
    const Vector4 brick{0.42f, 0.26f, 0.2f, 1.0f}, roof{0.16f, 0.17f, 0.2f, 1.0f}, trim{0.8f, 0.8f, 0.78f, 1.0f};
    house->Append(*block, ArenaBuilder::At({0.0f, 2.5f, 0.0f}, {}, {16.0f, 5.0f, 8.0f}), &brick);
    // A slab 4.9 wide tilted by 28 degrees covers about 4.3 across, so the two meet over the
    // middle and hang about 0.26 past the walls at z 4 and -4.
    for (float side : {-1.0f, 1.0f})
        house->Append(*block, ArenaBuilder::At({0.0f, 5.9f, side * 2.1f}, {side * 28.0f, 0, 0}, {16.8f, 0.2f, 4.9f}), &roof);
    house->Append(*block, ArenaBuilder::At({0.0f, 5.0f, -4.05f}, {}, {16.1f, 0.25f, 0.1f}), &trim);
    house->RecalculateBounds();
    return house;
}

}  // namespace

ArenaBuilder::Floodlights TrainingGround::Lights() {
    return {.heads = {{-kFenceX - 2.0f, 17.0f, kFenceZ + 3.0f}, {kFenceX + 2.0f, 17.0f, kFenceZ + 3.0f}},
            .aim = {0.0f, 0.0f, 30.0f},
            .haloSize = 12.0f,
            .haloAlpha = 0.5f,
            .poolDrop = 4.0f,
            .poolIntensity = 0.35f,
            .poolRange = 55.0f};
}

void TrainingGround::Build(ArenaBuilder& arena, const ArenaBuilder::TerraceLook& look, std::vector<Vector3>& seats) {
    arena.Terraces({{-kStandLength * 0.5f, 0.0f, kFenceZ + 0.5f}, 0.0f, kStandLength, 5}, look, seats);
    const auto coloured = look.structure;
    arena.Place("Grounds", Grounds(), coloured, Vector3(0.0f));
    const float houseX = -kStandLength * 0.5f - 12.0f;
    arena.Place("Clubhouse", Clubhouse(), coloured, {houseX, 0.0f, kFenceZ + 5.0f});
    // Windows glowing from the bar inside, on the side facing the pitch.
    auto window = Material::Unlit(Vector4(1.0f, 0.82f, 0.5f, 1.0f));
    const auto pane = Primitives::Quad(1.6f, 1.2f);
    // The house's front wall stands at kFenceZ + 1, so the panes hang 0.05 before it and do not
    // flicker against it; the half turn faces them to the pitch.
    for (float x = -6.0f; x <= 6.0f; x += 2.4f)
        arena.Place("Window", pane, window, {houseX + x, 2.6f, kFenceZ + 0.95f}, {0, 180.0f, 0});
}

}  // namespace game
