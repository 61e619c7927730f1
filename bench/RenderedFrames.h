#pragma once

#include <benchmark/benchmark.h>
#include "engine/render/GlApi.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiRenderer.h"

namespace bench {

// CPU time of the whole process (every rasteriser thread included), in milliseconds.
inline double ProcessCpuMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

inline double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A hidden 1280x720 window with the renderer attached, for benchmarks that draw real frames.
// Without a display it uses SDL's offscreen driver. A frame is timed up to glFinish, so software
// rasterisers (llvmpipe) pay for their pixels inside it.
class RenderedFrames {
public:
    // False, with a reason, when there is no GL context to draw in. withUi draws the game's
    // canvases over the 3D pass, as the windowed game does.
    bool Open(std::string* error, bool withUi = false) {
        if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
        engine::WindowOptions options;
        options.hidden = true;
        options.vsync = false;
        window = engine::Window::Open(options, error);
        if (!window) return false;
        window->UpdateScreen();
        engine::RenderSystem& renderer = engine::RenderSystem::Get();
        if (!renderer.AttachContext(error)) return false;
        if (withUi) {
            if (!ui.Init(window->sdlWindow(), window->glContext())) {
                if (error) *error = "the UI renderer did not start";
                return false;
            }
            renderer.SetOverlayCallback([this] {
                ui.BeginFrame();
                ui.Draw();
            });
            renderer.SetOverlayCoversScreen([this] { return ui.CoversScreen(); });
        }
        return true;
    }
    ~RenderedFrames() {
        if (!window) return;
        engine::RenderSystem::Get().SetOverlayCallback(nullptr);
        engine::RenderSystem::Get().SetOverlayCoversScreen(nullptr);
        if (ui.IsInitialized()) ui.Shutdown();
        engine::RenderSystem::Get().DetachContext();
    }

    // Opens, or marks the benchmark skipped; then draws a few frames to get uploads out of the way.
    bool Start(benchmark::State& state, engine::Engine& eng, bool withUi = false) {
        std::string error;
        if (!Open(&error, withUi)) {
            state.SkipWithError(("no GL context: " + error).c_str());
            return false;
        }
        for (int i = 0; i < 5; ++i) Frame(eng, false);
        return true;
    }

    // One real-time frame of the engine, drawn, finished and presented; recorded when `record`.
    void Frame(engine::Engine& eng, bool record = true) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ProcessCpuMilliseconds();
        eng.Frame(engine::Engine::kHeadlessFrame);
        glFinish();
        window->Present();
        if (!record) return;
        const engine::RenderStats& stats = engine::RenderSystem::Get().stats();
        frames.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        processCpu.push_back(ProcessCpuMilliseconds() - cpuStart);
        rendererCpu.push_back(stats.cpuMilliseconds);
        drawCalls.push_back(stats.drawCalls);
        uiDrawCalls.push_back(ui.DrawCalls());
        triangles.push_back(stats.triangles);
        shadowPasses += stats.shadowDrawCalls > 0 ? 1 : 0;
    }

    // Median frame time and rate, the renderer's CPU time, and how often the shadow map was redrawn.
    // On a loaded machine wall time mostly measures the neighbours; CPU per frame does not.
    void Report(benchmark::State& state) const {
        const double frameMs = Median(frames);
        state.counters["median_frame_ms"] = frameMs;
        state.counters["median_fps"] = frameMs > 0 ? 1000.0 / frameMs : 0.0;
        state.counters["median_process_cpu_ms"] = Median(processCpu);
        state.counters["median_renderer_cpu_ms"] = Median(rendererCpu);
        state.counters["median_draw_calls"] = Median(drawCalls);
        state.counters["median_ui_draw_calls"] = Median(uiDrawCalls);
        state.counters["median_triangles"] = Median(triangles);
        state.counters["shadow_redraws_pct"] =
            frames.empty() ? 0.0 : 100.0 * shadowPasses / static_cast<double>(frames.size());
        state.SetLabel(engine::RenderSystem::Get().contextDescription());
    }

private:
    std::unique_ptr<engine::Window> window;
    engine::UiRenderer ui;
    std::vector<double> frames, processCpu, rendererCpu, drawCalls, uiDrawCalls, triangles;
    int shadowPasses = 0;
};

}  // namespace bench
