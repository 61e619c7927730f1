#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "BotRun.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/career/HubBot.h"
#include "game/core/Autoplay.h"
#include "game/scenes/GameScenes.h"

namespace {

// The most this process has ever held resident, in megabytes.
double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A fresh data folder with the tutorial done, and the bots set for whole careers of team 15.
void PrepareRun(const std::string& careers) {
    game::bench::BotRun::FreshFolder("st-career-bench");
    game::Autoplay::Configure(true, {{"mode", "career"}, {"team", "15"}, {"careers", careers}});
    game::HubBot::endedCareers = 0;
    game::RegisterGameScenes();
}

// Twenty whole careers in one process, one after another from the menu, as a player who never
// closes the game. The peak resident memory and the live objects after careers 1, 10 and 20 must
// stay flat.
// Slow; run by hand: game_bench --benchmark_filter=CareerSoak
void BM_CareerSoak(benchmark::State& state) {
    const int careers = static_cast<int>(state.range(0));
    for (auto _ : state) {
        PrepareRun(std::to_string(careers));
        std::vector<double> peakAfter(static_cast<size_t>(careers) + 1, 0.0);
        std::vector<double> objectsAfter(static_cast<size_t>(careers) + 1, 0.0);
        {
            engine::Engine eng(engine::EngineSettings{.headless = true, .seed = 3, .seeded = true});
            eng.LoadSceneNow(game::FirstSceneName());
            int seen = 0;
            while (!eng.QuitRequested()) {
                eng.Step(1);
                if (game::HubBot::endedCareers > seen) {
                    seen = game::HubBot::endedCareers;
                    if (seen <= careers) {
                        peakAfter[static_cast<size_t>(seen)] = PeakResidentMegabytes();
                        objectsAfter[static_cast<size_t>(seen)] = static_cast<double>(eng.Objects().size());
                    }
                }
            }
            state.counters["careers"] = seen;
        }
        for (const int at : {1, careers / 2, careers}) {
            state.counters["peak_MB_after_" + std::to_string(at)] = peakAfter[static_cast<size_t>(at)];
            state.counters["objects_after_" + std::to_string(at)] = objectsAfter[static_cast<size_t>(at)];
        }
    }
}
BENCHMARK(BM_CareerSoak)->Arg(20)->Iterations(1)->Unit(benchmark::kSecond);

// One whole headless career played by the bots (manager-mode group matches at speed 8), wall time,
// for five seeds; the median is the figure. Run on one core: taskset -c 0 game_bench
// --benchmark_filter=WholeCareer
void BM_WholeCareer(benchmark::State& state) {
    constexpr long long kMostFrames = 60LL * 60 * 60 * 2;
    for (auto _ : state) {
        std::vector<double> seconds;
        for (const unsigned seed : {3u, 4u, 5u, 6u, 7u}) {
            PrepareRun("1");
            const auto start = std::chrono::steady_clock::now();
            {
                engine::Engine eng(engine::EngineSettings{.headless = true, .seed = seed, .seeded = true});
                eng.LoadSceneNow(game::FirstSceneName());
                // A career is minutes of game time; one that runs for hours is stuck, not slow.
                long long frames = 0;
                while (!eng.QuitRequested() && ++frames < kMostFrames) eng.Step(1);
                if (frames >= kMostFrames) {
                    state.SkipWithError(("seed " + std::to_string(seed) + ": the career did not end in " +
                                         engine::SceneManager::ActiveSceneName())
                                            .c_str());
                    return;
                }
            }
            seconds.push_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        std::sort(seconds.begin(), seconds.end());
        state.counters["median_s"] = seconds[seconds.size() / 2];
        state.counters["slowest_s"] = seconds.back();
        state.counters["fastest_s"] = seconds.front();
    }
}
BENCHMARK(BM_WholeCareer)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
