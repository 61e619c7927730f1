#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Bitmap.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiRenderer.h"

namespace game::test {

// Real frames of the game's screens, drawn in a hidden window as the game draws them and read
// back. Pictures go to ST_UI_SCREENSHOT_DIR when it is set.
class WindowFrames {
public:
    // Opens the window; the device class comes from its size and `dpi`. False, with why, where no
    // window opens (the caller skips).
    bool Open(int width, int height, float dpi, std::string& error) {
        engine::WindowOptions options;
        options.width = width;
        options.height = height;
        options.hidden = true;
        options.vsync = false;
        window = engine::Window::Open(options, &error);
        if (!window) return false;
        window->UpdateScreen();
        engine::Screen::SetSize(window->drawableWidth(), window->drawableHeight(), dpi);
        engine::RenderSystem& render = engine::RenderSystem::Get();
        EXPECT_TRUE(render.AttachContext(&error)) << error;
        EXPECT_TRUE(ui.Init(window->sdlWindow(), window->glContext()));
        // As the game draws: the 3D pass is left out under a page that covers the screen.
        render.SetOverlayCallback([this] { ui.Draw(); });
        render.SetOverlayCoversScreen([this] { return ui.CoversScreen(); });
        return true;
    }
    ~WindowFrames() {
        if (!window) return;
        ui.Shutdown();
        engine::RenderSystem::Get().DetachContext();
    }

    // The last frame drawn, saved as "<name>.png" in the screenshot folder when there is one.
    engine::Bitmap Frame(const std::string& name) {
        engine::Bitmap picture;
        EXPECT_TRUE(engine::RenderSystem::Get().ReadFrame(picture));
        if (const char* dir = std::getenv("ST_UI_SCREENSHOT_DIR")) {
            std::string error;
            EXPECT_TRUE(picture.SavePng(std::string(dir) + "/" + name + ".png", &error)) << error;
        }
        return picture;
    }

private:
    std::unique_ptr<engine::Window> window;
    engine::UiRenderer ui;
};

}  // namespace game::test
