#include "PhysicsTestSupport.h"
#include "engine/physics/ClothNet.h"

namespace enginetest {
namespace {

using engine::ClothNet;
using engine::Vector3;

class PhysicsClothNet : public EngineTest {
protected:
    // A 2 m x 1 m curtain hanging from its pinned top edge, 10 cm between particles.
    ClothNet* Curtain() {
        auto* net = At("net", {0, 2, 0})->AddComponent<ClothNet>();
        net->Build(21, 11, {-1, 0, 0}, {0.1f, 0, 0}, {0, -0.1f, 0});
        net->PinEdges(true, false, false, false);
        return net;
    }
};

TEST_F(PhysicsClothNet, HangsFromItsPinsWithoutStretchingMuch) {
    ClothNet* net = Curtain();
    const std::vector<Vector3> start = net->Positions();
    net->transform().SetPosition({0, 2, 1});  // the goal was moved: pins follow
    Steps(eng, 200);
    ASSERT_EQ(net->Positions().size(), 21u * 11u);
    for (int c = 0; c < 21; ++c) {
        EXPECT_NEAR(net->Positions()[c].z, start[c].z + 1.0f, 1e-5f);
        EXPECT_FLOAT_EQ(net->Positions()[c].y, 2.0f);
    }
    // The bottom edge swung under the new top and hangs about 1 m below it.
    const Vector3 bottom = net->Positions()[10 * 21 + 10];
    EXPECT_NEAR(bottom.z, 1.0f, 0.05f);
    EXPECT_NEAR(bottom.y, 1.0f, 0.1f);
    EXPECT_TRUE(net->IsPinned(0, 0));
    EXPECT_FALSE(net->IsPinned(0, 1));
}

TEST_F(PhysicsClothNet, CollidesOnlyWithTheCollidersItIsGiven) {
    ClothNet* net = Curtain();
    // Two balls in the curtain's path as it falls to rest; the net knows only the first.
    auto* known = At("known", {-0.5f, 1.5f, 0.05f})->AddComponent<engine::CapsuleCollider>();
    known->radius = 0.15f;
    known->height = 0.3f;
    known->direction = 2;
    auto* unknown = At("unknown", {0.5f, 1.5f, 0.05f})->AddComponent<engine::SphereCollider>();
    unknown->radius = 0.15f;
    net->SetCapsuleColliders({known});
    Steps(eng, 100);
    auto closest = [&](const Vector3& centre) {
        float best = 1e9f;
        for (const Vector3& p : net->Positions()) best = std::min(best, glm::length(p - centre));
        return best;
    };
    EXPECT_GE(closest(known->WorldCenter()), 0.15f + net->thickness - 1e-3f);
    EXPECT_LT(closest(unknown->WorldCenter()), 0.1f);
    // The ball's net capsule replaces the list: now only the sphere counts.
    net->SetCapsuleColliders({});
    net->SetSphereColliders({unknown});
    EXPECT_EQ(net->CapsuleColliderCount(), 0u);
    Steps(eng, 100);
    EXPECT_GE(closest(unknown->WorldCenter()), 0.15f + net->thickness - 1e-3f);
    // A destroyed collider is simply gone from the list.
    engine::Destroy(&unknown->gameObject());
    Steps(eng, 5);
}

TEST_F(PhysicsClothNet, RefusesABadLayout) {
    auto* net = At("net", {0, 0, 0})->AddComponent<ClothNet>();
    EXPECT_FALSE(net->Build(1, 5, std::vector<Vector3>(5)));
    EXPECT_FALSE(net->Build(3, 3, std::vector<Vector3>(8)));
    EXPECT_TRUE(net->Positions().empty());
    Steps(eng, 2);
}

}  // namespace
}  // namespace enginetest
