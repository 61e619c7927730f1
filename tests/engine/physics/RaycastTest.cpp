/*
 * Checks which collider a ray reports, and with what distance, point, normal and body. One test
 * sends the same ray through a fixed row of objects and varies only range, layer mask and trigger
 * handling. The other looks at a body with two colliders, then at a collider that is moved and
 * disabled between rays. Neither runs a physics step, so each query has to work from the scene as
 * it was just set up.
 */
#include "PhysicsTestSupport.h"

namespace enginetest {
namespace {

using engine::Physics;
using engine::RaycastHit;
using engine::Vector3;

class PhysicsRaycast : public EngineTest {};

TEST_F(PhysicsRaycast, LayersDistanceAndTriggersDecideTheHit) {
    // Along +z from the origin: a trigger zone at z = 2 (layer 5), a wall at z = 5 (layer 0), a
    // sphere body at z = 8 (layer 3).
    engine::BoxCollider* zone = Box("zone", {0, 0, 2}, {1, 1, 0.2f}, true);
    zone->gameObject().layer = 5;
    engine::BoxCollider* wall = Box("wall", {0, 0, 5}, {4, 4, 1});
    engine::Rigidbody* ball = Ball("ball", {0, 0, 8}, 0.5f);
    ball->gameObject().layer = 3;
    struct Case {
        const char* label;
        float maxDistance;
        int mask;
        bool triggers;
        const char* hitName;  // null for no hit
        float distance;
    };
    // Distances run to the near face: the zone at 2 - 0.1 = 1.9, the wall at 5 - 0.5 = 4.5, the
    // ball at 8 - 0.5 = 7.5. The mask holds one bit per layer, so 1 << 0 leaves out the zone on
    // layer 5 and ranges 4.4 and 4.6 fall either side of the wall's face.
    const Case cases[] = {
        {"everything: the trigger first", Physics::kInfinity, Physics::kAllLayers, true, "zone", 1.9f},
        {"triggers skipped: the wall", Physics::kInfinity, Physics::kAllLayers, false, "wall", 4.5f},
        {"only layer 5", 100.0f, 1 << 5, true, "zone", 1.9f},
        {"only layer 3 sees through the wall", 100.0f, 1 << 3, true, "ball", 7.5f},
        {"too short for the wall", 4.4f, 1 << 0, true, nullptr, 0},
        {"just long enough", 4.6f, 1 << 0, true, "wall", 4.5f},
        {"no layer", 100.0f, 0, true, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        RaycastHit hit;
        const bool found =
            Physics::Raycast(engine::Ray{{0, 0, 0}, {0, 0, 1}}, hit, c.maxDistance, c.mask, c.triggers);
        // Stops the test on a mismatch, because the checks below follow hit.collider.
        ASSERT_EQ(found, c.hitName != nullptr);
        // The overload without a hit result must agree with the one that fills it in.
        EXPECT_EQ(Physics::Raycast(engine::Ray{{0, 0, 0}, {0, 0, 1}}, c.maxDistance, c.mask, c.triggers),
                  found);
        if (!found) continue;
        EXPECT_EQ(hit.collider->gameObject().name, c.hitName);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit.point.z, c.distance, 1e-3f);
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
        // Only the ball has a body; the zone and the wall must report null.
        EXPECT_EQ(hit.rigidbody, hit.collider == ball->GetComponent<engine::Collider>() ? ball : nullptr);
    }
    // With the default arguments triggers count too, and the hits come nearest first.
    const std::vector<RaycastHit> all = Physics::RaycastAll(engine::Ray{{0, 0, 0}, {0, 0, 1}});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider, zone);
    EXPECT_EQ(all[1].collider, wall);
    EXPECT_EQ(all[2].rigidbody, ball);
}

TEST_F(PhysicsRaycast, HitsTheRightPartOfABodyAndSeesMovedObjects) {
    engine::GameObject* keeper = At("keeper", {0, 0, 10});
    auto* body = keeper->AddComponent<engine::Rigidbody>();
    body->useGravity = false;
    auto* left = At("left", {-1, 0, 10}, &keeper->transform())->AddComponent<engine::SphereCollider>();
    auto* right = At("right", {1, 0, 10}, &keeper->transform())->AddComponent<engine::SphereCollider>();
    left->radius = right->radius = 0.3f;
    RaycastHit hit;
    // The direction has length 2, so a ray need not be normalised to hit. At x = 1 it meets only
    // the right sphere, which spans x from 0.7 to 1.3.
    ASSERT_TRUE(Physics::Raycast(engine::Ray{{1, 0, 0}, {0, 0, 2}}, hit));
    EXPECT_EQ(hit.collider, right);
    EXPECT_EQ(hit.rigidbody, body);
    ASSERT_TRUE(Physics::Raycast(engine::Ray{{-1, 0, 0}, {0, 0, 1}}, hit));
    EXPECT_EQ(hit.collider, left);
    // A static collider moved by a script is found where it now is, before any step.
    engine::BoxCollider* zone = Box("zone", {5, 0, 3}, {1, 1, 1});
    zone->transform().SetPosition({0, 0, 3});
    ASSERT_TRUE(Physics::Raycast(engine::Ray{{0, 0, 0}, {0, 0, 1}}, hit));
    EXPECT_EQ(hit.collider, zone);
    // The box is 1 m deep, so its near face is at 3 - 0.5 = 2.5. Its old place at x = 5 is off
    // this ray.
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    // A zero direction or a disabled collider is no hit, not a crash.
    EXPECT_FALSE(Physics::Raycast(engine::Ray{{0, 0, 0}, {0, 0, 0}}, hit));
    zone->SetEnabled(false);
    left->SetEnabled(false);
    right->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(engine::Ray{{0, 0, 0}, {0, 0, 1}}, hit));
}

}  // namespace
}  // namespace enginetest
