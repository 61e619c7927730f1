#pragma once

#include <functional>
#include <memory>

#include "app/FrameStatsOverlay.h"
#include "app/LaunchOptions.h"
#include "engine/platform/FrameMeter.h"
#include "engine/platform/FramePacer.h"
#include "engine/ui/UiRenderer.h"

namespace engine {
class Engine;
class EventPump;
class RenderSystem;
class Window;
}  // namespace engine

namespace app {

// The windowed run, one frame at a time, so that whoever owns the loop can drive it: the desktop
// calls Step in a loop with the pacer's sleep between frames; a browser page calls it once for each
// frame it hands back (and paces the frames itself).
class WindowedRunner {
public:
    WindowedRunner(const LaunchOptions& options, engine::Engine& engine);
    ~WindowedRunner();
    WindowedRunner(const WindowedRunner&) = delete;
    WindowedRunner& operator=(const WindowedRunner&) = delete;

    // Opens the window, the renderer and the UI, then starts the first scene; false (with the
    // reason on stderr and Finish's code 1) when one of them cannot start.
    bool Start(const std::function<void()>& startScene);
    // One frame: events, the engine, the screenshot or the present; false once the run is over
    // (the game quit, the window closed, the shot was taken or --max-seconds ran out).
    bool Step();
    // Sleeps out the rest of the frame at the rate the game asks for.
    void Pace();
    // Logs what reached the screen and closes down; returns the exit code.
    int Finish();

private:
    const LaunchOptions& options;
    engine::Engine& engine;
    std::unique_ptr<engine::Window> window;
    engine::RenderSystem* renderer = nullptr;
    engine::UiRenderer ui;
    bool uiStarted = false;
    FrameStatsOverlay stats;
    std::unique_ptr<engine::EventPump> pump;
    engine::FramePacer pacer;
    engine::FrameMeter meter;
    double firstPresent = 0.0;
    double realSeconds = 0.0;
    int frames = 0;
    int result = 0;
};

}  // namespace app
