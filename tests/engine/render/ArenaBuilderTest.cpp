/*
 * Checks the stands and ground that ArenaBuilder makes by measuring the resulting meshes and crowd
 * spots, without drawing anything. Each test runs a table of cases through a fresh builder inside
 * one headless engine, then compares positions, triangle directions or bounds with values worked
 * out by hand. The cases share the engine's scene, so each one destroys the objects it made and
 * steps a frame before the next begins; lookups by name or by type would otherwise pick up
 * leftovers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ArenaBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace rendertest {
namespace {

using engine::ArenaBuilder;
using engine::Vector3;

class Arena : public ::testing::Test {
protected:
    engine::Engine eng{engine::EngineSettings{.headless = true, .seed = 1, .seeded = true}};
};

// The crowd must stand on the slope, not float over it or sink into it, and the slope must face the
// arena, or the renderer culls it away.
TEST_F(Arena, TerracesFaceTheArenaAndTheirCrowdStandsOnTheSlope) {
    const ArenaBuilder::TerraceLook look{.step = 0.9f,
                                         .rise = 0.55f,
                                         .frontHeight = 1.35f,
                                         .spacing = 0.62f,
                                         .concrete = {0.3f, 0.3f, 0.3f, 1.0f},
                                         .roof = {0.1f, 0.1f, 0.1f, 1.0f},
                                         .paint = engine::Material::Lit({1, 1, 1, 1}),
                                         .structure = engine::Material::Lit({1, 1, 1, 1})};
    // The expected directions are written out per yaw rather than computed, so a wrong turning
    // sense in the builder cannot cancel out here. At yaw 90 the front runs towards -z and the
    // arena lies towards -x.
    const struct {
        float yaw;
        Vector3 along;   // the terrace's front, from its origin
        Vector3 toward;  // from the terrace to the arena
    } cases[] = {{0.0f, {1, 0, 0}, {0, 0, -1}},
                 {90.0f, {0, 0, -1}, {-1, 0, 0}},
                 {180.0f, {-1, 0, 0}, {0, 0, 1}},
                 {-90.0f, {0, 0, 1}, {1, 0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yaw);
        // Off the world's centre on purpose: a terrace turned about the world's origin instead of
        // its own would put its spots in the wrong place.
        const Vector3 origin{10.0f, 0.0f, -4.0f};
        constexpr float kLength = 12.0f;
        constexpr int kTiers = 5;
        ArenaBuilder arena;
        std::vector<Vector3> spots;
        arena.Terraces({origin, c.yaw, kLength, kTiers}, look, spots);
        EXPECT_EQ(arena.meshes, 2);

        // 12 m less 0.6 m at both ends leaves 10.8 m, which holds 17 whole gaps of 0.62 m, so 18
        // places per tier and 90 in all.
        ASSERT_EQ(spots.size(), 18u * kTiers);  // 0.6 m clear of each end, 0.62 m apart
        for (const Vector3& spot : spots) {
            // Projecting on the two directions undoes the yaw. At yaw 90 a spot at x 12, z -9 is
            // (2, y, -5) from the origin, which gives 5 m along the front and 2 m back.
            const Vector3 local = spot - origin;
            const float along = glm::dot(local, c.along);
            const float back = -glm::dot(local, c.toward);
            EXPECT_GE(along, 0.6f - 1e-4f);
            EXPECT_LE(along, kLength - 0.6f + 1e-4f);
            EXPECT_GT(back, 0.0f);
            EXPECT_LT(back, look.step * kTiers);
            // The slope climbs rise for every step back from frontHeight: 0.9 m back is 1.35 +
            // 0.55 = 1.90 m up, and half a step back is 1.625 m.
            EXPECT_NEAR(spot.y, look.frontHeight + back * look.rise / look.step, 1e-4f);
        }

        engine::GameObject* slope = engine::GameObject::Find("Terraces");
        ASSERT_NE(slope, nullptr);
        const engine::Mesh& mesh = *slope->GetComponent<engine::MeshRenderer>()->mesh;
        ASSERT_GT(mesh.triangleCount(), 0);
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const Vector3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
                          d = mesh.positions[mesh.indices[i + 2]];
            // With a rise of 0.55 over a step of 0.9 the normal is about 0.85 upwards and 0.52
            // towards the arena, so both limits of 0.5 hold, the second one narrowly. Reversed
            // winding flips both signs.
            const Vector3 face = glm::normalize(glm::cross(b - a, d - a));
            EXPECT_GT(face.y, 0.5f);
            EXPECT_GT(glm::dot(face, c.toward), 0.5f);
        }
        // The next yaw finds its slope by the same name, so this one has to be gone by then.
        engine::Destroy(slope);
        engine::Destroy(engine::GameObject::Find("Stand"));
        eng.Step(1);
    }
}

// Fans stand on the treads, not on the stairways, and the row behind a balcony wall is left
// empty (only their heads would show over it); a terrace without either keeps every place.
TEST_F(Arena, NoFanStandsInAnAisleOrBehindABalcony) {
    // Zero switches a feature off, so the first case is the plain terrace and the others add
    // aisles, balconies or both.
    struct Case {
        float aisleEvery;
        int tierEvery;
    };
    const Case cases[] = {{0.0f, 0}, {11.0f, 0}, {0.0f, 3}, {8.0f, 4}};
    constexpr float kLength = 40.0f;
    constexpr int kTiers = 9;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "aisles " << c.aisleEvery << " balconies " << c.tierEvery);
        ArenaBuilder::TerraceLook look{.step = 0.9f,
                                       .rise = 0.55f,
                                       .frontHeight = 1.35f,
                                       .spacing = 0.62f,
                                       .concrete = {0.3f, 0.3f, 0.3f, 1.0f},
                                       .roof = {0.1f, 0.1f, 0.1f, 1.0f},
                                       .paint = engine::Material::Lit({1, 1, 1, 1}),
                                       .structure = engine::Material::Lit({1, 1, 1, 1}),
                                       .aisleEvery = c.aisleEvery,
                                       .tierEvery = c.tierEvery,
                                       .supportsEvery = 10.0f};
        ArenaBuilder arena;
        std::vector<Vector3> spots;
        arena.Terraces({{0, 0, 0}, 0.0f, kLength, kTiers}, look, spots);
        std::vector<int> perTier(kTiers, 0);
        for (const Vector3& spot : spots) {
            // With no yaw and the origin at zero, z is the distance back, so z = 2.0 falls on tier
            // 2 (2.0 / 0.9 = 2.2).
            const int tier = static_cast<int>(spot.z / look.step);
            ASSERT_GE(tier, 0);
            ASSERT_LT(tier, kTiers);
            ++perTier[static_cast<size_t>(tier)];
            // Stairways lie half an interval in and then one interval apart: 5.5, 16.5, 27.5 and
            // 38.5 m for every 11 m. The test for a positive interval also ends the loop at once
            // when there are no aisles, where adding zero would run forever.
            for (float aisle = c.aisleEvery * 0.5f; c.aisleEvery > 0.0f && aisle < kLength; aisle += c.aisleEvery)
                EXPECT_GT(std::abs(spot.x - aisle), look.aisleWidth * 0.5f) << "on the stairway at " << aisle;
        }
        for (int tier = 0; tier < kTiers; ++tier) {
            // The front tier and the last two never count as behind a balcony. Of nine tiers,
            // every third empties tiers 3 and 6, while every fourth empties tier 4 but leaves 8
            // filled.
            const bool behindBalcony = c.tierEvery > 0 && tier > 0 && tier + 2 < kTiers && tier % c.tierEvery == 0;
            if (behindBalcony) {
                EXPECT_EQ(perTier[static_cast<size_t>(tier)], 0) << "tier " << tier;
            } else {
                // A full tier holds 63 places (38.8 m / 0.62 m gives 62 gaps); the lower limit
                // leaves room for those lost to stairways.
                EXPECT_GT(perTier[static_cast<size_t>(tier)], c.aisleEvery > 0.0f ? 45 : 60) << "tier " << tier;
            }
        }
        if (c.aisleEvery == 0.0f && c.tierEvery == 0) {
            EXPECT_EQ(spots.size(), 63u * kTiers);
        }
        for (const char* name : {"Terraces", "Stand"}) engine::Destroy(engine::GameObject::Find(name));
        eng.Step(1);
    }
}

// The ground's five pieces tile the whole floor: a gap shows the sky, an overlap is drawn twice.
TEST_F(Arena, TheGroundCoversItsFloorOnceOver) {
    const struct { float width, length, strip; } cases[] = {{76.0f, 113.0f, 40.0f}, {10.0f, 30.0f, 2.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        ArenaBuilder arena;
        const auto grass = engine::Material::Lit({0, 1, 0, 1});
        arena.Ground("Field", c.width, c.length, grass, c.strip, grass);
        ASSERT_EQ(arena.meshes, 5);
        std::vector<engine::Bounds> pieces;
        for (const auto* renderer : engine::FindObjectsOfType<engine::MeshRenderer>()) {
            // The bounds are copied out before the piece is destroyed, as the checks below run on
            // all five together.
            pieces.push_back(renderer->worldBounds());
            engine::Destroy(&renderer->gameObject());
        }
        ASSERT_EQ(pieces.size(), 5u);
        const float outerX = c.width * 0.5f + c.strip, outerZ = c.length * 0.5f + c.strip;
        float area = 0.0f;
        for (size_t i = 0; i < pieces.size(); ++i) {
            const engine::Bounds& p = pieces[i];
            EXPECT_GE(p.min.x, -outerX - 1e-3f);
            EXPECT_LE(p.max.x, outerX + 1e-3f);
            EXPECT_GE(p.min.z, -outerZ - 1e-3f);
            EXPECT_LE(p.max.z, outerZ + 1e-3f);
            area += (p.max.x - p.min.x) * (p.max.z - p.min.z);
            for (size_t j = i + 1; j < pieces.size(); ++j) {
                const engine::Bounds& q = pieces[j];
                // The shared length on each axis, negative when there is a gap. Neighbours that
                // touch share an edge and give about zero on one axis, so two pieces overlap only
                // if both lengths are clearly positive.
                const float x = std::min(p.max.x, q.max.x) - std::max(p.min.x, q.min.x);
                const float z = std::min(p.max.z, q.max.z) - std::max(p.min.z, q.min.z);
                EXPECT_TRUE(x <= 1e-3f || z <= 1e-3f) << "pieces " << i << " and " << j << " overlap";
            }
        }
        // Pieces that stay inside the floor, do not overlap and add up to its area must cover it
        // all. The second case spans 15 by 35 m, so 525 square metres.
        EXPECT_NEAR(area, 4.0f * outerX * outerZ, 1e-2f);
        eng.Step(1);
    }
}

}  // namespace
}  // namespace rendertest
