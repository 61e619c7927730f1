/*
 * Checks that drawing static meshes as batches changes the number of draw calls but not the
 * picture. The first test renders one lit, shadowed scene twice, before and after setting
 * isStatic, and compares the two bitmaps pixel by pixel. The parameterised test batches two red
 * cubes, alters one through the case's callback, and reads single pixels from the next frame to
 * see that the change shows and the other cube is untouched. Draw counts come from
 * renderer->stats() and have to be read before another frame is drawn.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralTextures.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace rendertest {
namespace {

using engine::Bitmap;
using engine::GameObject;
using engine::Material;
using engine::MeshRenderer;
using engine::Primitives;
using engine::Vector3;
using engine::Vector4;

// Doubles as the cameras' background and as the colour expected where nothing is drawn.
const Vector4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};

// Pixels whose colour differs by more than a rounding step in some channel.
int DifferingPixels(const Bitmap& a, const Bitmap& b) {
    int differing = 0;
    // The loops follow a's size and read b at the same coordinates, so both bitmaps need equal
    // dimensions.
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const Vector4 p = a.GetPixel(x, y), q = b.GetPixel(x, y);
            for (int c = 0; c < 3; ++c) {
                // With 8-bit channels one step is 1/255 and passes, while two steps exceed 1.5/255
                // and count.
                if (std::abs(p[c] - q[c]) > 1.5f / 255.0f) {
                    // Leaving the channel loop here makes this a count of pixels: one that differs
                    // in red, green and blue still adds 1.
                    ++differing;
                    break;
                }
            }
        }
    }
    return differing;
}

TEST_F(RenderTest, StaticBatchesDrawTheSamePixelsAsSeparateMeshes) {
    AddCamera(Vector3(0, 6, -12), Vector3(0, 1, 0), kBlack);
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetEulerAngles(Vector3(50, 30, 0));
    auto* light = sun->AddComponent<engine::Light>();
    light->shadows = true;
    GameObject* lamp = GameObject::Create("Lamp");
    lamp->transform().SetPosition(Vector3(-3, 3, -2));
    auto* point = lamp->AddComponent<engine::Light>();
    point->type = engine::LightType::Point;
    point->range = 8.0f;
    renderer->settings.fog = true;
    renderer->settings.fogDensity = 0.03f;

    // A ground that receives the blocks' shadows, and blocks in two lit materials (one glossy),
    // turned, stretched and mirrored, plus textured cutout cards: everything a batch bakes in.
    AddMesh(Primitives::Plane(30, 30), Material::Lit(Vector4(0.8f)), Vector3(0.0f))->castShadows = false;
    // Blocks that share a material pointer are the ones that can share a batch, so both materials
    // are made once, outside the loop.
    const auto stone = Material::Lit(Vector4(0.6f, 0.6f, 0.7f, 1.0f));
    const auto gloss = Material::Lit(Vector4(0.9f, 0.2f, 0.2f, 1.0f));
    gloss->specular = 0.7f;
    auto net = Material::Lit(Vector4(1.0f), engine::ProceduralTextures::SoftDot(32));
    // Cutout drops texels by their alpha, so the batched cards must keep their texture coordinates
    // to show the same outline.
    net->blend = engine::BlendMode::Cutout;
    net->doubleSided = true;
    std::vector<MeshRenderer*> scenery;
    for (int i = 0; i < 12; ++i) {
        // Two rows of six: i = 7 gives x = -5 + 1 * 2 = -3 and z = 1 * 3 = 3.
        const float x = -5.0f + static_cast<float>(i % 6) * 2.0f, z = static_cast<float>(i / 6) * 3.0f;
        // Block 4 is mirrored in x, which reverses the winding of its triangles; a batch that
        // ignored this would show its inside faces. Its height is 1 + 0.2 * (4 % 3) = 1.2.
        const Vector3 scale(i == 4 ? -1.0f : 1.0f, 1.0f + 0.2f * static_cast<float>(i % 3), 1.0f);
        // Odd blocks are glossy and even ones stone, and each is turned 15 degrees further than
        // the last, up to 165, so normals as well as positions have to be transformed.
        scenery.push_back(AddMesh(Primitives::Cube(), i % 2 ? gloss : stone, Vector3(x, 0.8f, z), scale,
                                  Vector3(0, 15.0f * static_cast<float>(i), 0)));
    }
    for (float x : {-2.0f, 2.0f})
        scenery.push_back(AddMesh(Primitives::Quad(1.5f, 1.5f), net, Vector3(x, 2.5f, -2.0f)));
    eng.Step(1);

    // Both counts take in a shadow pass: the map is only redrawn in frames where casters change,
    // the first one and the one where the blocks turn into batches.
    const int separateDraws = renderer->stats().drawCalls;
    // The saved count is only comparable with the batched one if this frame drew shadows too. That
    // is also why it is saved before Frame() draws again with unchanged casters.
    ASSERT_GT(renderer->stats().shadowDrawCalls, 0);
    const Bitmap separate = Frame();
    // The ground is not in this list, so it stays a separate mesh in both pictures.
    for (MeshRenderer* r : scenery) r->isStatic = true;
    const Bitmap batched = Frame();
    ASSERT_GT(renderer->stats().shadowDrawCalls, 0);
    // The 14 scenery meshes use three materials, so batching has to save at least 9 calls: from 40
    // separate draws, 31 would pass and 32 would fail.
    EXPECT_LT(renderer->stats().drawCalls, separateDraws - 8);
    // Vertices moved to world space on the CPU may land a rounding step away on an edge or two.
    EXPECT_LE(DifferingPixels(separate, batched), 40) << "of " << separate.width() * separate.height();
}

// One way to alter a batched mesh, with the pixel that proves the next frame took it in.
struct BatchChangeCase {
    std::string name;
    std::function<void(MeshRenderer&)> change;
    Vector3 look;  // where to look after the change
    // Compared exactly, which works because the cases use unlit colours whose channels are 0 or 1.
    Vector4 seen;
    bool leftItsPlace;  // then its old place must show the background
};

class StaticBatchChangeTest : public RenderTest, public ::testing::WithParamInterface<BatchChangeCase> {};

TEST_P(StaticBatchChangeTest, ABatchFollowsItsMembers) {
    // The camera stands at x = 3, midway between the cubes at x = 1 and x = 5, so both are in
    // view.
    auto* camera = AddCamera(Vector3(3, 0, -10), Vector3(3, 0, 0), kBlack);
    const auto red = Material::Unlit(Vector4(1, 0, 0, 1));
    MeshRenderer* left = AddMesh(Primitives::Cube(), red, Vector3(1, 0, 0));
    MeshRenderer* right = AddMesh(Primitives::Cube(), red, Vector3(5, 0, 0));
    left->isStatic = right->isStatic = true;
    Bitmap frame = Frame();
    // Without a shared batch to begin with, the checks after the change would prove nothing about
    // batching.
    ASSERT_EQ(renderer->stats().drawCalls, 1) << "the two blocks share a batch";
    // z = -0.5 is the cube's front face, the side towards the camera at z = -10.
    ASSERT_EQ(PixelAt(frame, *camera, Vector3(1, 0, -0.5f)), Vector4(1, 0, 0, 1));

    GetParam().change(*left);
    frame = Frame();
    EXPECT_EQ(PixelAt(frame, *camera, GetParam().look), GetParam().seen);
    // Set only where the cube goes elsewhere. The swapped and hidden cases already look at the old
    // place.
    if (GetParam().leftItsPlace) {
        EXPECT_EQ(PixelAt(frame, *camera, Vector3(1, 0, -0.5f)), kBlack) << "the old place is empty";
    }
    EXPECT_EQ(PixelAt(frame, *camera, Vector3(5, 0, -0.5f)), Vector4(1, 0, 0, 1)) << "its partner stays";
}

INSTANTIATE_TEST_SUITE_P(
    RenderStaticBatch, StaticBatchChangeTest,
    ::testing::Values(BatchChangeCase{"MeshEdited",
                                      [](MeshRenderer& r) {
                                          // The vertices move while the object stays at (1, 0, 0),
                                          // so the cube shows up at y = 2. The partner must not
                                          // move, so the two cubes may not share one mesh.
                                          for (Vector3& p : r.mesh->positions) p.y += 2.0f;
                                          // The positions were written in place, and this call is
                                          // what announces the edit.
                                          r.mesh->MarkChanged();
                                      },
                                      {1, 2, -0.5f},
                                      {1, 0, 0, 1},
                                      true},
                      BatchChangeCase{"ObjectMoved",
                                      [](MeshRenderer& r) { r.transform().SetPosition(Vector3(1, -2, 0)); },
                                      {1, -2, -0.5f},
                                      {1, 0, 0, 1},
                                      true},
                      BatchChangeCase{
                          "MaterialSwapped",
                          [](MeshRenderer& r) { r.material = Material::Unlit(Vector4(0, 0, 1, 1)); },
                          {1, 0, -0.5f},
                          {0, 0, 1, 1},
                          false},
                      BatchChangeCase{"ObjectHidden",
                                      [](MeshRenderer& r) { r.gameObject().SetActive(false); },
                                      {1, 0, -0.5f},
                                      kBlack,
                                      false}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace rendertest
