#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/RenderedFrames.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "game/core/Autoplay.h"
#include "game/core/GameManager.h"
#include "game/manager/ManagerModeCont.h"
#include "game/penalty/HudPlayManager.h"
#include "game/penalty/PlayManager.h"
#include "game/scenes/GameScenes.h"
#include "tests/game/penalty/PlayModeMatch.h"

namespace {

namespace fs = std::filesystem;

// A career group match in the play scene, its own data folder, the bot at the given speed.
class ManagerMatchRun {
public:
    ManagerMatchRun(unsigned seed, bool headless, const std::string& speed)
        : folder(fs::temp_directory_path() / ("st-mm-bench-" + std::to_string(::getpid()))) {
        engine::Log::SetQuiet(true);
        fs::create_directories(folder);
        engine::Application::SetPersistentDataPath(folder.string().c_str());
        engine::Screen::SetSize(1280, 720, 96.0f);
        game::Autoplay::Configure(true, {{"speed", speed}, {"touchline", "10"}});
        game::RegisterGameScenes();
        eng = std::make_unique<engine::Engine>(
            engine::EngineSettings{.headless = headless, .seed = seed, .seeded = true});
        play = game::test::PlayModeMatch{false, false}.Load(*eng);
        if (game::GameManager::manager) game::GameManager::manager->managerTutoDone = true;
    }
    ~ManagerMatchRun() {
        eng.reset();
        game::Autoplay::Configure(false, {});
        fs::remove_all(folder);
    }
    bool Ended() const {
        const auto* hud = play ? play->hudPlayManager.Get() : nullptr;
        return hud && hud->matchEndP && hud->matchEndP->activeSelf();
    }

    fs::path folder;
    std::unique_ptr<engine::Engine> eng;
    game::PlayManager* play = nullptr;
};

constexpr int kSeeds = 20;
constexpr int kMostFrames = 60 * 900;

// Headless 90-minute matches at the bot's fast speed, set pieces included: wall time a match and
// CPU time a frame, medians over 20 seeds. Run on one core:
//   taskset -c 2 build/bench/game/game_bench --benchmark_filter=ManagerModeMatch
void BM_HeadlessManagerModeMatch(benchmark::State& state) {
    std::vector<double> wall, cpuPerFrame, frames;
    for (auto _ : state) {
        for (unsigned seed = 1; seed <= kSeeds; ++seed) {
            state.PauseTiming();
            ManagerMatchRun run(seed, true, "8");
            state.ResumeTiming();
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = bench::ProcessCpuMilliseconds();
            int frame = 0;
            for (; !run.Ended() && frame < kMostFrames; ++frame) run.eng->Step(1);
            const double cpu = bench::ProcessCpuMilliseconds() - cpuStart;
            wall.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            cpuPerFrame.push_back(cpu / std::max(frame, 1));
            frames.push_back(frame);
            if (!run.Ended()) {
                state.SkipWithError(("the match of seed " + std::to_string(seed) + " did not end").c_str());
                return;
            }
        }
    }
    state.counters["median_match_s"] = bench::Median(wall);
    state.counters["median_cpu_ms_per_frame"] = bench::Median(cpuPerFrame);
    state.counters["median_frames"] = bench::Median(frames);
}
BENCHMARK(BM_HeadlessManagerModeMatch)->Unit(benchmark::kMillisecond)->Iterations(1);

// The match screen drawn at 1280x720 while a match runs at normal speed: the commentary, the
// timeline and the line-ups on screen. Frames presented, as a person sees them:
//   LP_NUM_THREADS=2 taskset -c 6,7 build/bench/game/game_bench --benchmark_filter=RenderManagerMode
void BM_RenderManagerModeScreen(benchmark::State& state) {
    ManagerMatchRun run(3, false, "1");
    bench::RenderedFrames frames;
    if (!frames.Start(state, *run.eng, true)) return;
    // Into the match: kicked off, a few minutes of commentary and timeline drawn.
    for (int i = 0; i < 60 * 12; ++i) frames.Frame(*run.eng, false);
    for (auto _ : state) frames.Frame(*run.eng);
    frames.Report(state);
}
BENCHMARK(BM_RenderManagerModeScreen)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
