/*
 * Projects a point on each of three boxes to the screen, casts a ray back through that pixel and
 * expects to hit the same box, with a layer mask deciding what the ray can see.
 */
#include "PhysicsTestSupport.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"

namespace enginetest {
namespace {

class PhysicsCameraPick : public EngineTest {};

TEST_F(PhysicsCameraPick, TapThroughTheCameraFindsTheDiveZoneUnderTheFinger) {
    engine::Screen::SetSize(1280, 720, 96);
    auto* camera = At("camera", {0, 1.5f, -8})->AddComponent<engine::Camera>();
    camera->transform().LookAt({0, 1, 5});
    constexpr int kKeeperLayer = 12;
    std::vector<engine::BoxCollider*> zones;
    for (int side = 0; side < 3; ++side) {
        // The centres lie 2.4 apart and the boxes are 2.3 wide, so a gap of 0.1 keeps neighbours
        // from overlapping.
        engine::BoxCollider* zone =
            Box("zone" + std::to_string(side), {-2.4f + 2.4f * side, 1.2f, 5}, {2.3f, 2.4f, 0.1f}, true);
        zone->gameObject().layer = kKeeperLayer;
        zones.push_back(zone);
    }
    // A player in front of the zones on the default layer must not block the tap.
    Box("taker", {0, 1, -3}, {1, 2, 1});
    for (int side = 0; side < 3; ++side) {
        SCOPED_TRACE(side);
        // The point is off centre but well inside the half width of 1.15, so a mirrored axis would
        // miss the expected spot.
        const engine::Vector3 screen =
            camera->WorldToScreenPoint(zones[side]->WorldCenter() + engine::Vector3(0.3f, 0.2f, 0));
        engine::RaycastHit hit;
        ASSERT_TRUE(engine::Physics::Raycast(camera->ScreenPointToRay({screen.x, screen.y}), hit, 100.0f,
                                             1 << kKeeperLayer));
        EXPECT_EQ(hit.collider, zones[side]);
    }
    // A tap on the sky finds nothing.
    EXPECT_FALSE(engine::Physics::Raycast(camera->ScreenPointToRay({640, 715}), 100.0f, 1 << kKeeperLayer));
}

}  // namespace
}  // namespace enginetest
