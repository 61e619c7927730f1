#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/ClothNet.h"
#include "engine/render/Material.h"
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

// Far away the cord is smaller than a pixel and the texture's smallest mipmap, its average, is
// what is drawn: the net must come out as a faint veil there, so that average must survive the
// material's blending (a cut-out test above it drops the whole net, leaving broken dots).
TEST(GoalNet, FarAwayTheNetFadesToAVeilInsteadOfVanishing) {
    engine::Log::SetQuiet(true);
    engine::Engine eng{engine::EngineSettings{.headless = true, .seed = 1, .seeded = true}};
    engine::GameObject* goal = engine::GameObject::Create("Net");
    auto* cloth = goal->AddComponent<engine::ClothNet>();
    cloth->Build(9, 5, {-1, 0, 0}, {0.25f, 0, 0}, {0, -0.25f, 0});
    goal->AddComponent<GoalNetMesh>()->cloth = cloth;
    eng.Step(1);
    const auto* drawn = goal->GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(drawn && drawn->material && drawn->material->texture);
    const engine::Bitmap& cord = drawn->material->texture->image();
    double alpha = 0.0;
    for (int y = 0; y < cord.height(); ++y)
        for (int x = 0; x < cord.width(); ++x) alpha += cord.GetPixel(x, y).w;
    const float mean = static_cast<float>(alpha / (cord.width() * cord.height()));
    EXPECT_GT(mean, 0.1f) << "too thin to be seen far away";
    EXPECT_LT(mean, 0.4f) << "a sheet, not a net";
    const engine::Material& material = *drawn->material;
    EXPECT_TRUE(material.blend == engine::BlendMode::Transparent ||
                (material.blend == engine::BlendMode::Cutout && material.alphaCutoff < mean))
        << "the veil is cut away";
    // Soft edges: between the cord and the holes there are texels of part cover, so close up the
    // cord filters smoothly instead of stepping.
    int part = 0;
    for (int x = 0; x < cord.width(); ++x) {
        const float a = cord.GetPixel(x, cord.height() / 2).w;
        part += a > 0.05f && a < 0.95f;
    }
    EXPECT_GE(part, 2);
    engine::Log::SetQuiet(false);
}

}  // namespace
}  // namespace game::test
