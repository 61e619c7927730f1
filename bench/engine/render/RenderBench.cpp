#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"
#include "tests/engine/render/StadiumScene.h"

namespace {

// CPU time of the whole process (every rasteriser thread included), in milliseconds.
double ProcessCpuMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The stadium (300 meshes, one shadowed light, 2,000 crowd quads) at 1280x720, frame by frame.
// A frame is timed up to glFinish, so software rasterisers (llvmpipe) pay for their pixels here.
// staticScenery false draws every mesh on its own, the cost static batching saves.
void BM_RenderStadiumFrame(benchmark::State& state, bool staticScenery) {
    engine::Log::SetQuiet(true);
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::Engine eng(engine::EngineSettings{.headless = false, .seed = 7, .seeded = true});
    engine::WindowOptions options;
    options.hidden = true;
    options.vsync = false;
    std::string error;
    std::unique_ptr<engine::Window> window = engine::Window::Open(options, &error);
    if (!window) {
        state.SkipWithError(("no GL context: " + error).c_str());
        return;
    }
    engine::RenderSystem& renderer = engine::RenderSystem::Get();
    if (!renderer.AttachContext(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const auto scene = rendertest::StadiumScene::Build({.staticScenery = staticScenery});
    eng.Step(5);  // uploads out of the way
    glFinish();

    std::vector<double> frames, rendererCpu, rendererWall;
    const double cpuStart = ProcessCpuMilliseconds();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        eng.Frame(engine::Engine::kHeadlessFrame);
        glFinish();
        window->Present();
        frames.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        rendererCpu.push_back(renderer.stats().cpuMilliseconds);
        rendererWall.push_back(renderer.stats().wallMilliseconds);
    }
    // On a loaded machine wall time mostly measures the neighbours; CPU per frame does not.
    state.counters["process_cpu_ms_per_frame"] =
        frames.empty() ? 0.0 : (ProcessCpuMilliseconds() - cpuStart) / static_cast<double>(frames.size());
    const double frameMs = Median(frames);
    state.counters["median_frame_ms"] = frameMs;
    state.counters["median_fps"] = frameMs > 0 ? 1000.0 / frameMs : 0.0;
    state.counters["median_renderer_cpu_ms"] = Median(rendererCpu);
    state.counters["median_renderer_wall_ms"] = Median(rendererWall);
    state.counters["draw_calls"] = renderer.stats().drawCalls;
    state.counters["triangles"] = renderer.stats().triangles;
    state.counters["meshes"] = scene.meshRenderers;
    state.counters["crowd"] = static_cast<double>(scene.crowd->members.size());
    state.SetLabel(renderer.contextDescription());
    renderer.DetachContext();
}
BENCHMARK_CAPTURE(BM_RenderStadiumFrame, static_batches, true)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_RenderStadiumFrame, every_mesh_alone, false)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0)
    ->UseRealTime();

}  // namespace
