/*
 * Walks the menu in a drawn window for three kinds of device, from the main page through the team
 * screen to the quick match's search, and takes a picture at each stop. The main and team pictures
 * must also reach a number of distinct colours that a blank frame cannot.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MenuFixture.h"
#include "MidCareerSave.h"
#include "WindowFrames.h"
#include "engine/core/GameObject.h"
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
    // Built here and not through Launch, which makes a headless engine. That is also why the save
    // is written by hand just above.
    run = std::make_unique<engine::Engine>(
        engine::EngineSettings{.headless = false, .seed = 7, .seeded = true});
    // A local, so it is destroyed when the test body ends, while the engine lives on until the
    // fixture goes.
    WindowFrames shots;
    if (!shots.Open(c.width, c.height, c.dpi, error)) GTEST_SKIP() << "no window here: " << error;

    run->LoadSceneNow("MainMenu");
    const auto frame = [&](const std::string& page) {
        return shots.Frame(std::string("menu_") + c.name + "_" + page);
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
    // The quick match button brings up the connection dialogue; it is closed here to go on to the
    // team list.
    ASSERT_TRUE(engine::UiTest::Click("DialogueOk"));
    settle(4);
    ASSERT_TRUE(engine::UiTest::Click("Flag1"));
    settle(4);
    ASSERT_TRUE(engine::UiTest::Click("StartButton"));
    settle(4);
    frame("search");
}

INSTANTIATE_TEST_SUITE_P(MenuDevices, MenuScreenshot,
                         ::testing::Values(ShotCase{"phone", 1280, 720, 400.0f, "mainPhone"},
                                           ShotCase{"tablet", 2048, 1536, 264.0f, "mainTablet"},
                                           ShotCase{"desktop", 1280, 720, 96.0f, "mainTablet"}),
                         [](const ::testing::TestParamInfo<ShotCase>& param) {
                             // GoogleTest accepts only letters, digits and underscores here, so a
                             // new case needs a name without spaces or dashes.
                             return std::string(param.param.name);
                         });

}  // namespace
}  // namespace game::test
