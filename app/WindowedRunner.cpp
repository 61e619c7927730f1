#include "app/WindowedRunner.h"

#include <cstdio>
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <string>
#include <vector>

#include "app/DisplayHint.h"
#include "engine/audio/ClipBaker.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Threads.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/FrameMeter.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/ProcessInfo.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/Vibration.h"
#include "engine/platform/Window.h"
#include "engine/render/Bitmap.h"
#include "engine/render/RenderSystem.h"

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

WindowedRunner::WindowedRunner(const LaunchOptions& options, engine::Engine& engine)
    : options(options), engine(engine) {}

WindowedRunner::~WindowedRunner() = default;

bool WindowedRunner::Start(const std::function<void()>& startScene) {
#if defined(__GLIBC__)
    // Big blocks (pictures, clips, vertex buffers, made and let go at every scene load) go straight
    // back to the system. Left to itself glibc raises this bar after the first such block is
    // freed, and later ones stay in the heap as holes: 15 to 20 MB of a quick match's peak.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    result = 1;
    std::string error;
    engine::WindowOptions windowOptions;
    windowOptions.width = options.windowWidth;
    windowOptions.height = options.windowHeight;
    window = engine::Window::Open(windowOptions, &error);
    if (!window) {
        std::fprintf(stderr, "stoppage-time: %s\n%s\n", error.c_str(),
                     NoDisplayHint(std::getenv("SDL_VIDEODRIVER")).c_str());
        return false;
    }
    renderer = &engine::RenderSystem::Get();
    if (!renderer->AttachContext(&error)) {
        std::fprintf(stderr, "stoppage-time: %s\nTry ST_GLES=1, or run with --headless.\n", error.c_str());
        window.reset();
        return false;
    }
    // The UI is drawn over the 3D pass, with the developers' F3 panel on top of it.
    if (!ui.Init(window->sdlWindow(), window->glContext())) {
        std::fprintf(stderr, "stoppage-time: the interface could not start; see the log\n");
        renderer->DetachContext();
        window.reset();
        return false;
    }
    uiStarted = true;
    result = 0;
    renderer->SetOverlayCallback([this] {
        ui.BeginFrame();
        stats.Draw();
        ui.Draw();
    });
    renderer->SetOverlayCoversScreen([this] { return ui.CoversScreen(); });
    pump = std::make_unique<engine::EventPump>(engine, window.get());
    startScene();
    pacer = engine::FramePacer();
    return true;
}

bool WindowedRunner::Step() {
    if (engine.QuitRequested()) return false;
    pump->Poll();
    if (pump->closeRequested()) return false;
    window->SyncScreenSaver();
    const engine::Ticks delta = pacer.NextDelta();
    engine.Frame(delta);
    stats.Update(*renderer, meter);
    ++frames;
    // The shot is read before presenting: after a swap the back buffer is undefined.
    if (!options.screenshotFile.empty() && frames >= options.screenshotFrame) {
        result = SaveScreenshot(*renderer, options.screenshotFile) ? 0 : 1;
        return false;
    }
    window->Present();
    renderer->AfterPresent();
    meter.Presented(engine::FrameMeter::Clock::now(), engine.ActiveSceneName(), engine.SceneLoads());
    if (firstPresent == 0.0) firstPresent = engine::ProcessInfo::SecondsSinceStart();
    realSeconds += engine::TicksToSeconds(delta);
    if (options.maxSeconds && realSeconds >= *options.maxSeconds) {
        engine::Log::Info("stopped after ", *options.maxSeconds, " seconds");
        return false;
    }
    // Without a worker the sounds still to come are made in the frame's spare time.
    if constexpr (!engine::kThreadsAvailable) engine::ClipBaker::Shared().Bake();
    return true;
}

void WindowedRunner::Pace() {
    pacer.Wait(engine::FramePacer::EffectiveRate(engine::Application::targetFrameRate(), window->vsync(),
                                                 window->refreshRate()));
}

int WindowedRunner::Finish() {
    if (!uiStarted) return result;
    uiStarted = false;
    LogPresented(meter, firstPresent);
    renderer->SetOverlayCallback(nullptr);
    renderer->SetOverlayCoversScreen(nullptr);
    ui.Shutdown();
    renderer->DetachContext();
    engine::Vibration::Shutdown();
    return engine.QuitRequested() ? engine.ExitCode() : result;
}

}  // namespace app
