#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Bitmap.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDemoScreen.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiRenderer.h"

using namespace engine;

namespace {

// Draws the demo screen in a real (hidden) window and reads the frame back. Skipped where no
// window can be opened; run under xvfb-run or with SDL_VIDEODRIVER=offscreen. Pictures go to
// ST_UI_SCREENSHOT_DIR when set.
class UiScreenshot : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    UiScreenshot() { Log::SetQuiet(true); }
    ~UiScreenshot() override {
        Screen::SetSize(1280, 720, 96.0f);
        Log::SetQuiet(false);
    }
};

Vector2 PixelOf(const std::string& name, int height) {
    const Rect r = GameObject::Find(name)->GetComponent<RectTransform>()->GetWorldRect();
    return {r.center().x, static_cast<float>(height) - r.center().y};  // picture rows run from the top
}

// A hidden window of the given size with the renderer and the UI drawn over it.
struct DemoWindow {
    std::unique_ptr<Window> window;
    UiRenderer ui;
    std::string error;
    bool drawing = false;  // the renderer and the UI started

    // False when no window opens here.
    bool Open(int width, int height) {
        WindowOptions options;
        options.width = width;
        options.height = height;
        options.hidden = true;
        options.vsync = false;
        window = Window::Open(options, &error);
        if (!window) return false;
        window->UpdateScreen();
        RenderSystem& render = RenderSystem::Get();
        drawing = render.AttachContext(&error) && ui.Init(window->sdlWindow(), window->glContext());
        // As the game draws: the demo's background covers the screen, so there is no 3D pass.
        render.SetOverlayCallback([this] { ui.Draw(); });
        render.SetOverlayCoversScreen([this] { return ui.CoversScreen(); });
        return true;
    }
    void Close() {
        ui.Shutdown();
        RenderSystem::Get().SetOverlayCallback(nullptr);
        RenderSystem::Get().SetOverlayCoversScreen(nullptr);
        RenderSystem::Get().DetachContext();
    }
};

TEST_P(UiScreenshot, DemoScreenDrawsEveryControl) {
    const auto [width, height] = GetParam();
    Engine eng(EngineSettings{.headless = false, .seed = 1, .seeded = true});
    DemoWindow demo;
    if (!demo.Open(width, height)) GTEST_SKIP() << "no window here: " << demo.error;
    ASSERT_TRUE(demo.drawing) << demo.error;
    RenderSystem& render = RenderSystem::Get();
    std::string error;

    UiDemoScreen::Build();
    eng.Step(3);  // the first frame asks for its text sizes, the next ones draw them baked
    Bitmap frame;
    ASSERT_TRUE(render.ReadFrame(frame));
    const int w = frame.width();
    const int h = frame.height();
    if (const char* dir = std::getenv("ST_UI_SCREENSHOT_DIR")) {
        const std::string path =
            std::string(dir) + "/ui_demo_" + std::to_string(w) + "x" + std::to_string(h) + ".png";
        EXPECT_TRUE(frame.SavePng(path, &error)) << error;
    }
    demo.Close();

    EXPECT_GT(frame.CountDistinctColors(), 200);
    // The play button is its blue, the shot clock's ring its yellow (the fill starts at the top).
    const Vector2 play = PixelOf("PlayButton", h);
    const Vector4 blue = frame.GetPixel(static_cast<int>(play.x) - 100, static_cast<int>(play.y));
    EXPECT_NEAR(blue.x, 0.16f, 0.03f);
    EXPECT_NEAR(blue.z, 0.85f, 0.03f);
    const Rect clock = GameObject::Find("ShotClock")->GetComponent<RectTransform>()->GetWorldRect();
    const Vector4 ring = frame.GetPixel(static_cast<int>(clock.center().x + 4),
                                        static_cast<int>(static_cast<float>(h) - clock.yMax() + 6));
    EXPECT_GT(ring.x, 0.9f);
    EXPECT_GT(ring.y, 0.7f);
    // The title's letters are drawn: near-white pixels across the title strip.
    const Rect title = GameObject::Find("Title")->GetComponent<RectTransform>()->GetWorldRect();
    int white = 0;
    for (int y = static_cast<int>(static_cast<float>(h) - title.yMax());
         y < static_cast<int>(static_cast<float>(h) - title.yMin()); ++y) {
        for (int x = 0; x < w; ++x) {
            const Vector4 p = frame.GetPixel(x, y);
            if (p.x > 0.9f && p.y > 0.9f && p.z > 0.9f) ++white;
        }
    }
    EXPECT_GT(white, 500);
}

// The GL side keeps each canvas's buffers: a frame in which nothing changed uploads nothing, and a
// new label uploads its own canvas's mesh only.
TEST_F(UiScreenshot, UnchangedCanvasesKeepTheirBuffers) {
    Engine eng(EngineSettings{.headless = false, .seed = 1, .seeded = true});
    DemoWindow demo;
    if (!demo.Open(1280, 720)) GTEST_SKIP() << "no window here: " << demo.error;
    ASSERT_TRUE(demo.drawing) << demo.error;
    UiDemoScreen::Build();
    GameObject* overlay = UiFactory::CreateCanvas("Overlay", {1280, 720}, 0.5f, 5);
    Text* clock = UiFactory::CreateText("Clock", &overlay->transform(), "90:00", 30);
    eng.Step(4);
    EXPECT_GE(demo.ui.DrawCalls(), 2);
    EXPECT_EQ(demo.ui.Uploads(), 0);
    clock->SetText("90:01");
    eng.Step(1);
    EXPECT_EQ(demo.ui.Uploads(), 1);
    eng.Step(1);
    EXPECT_EQ(demo.ui.Uploads(), 0);
    demo.Close();
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, UiScreenshot,
                         ::testing::Values(std::pair{1280, 720}, std::pair{2340, 1080},
                                           std::pair{2048, 1536}));

}  // namespace
