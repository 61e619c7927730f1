#include <benchmark/benchmark.h>

#include <string>

#include "bench/RenderedFrames.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "tests/engine/render/StadiumScene.h"

namespace {

// The stadium (300 meshes, one shadowed light, 2,000 crowd quads) at 1280x720, frame by frame.
// staticScenery false draws every mesh on its own, the cost static batching saves.
void BM_RenderStadiumFrame(benchmark::State& state, bool staticScenery) {
    engine::Log::SetQuiet(true);
    engine::Engine eng(engine::EngineSettings{.headless = false, .seed = 7, .seeded = true});
    bench::RenderedFrames frames;
    const auto scene = rendertest::StadiumScene::Build({.staticScenery = staticScenery});
    if (!frames.Start(state, eng)) return;
    for (auto _ : state) frames.Frame(eng);
    frames.Report(state);
    state.counters["meshes"] = scene.meshRenderers;
    state.counters["crowd"] = static_cast<double>(scene.crowd->members.size());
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
