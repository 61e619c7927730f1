#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "MenuFixture.h"
#include "MidCareerSave.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Window.h"
#include "engine/render/Bitmap.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiTest.h"

namespace game::test {
namespace {

struct ShotCase {
    const char* name;
    int width, height;
    float dpi;
    const char* layout;
};

// Draws the menu in a real (hidden) window, main page and team screen, and reads the frames back.
// Skipped where no window opens; run under xvfb-run. Pictures go to ST_UI_SCREENSHOT_DIR when set.
class MenuScreenshot : public MenuFixture, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(MenuScreenshot, DrawsTheLayoutForTheDevice) {
    const ShotCase& c = GetParam();
    MakeMidCareer(save);
    std::string error;
    ASSERT_TRUE(PlayerDataFile::Save(GameManager::SaveFilePath(), save, error)) << error;
    run = std::make_unique<engine::Engine>(
        engine::EngineSettings{.headless = false, .seed = 7, .seeded = true});
    engine::WindowOptions options;
    options.width = c.width;
    options.height = c.height;
    options.hidden = true;
    options.vsync = false;
    std::unique_ptr<engine::Window> window = engine::Window::Open(options, &error);
    if (!window) GTEST_SKIP() << "no window here: " << error;
    window->UpdateScreen();
    // The device class comes from the screen's size in inches.
    engine::Screen::SetSize(window->drawableWidth(), window->drawableHeight(), c.dpi);
    engine::RenderSystem& render = engine::RenderSystem::Get();
    ASSERT_TRUE(render.AttachContext(&error)) << error;
    engine::UiRenderer ui;
    ASSERT_TRUE(ui.Init(window->sdlWindow(), window->glContext()));
    // As the game draws: the 3D pass is left out under a page that covers the screen.
    render.SetOverlayCallback([&] { ui.Draw(); });
    render.SetOverlayCoversScreen([&] { return ui.CoversScreen(); });

    run->LoadSceneNow("MainMenu");
    const auto frame = [&](const std::string& page) {
        engine::Bitmap picture;
        EXPECT_TRUE(render.ReadFrame(picture));
        if (const char* dir = std::getenv("ST_UI_SCREENSHOT_DIR")) {
            EXPECT_TRUE(picture.SavePng(std::string(dir) + "/menu_" + c.name + "_" + page + ".png", &error))
                << error;
        }
        return picture;
    };
    const auto settle = [&](int frames) { run->Step(frames); };
    settle(90);
    EXPECT_NE(engine::GameObject::Find(c.layout), nullptr) << c.layout;
    const engine::Bitmap main = frame("main");
    EXPECT_GT(main.CountDistinctColors(), 300) << "the pitch, the flags and the footballer are drawn";

    ASSERT_TRUE(engine::UiTest::Click("CareerButton"));
    settle(4);
    ASSERT_TRUE(engine::UiTest::Click("Flag12"));
    settle(4);
    const engine::Bitmap teams = frame("teams");
    EXPECT_GT(teams.CountDistinctColors(), 40);

    ASSERT_TRUE(engine::UiTest::Click("BackButton"));
    settle(4);
    ASSERT_TRUE(engine::UiTest::Click("QuickMatchButton"));
    settle(4);
    frame("dialogue");
    ASSERT_TRUE(engine::UiTest::Click("DialogueOk"));
    settle(4);
    ASSERT_TRUE(engine::UiTest::Click("Flag1"));
    settle(4);
    ASSERT_TRUE(engine::UiTest::Click("StartButton"));
    settle(4);
    frame("search");

    ui.Shutdown();
    render.DetachContext();
}

INSTANTIATE_TEST_SUITE_P(MenuDevices, MenuScreenshot,
                         ::testing::Values(ShotCase{"phone", 1280, 720, 400.0f, "mainPhone"},
                                           ShotCase{"tablet", 2048, 1536, 264.0f, "mainTablet"},
                                           ShotCase{"desktop", 1280, 720, 96.0f, "mainTablet"}),
                         [](const ::testing::TestParamInfo<ShotCase>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
}  // namespace game::test
