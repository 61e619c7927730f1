/*
 * Builds the manager's match widgets for three devices and takes each through the states idle,
 * locked and halftime. Walk drives the states and calls back at each one. The headless test uses
 * the callback to report layout faults, and the windowed test uses it to take a picture and check
 * that it isn't nearly blank. The engine and the screen size come before Build in both.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Template.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/UiTest.h"
#include "game/manager/HalftimeLoadings.h"
#include "game/scenes/ManagerWidgetsScene.h"
#include "game/ui/UiKit.h"
#include "tests/game/frontend/WindowFrames.h"
#include "tests/game/scenes/ScreenCheck.h"

namespace game::test {
namespace {

// The name also ends up in test and picture names, and tablet selects the variant that BuildPieces
// makes.
struct Device {
    const char* name;
    int width, height;
    bool tablet;
};
constexpr Device kDevices[] = {
    {"phone", 2340, 1080, false}, {"desktop", 1280, 720, false}, {"tablet", 2048, 1536, true}};

// The match screen's pieces as they look idle, with the bench locked after a shout, and under the
// phase overlay.
class ManagerWidgetsLayout : public ::testing::TestWithParam<Device> {
protected:
    ManagerWidgetsLayout() { engine::Log::SetQuiet(true); }
    ~ManagerWidgetsLayout() override {
        // The screen size outlives the test, so it is put back for whatever runs next in the
        // process.
        engine::Screen::SetSize(1280, 720, 96.0f);
        engine::Log::SetQuiet(false);
    }
    void Build() {
        engine::GameObject* canvas = UiKit::Canvas("ManagerWidgets", 0);
        ManagerWidgetsScene::BuildPieces(canvas->transform(), GetParam().tablet);
    }
    template <class Shoot>
    void Walk(engine::Engine& eng, Shoot shoot) {
        eng.Step(3);
        shoot("idle");
        // A failed ASSERT leaves only Walk, so the later states are skipped while the calling test
        // goes on. It also needs Walk to return void.
        ASSERT_TRUE(engine::UiTest::Click("ManagerButton3"));
        eng.Step(30);
        shoot("locked");
        engine::Instantiate(HalftimeLoadings::Template())
            ->GetComponent<HalftimeLoadings>()
            ->ShowHalftTimeLoading("Half Time");
        eng.Step(3);
        shoot("halftime");
    }
};

TEST_P(ManagerWidgetsLayout, NothingOverlapsOrIsCutOff) {
    engine::Engine eng(engine::EngineSettings{.headless = true, .seed = 5, .seeded = true});
    engine::Screen::SetSize(GetParam().width, GetParam().height, 96.0f);
    Build();
    Walk(eng, [](const std::string& state) {
        // Adds failures without stopping, so one run lists the faults of all the states it
        // reaches.
        for (const std::string& fault : ScreenCheck::Faults()) ADD_FAILURE() << state << ": " << fault;
    });
}

// Real frames in a hidden window, for looking at; skipped where no window opens. Pictures go to
// ST_UI_SCREENSHOT_DIR when set.
TEST_P(ManagerWidgetsLayout, DrawsInAWindow) {
    const Device& d = GetParam();
    engine::Engine eng(engine::EngineSettings{.headless = false, .seed = 5, .seeded = true});
    WindowFrames frames;
    std::string error;
    if (!frames.Open(d.width, d.height, 96.0f, error)) GTEST_SKIP() << "no window here: " << error;
    Build();
    Walk(eng, [&](const std::string& state) {
        const engine::Bitmap frame = frames.Frame(std::string("manager_") + d.name + "_" + state);
        // A blank or flatly filled frame has few colours and fails; nothing else about the picture
        // is judged.
        EXPECT_GT(frame.CountDistinctColors(), 40) << state;
    });
}

INSTANTIATE_TEST_SUITE_P(Devices, ManagerWidgetsLayout, ::testing::ValuesIn(kDevices),
                         [](const ::testing::TestParamInfo<Device>& param) {
                             // gtest needs these names to be unique and made of letters, digits or
                             // underscores.
                             return std::string(param.param.name);
                         });

}  // namespace
}  // namespace game::test
