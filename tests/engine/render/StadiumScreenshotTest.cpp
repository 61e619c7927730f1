#include <gtest/gtest.h>

#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Screen.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/engine/render/StadiumScene.h"

namespace rendertest {
namespace {

TEST_F(RenderTest, StadiumScreenshotIsARealPictureAndSurvivesPng) {
    const StadiumScene scene = StadiumScene::Build();
    EXPECT_EQ(scene.meshRenderers, 300);
    eng.Step(30);
    engine::Bitmap frame;
    ASSERT_TRUE(renderer->ReadFrame(frame));

    EXPECT_GT(frame.CountDistinctColors(), 2000) << "a blank or flat frame";
    // The sky in the top corner is the clear colour (fog never reaches the background).
    const engine::Vector4 sky = frame.GetPixel(2, 2);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(sky[c], StadiumScene::kSky[c], 0.01f);
    // Grass in the penalty area is green, the unlit LED board behind the goal keeps its blue.
    const engine::Vector4 grass = PixelAt(frame, *scene.camera, engine::Vector3(-8.0f, 0.0f, 40.0f));
    EXPECT_GT(grass.y, grass.x * 1.4f);
    EXPECT_GT(grass.y, grass.z * 1.4f);
    const engine::Vector4 board = PixelAt(
        frame, *scene.camera, scene.adBoard->transform().position() + engine::Vector3(2.7f, -0.35f, 0.0f));
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(board[c], StadiumScene::kBoardBlue[c], 0.05f) << c;
    EXPECT_GT(renderer->stats().instances, 1000) << "the fans in view";

    // Written and read back unchanged; ST_SCREENSHOT_DIR keeps a copy to look at.
    const char* keep = std::getenv("ST_SCREENSHOT_DIR");
    const std::filesystem::path path =
        (keep && *keep ? std::filesystem::path(keep) : std::filesystem::temp_directory_path()) /
        "render-stadium.png";
    std::string error;
    ASSERT_TRUE(frame.SavePng(path.string(), &error)) << error;
    int w = 0, h = 0, channels = 0;
    unsigned char* decoded = stbi_load(path.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 720);
    EXPECT_TRUE(std::equal(frame.Pixels().begin(), frame.Pixels().end(), decoded));
    stbi_image_free(decoded);
    if (!keep) std::filesystem::remove(path);
}

}  // namespace
}  // namespace rendertest
