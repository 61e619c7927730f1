#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"

namespace rendertest {

// A non-headless engine with a hidden 1280x720 window and the renderer attached.
// Without a display the tests fall back to SDL's offscreen driver; they skip only when
// no GL context can be made at all.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string error;
        engine::WindowOptions options;
        options.hidden = true;
        options.vsync = false;
        window = engine::Window::Open(options, &error);
        if (!window) GTEST_SKIP() << "no GL context can be made here: " << error;
        renderer = &engine::RenderSystem::Get();
        ASSERT_TRUE(renderer->AttachContext(&error)) << error;
    }
    void TearDown() override {
        if (renderer) renderer->DetachContext();
        window.reset();
        engine::Log::SetQuiet(false);
    }

    // Draws one frame and reads it back.
    engine::Bitmap Frame() {
        eng.Step(1);
        engine::Bitmap frame;
        EXPECT_TRUE(renderer->ReadFrame(frame));
        return frame;
    }

    engine::Engine eng{engine::EngineSettings{.headless = false, .seed = 7, .seeded = true}};
    std::unique_ptr<engine::Window> window;
    engine::RenderSystem* renderer = nullptr;
};

}  // namespace rendertest
