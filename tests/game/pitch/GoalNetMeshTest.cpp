#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/ClothNet.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/pitch/GoalNetMesh.h"

namespace game::test {
namespace {

// The net's mesh is rebuilt after a frame in which the cloth moved, and only then; headless,
// where nothing is drawn, it is built once and left.
TEST(GoalNet, MeshIsRebuiltOnlyWhenTheClothMovesAndNeverHeadless) {
    engine::Log::SetQuiet(true);
    for (const bool headless : {false, true}) {
        SCOPED_TRACE(headless ? "headless" : "windowed");
        engine::Engine eng{engine::EngineSettings{.headless = headless, .seed = 1, .seeded = true}};
        engine::GameObject* goal = engine::GameObject::Create("Net");
        auto* cloth = goal->AddComponent<engine::ClothNet>();
        cloth->Build(9, 5, {-1, 0, 0}, {0.25f, 0, 0}, {0, -0.25f, 0});
        cloth->PinEdges(true, false, false, false);
        goal->AddComponent<GoalNetMesh>()->cloth = cloth;
        eng.Step(1);
        const auto* drawn = goal->GetComponent<engine::MeshRenderer>();
        ASSERT_TRUE(drawn && drawn->mesh);
        const engine::Mesh& mesh = *drawn->mesh;
        EXPECT_EQ(mesh.vertexCount(), 9 * 5);

        const std::uint64_t built = mesh.version();
        eng.Step(10);  // the cloth falls into its hang
        EXPECT_EQ(mesh.version() != built, !headless);
        for (int frame = 0; frame < 20 * 60 && !cloth->sleeping(); ++frame) eng.Step(1);
        ASSERT_TRUE(cloth->sleeping());
        eng.Step(1);
        const std::uint64_t still = mesh.version();
        eng.Step(30);
        EXPECT_EQ(mesh.version(), still) << "rebuilt while the cloth slept";

        goal->transform().SetPosition({0, 0, 1});  // the pins move: the cloth wakes and swings
        eng.Step(3);
        EXPECT_EQ(mesh.version() != still, !headless);
    }
    engine::Log::SetQuiet(false);
}

}  // namespace
}  // namespace game::test
