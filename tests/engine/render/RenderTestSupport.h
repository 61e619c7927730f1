/*
 * Shared base for tests that draw real frames: a fixture that opens a hidden window with a GL
 * context, and helpers that fill a scene and find pixels. A test adds cameras and meshes, calls
 * Frame to step the engine once and read the picture back, then compares pixels or the renderer's
 * counters. Attaching needs an open window, and detaching has to happen before that window goes.
 */
#pragma once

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
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"

namespace rendertest {

inline engine::Camera* AddCamera(const engine::Vector3& position, const engine::Vector3& lookAt,
                                 const engine::Vector4& background) {
    engine::GameObject* go = engine::GameObject::Create("Camera");
    go->transform().SetPosition(position);
    go->transform().LookAt(lookAt);
    auto* camera = go->AddComponent<engine::Camera>();
    camera->backgroundColor = background;
    return camera;
}

inline engine::MeshRenderer* AddMesh(std::shared_ptr<engine::Mesh> mesh,
                                     std::shared_ptr<engine::Material> material,
                                     const engine::Vector3& position,
                                     const engine::Vector3& scale = engine::Vector3(1.0f),
                                     const engine::Vector3& euler = engine::Vector3(0.0f)) {
    // The object takes the mesh's name, so the mesh must not be null, and the name is read before
    // the pointer is moved away below.
    engine::GameObject* go = engine::GameObject::Create(mesh->name);
    go->transform().SetPosition(position);
    go->transform().SetEulerAngles(euler);
    go->transform().SetLocalScale(scale);
    return go->AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
}

// The pixel a world point lands on, in a frame read back top row first.
inline engine::Vector4 PixelAt(const engine::Bitmap& frame, const engine::Camera& camera,
                               const engine::Vector3& world) {
    const engine::Vector3 s = camera.WorldToScreenPoint(world);
    // Screen points count from the bottom: in a window 720 high, y = 0.5 is the bottom row, 719.
    return frame.GetPixel(static_cast<int>(s.x), engine::Screen::height() - 1 - static_cast<int>(s.y));
}

// A non-headless engine with a hidden 1280x720 window and the renderer attached.
// Without a display the tests fall back to SDL's offscreen driver; they skip only when
// no GL context can be made at all.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        // A driver already chosen through the environment is respected; the one set here stays for
        // the rest of the process.
        if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string error;
        engine::WindowOptions options;
        options.hidden = true;
        options.vsync = false;
        window = engine::Window::Open(options, &error);
        // Skipping returns from SetUp with renderer still null, which TearDown allows for.
        if (!window) GTEST_SKIP() << "no GL context can be made here: " << error;
        renderer = &engine::RenderSystem::Get();
        ASSERT_TRUE(renderer->AttachContext(&error)) << error;
    }
    void TearDown() override {
        // The GL context goes with the window, so the renderer must release its objects first.
        if (renderer) renderer->DetachContext();
        window.reset();
        engine::Log::SetQuiet(false);
    }

    // Draws one frame and reads it back.
    engine::Bitmap Frame() {
        eng.Step(1);
        engine::Bitmap frame;
        // An EXPECT, since ASSERT cannot be used in a function that returns a value; after a
        // failure the caller still gets the bitmap.
        EXPECT_TRUE(renderer->ReadFrame(frame));
        return frame;
    }

    // Declared before the window, so it is destroyed after it.
    engine::Engine eng{engine::EngineSettings{.headless = false, .seed = 7, .seeded = true}};
    std::unique_ptr<engine::Window> window;
    // Not owned; null until a window has opened.
    engine::RenderSystem* renderer = nullptr;
};

}  // namespace rendertest
