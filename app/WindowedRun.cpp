#include <cstdio>
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <string>
#include <vector>

#include "app/DisplayHint.h"
#include "app/FrameStatsOverlay.h"
#include "app/Runners.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/FrameMeter.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/ProcessInfo.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/Vibration.h"
#include "engine/platform/Window.h"
#include "engine/render/Bitmap.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiRenderer.h"

namespace app {

namespace {

bool SaveScreenshot(const engine::RenderSystem& renderer, const std::string& path) {
    engine::Bitmap frame;
    std::string error;
    if (!renderer.ReadFrame(frame)) {
        error = "the frame could not be read back";
    } else if (frame.SavePng(path, &error)) {
        engine::Log::Info("screenshot ", frame.width(), "x", frame.height(), " written to ", path);
        return true;
    }
    std::fprintf(stderr, "stoppage-time: screenshot failed: %s\n", error.c_str());
    return false;
}

// One line for the whole run: what reached the screen in each scene visited, in order.
void LogPresented(const engine::FrameMeter& meter, double firstPresent) {
    const std::vector<engine::FrameMeter::SceneFrames> scenes = meter.Scenes();
    if (scenes.empty()) return;
    std::string line = "frames presented: ";
    for (size_t i = 0; i < scenes.size(); ++i)
        line += (i ? "; " : "") + engine::FrameMeter::Describe(scenes[i]);
    char tail[128];
    std::snprintf(tail, sizeof tail, "; first frame %.0f ms after start, peak memory %.0f MB",
                  firstPresent * 1000.0,
                  static_cast<double>(engine::ProcessInfo::PeakResidentKilobytes()) / 1024.0);
    engine::Log::Info(line, tail);
}

}  // namespace

int RunWindowed(const LaunchOptions& options, engine::Engine& engine,
                const std::function<void()>& startScene) {
#if defined(__GLIBC__)
    // Big blocks (pictures, clips, vertex buffers, made and let go at every scene load) go straight
    // back to the system. Left to itself glibc raises this bar after the first such block is
    // freed, and later ones stay in the heap as holes: 15 to 20 MB of a quick match's peak.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    std::string error;
    engine::WindowOptions windowOptions;
    windowOptions.width = options.windowWidth;
    windowOptions.height = options.windowHeight;
    const std::unique_ptr<engine::Window> window = engine::Window::Open(windowOptions, &error);
    if (!window) {
        std::fprintf(stderr, "stoppage-time: %s\n%s\n", error.c_str(),
                     NoDisplayHint(std::getenv("SDL_VIDEODRIVER")).c_str());
        return 1;
    }
    engine::RenderSystem& renderer = engine::RenderSystem::Get();
    if (!renderer.AttachContext(&error)) {
        std::fprintf(stderr, "stoppage-time: %s\nTry ST_GLES=1, or run with --headless.\n", error.c_str());
        return 1;
    }
    // The UI is drawn over the 3D pass, with the developers' F3 panel on top of it.
    engine::UiRenderer ui;
    if (!ui.Init(window->sdlWindow(), window->glContext())) {
        std::fprintf(stderr, "stoppage-time: the interface could not start; see the log\n");
        renderer.DetachContext();
        return 1;
    }
    FrameStatsOverlay stats;
    renderer.SetOverlayCallback([&] {
        ui.BeginFrame();
        stats.Draw();
        ui.Draw();
    });
    renderer.SetOverlayCoversScreen([&] { return ui.CoversScreen(); });
    engine::EventPump pump(engine, window.get());
    startScene();

    engine::FramePacer pacer;
    engine::FrameMeter meter;
    double firstPresent = 0.0;
    double realSeconds = 0.0;
    int frames = 0;
    int shotFrames = 0;  // frames towards the screenshot, from the scene it waits for
    int result = 0;
    while (!engine.QuitRequested()) {
        pump.Poll();
        if (pump.closeRequested()) break;
        window->SyncScreenSaver();
        const engine::Ticks delta = pacer.NextDelta();
        engine.Frame(delta);
        stats.Update(renderer, meter);
        ++frames;
        if (options.screenshotScene.empty() || shotFrames > 0 ||
            engine.ActiveSceneName() == options.screenshotScene)
            ++shotFrames;
        // The shot is read before presenting: after a swap the back buffer is undefined.
        if (!options.screenshotFile.empty() && shotFrames >= options.screenshotFrame) {
            result = SaveScreenshot(renderer, options.screenshotFile) ? 0 : 1;
            break;
        }
        window->Present();
        renderer.AfterPresent();
        meter.Presented(engine::FrameMeter::Clock::now(), engine.ActiveSceneName(), engine.SceneLoads());
        if (firstPresent == 0.0) firstPresent = engine::ProcessInfo::SecondsSinceStart();
        realSeconds += engine::TicksToSeconds(delta);
        if (options.maxSeconds && realSeconds >= *options.maxSeconds) {
            engine::Log::Info("stopped after ", *options.maxSeconds, " seconds");
            break;
        }
        pacer.Wait(engine::FramePacer::EffectiveRate(engine::Application::targetFrameRate(), window->vsync(),
                                                     window->refreshRate()));
    }
    LogPresented(meter, firstPresent);
    renderer.SetOverlayCallback(nullptr);
    renderer.SetOverlayCoversScreen(nullptr);
    ui.Shutdown();
    renderer.DetachContext();
    engine::Vibration::Shutdown();
    return engine.QuitRequested() ? engine.ExitCode() : result;
}

}  // namespace app
