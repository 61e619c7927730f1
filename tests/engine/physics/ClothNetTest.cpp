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

// A net at rest sleeps and stays exactly as it lies, even with a ball about; each of these wakes
// it, and a ball that comes into it still pushes it aside.
TEST_F(PhysicsClothNet, SleepsWhenStillAndWakesWhenDisturbed) {
    struct Disturbance {
        const char* what;
        void (*apply)(ClothNet& net, engine::CapsuleCollider& ball);
    };
    const Disturbance disturbances[] = {
        {"the goal moves",
         [](ClothNet& net, engine::CapsuleCollider&) {
             net.transform().SetPosition({0, 2, 0.5f});
         }},
        {"a ball comes into it",
         [](ClothNet&, engine::CapsuleCollider& ball) {
             ball.transform().SetPosition({0, 1.5f, 0.05f});
         }},
        {"gravity pulls harder", [](ClothNet& net, engine::CapsuleCollider&) { net.gravityScale = 2.0f; }},
        {"a pin is let go", [](ClothNet& net, engine::CapsuleCollider&) { net.SetPinned(10, 0, false); }},
    };
    for (const Disturbance& d : disturbances) {
        SCOPED_TRACE(d.what);
        ClothNet* net = Curtain();
        auto* ball = At("ball", {0, 1.5f, 3.0f})->AddComponent<engine::CapsuleCollider>();
        ball->radius = 0.15f;
        ball->height = 0.3f;
        ball->direction = 2;
        net->SetCapsuleColliders({ball});
        for (int frame = 0; frame < 20 * 60 && !net->sleeping(); ++frame) Steps(eng, 1);
        ASSERT_TRUE(net->sleeping()) << "still moving after 20 s";
        const std::vector<Vector3> rest = net->Positions();
        const std::uint64_t moves = net->moveCount();
        ball->transform().SetPosition({0, 1.5f, 2.0f});  // moving, but nowhere near
        Steps(eng, 30);
        EXPECT_TRUE(net->sleeping());
        EXPECT_EQ(net->moveCount(), moves);
        EXPECT_EQ(net->Positions(), rest);

        d.apply(*net, *ball);
        Steps(eng, 3);
        EXPECT_FALSE(net->sleeping());
        EXPECT_GT(net->moveCount(), moves);
        float closest = 1e9f;
        for (const Vector3& p : net->Positions())
            closest = std::min(closest, glm::length(p - ball->WorldCenter()));
        EXPECT_GE(closest, 0.15f + net->thickness - 1e-3f);
        engine::Destroy(&net->gameObject());
        engine::Destroy(&ball->gameObject());
        Steps(eng, 1);
    }
}

// Headless runs switch the nets off: they keep their layout whatever happens, until switched on.
TEST_F(PhysicsClothNet, WithSimulationOffItHangsAsBuilt) {
    ClothNet* net = Curtain();
    const std::vector<Vector3> built = net->Positions();
    ClothNet::SetSimulationEnabled(false);
    Steps(eng, 50);
    ClothNet::SetSimulationEnabled(true);
    EXPECT_EQ(net->Positions(), built);
    EXPECT_EQ(net->moveCount(), 0u);
    Steps(eng, 5);
    EXPECT_NE(net->Positions(), built);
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
