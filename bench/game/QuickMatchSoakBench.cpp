#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BotRun.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "game/core/Autoplay.h"
#include "game/core/GameManager.h"
#include "game/penalty/PenaltyBot.h"
#include "game/scenes/GameScenes.h"

namespace {

// Resident memory of this process in kilobytes, as the system counts it.
double ResidentKilobytes() {
    long pages = 0, resident = 0;
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0.0;
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
    return static_cast<double>(resident) * 4.0;
}

// A long session in one process, as a player who never closes the game: quick match after quick
// match from the menu, played by the bots through the touch input as --autoplay does. Memory and
// the number of live objects must stay flat once the first matches have warmed the caches.
// Slow (minutes); run by hand: game_bench --benchmark_filter=QuickMatchSoak
void BM_QuickMatchSoak(benchmark::State& state) {
    const int matches = static_cast<int>(state.range(0));
    const int warmUp = matches / 6;
    for (auto _ : state) {
        const std::filesystem::path folder = game::bench::BotRun::FreshFolder("st-soak-bench");
        game::Autoplay::Configure(true,
                                  {{"mode", "quick"}, {"matches", std::to_string(matches)}, {"retry", "no"}});
        game::PenaltyBot::finishedMatches = 0;
        game::RegisterGameScenes();
        double warmKb = 0.0, peakKb = 0.0;
        std::size_t warmObjects = 0;
        long long frames = 0;
        {
            engine::Engine eng(engine::EngineSettings{.headless = true, .seed = 3, .seeded = true});
            eng.LoadSceneNow(game::FirstSceneName());
            while (!eng.QuitRequested()) {
                eng.Step(1);
                ++frames;
                if (warmKb == 0.0 && game::PenaltyBot::finishedMatches >= warmUp) {
                    warmKb = ResidentKilobytes();
                    warmObjects = eng.Objects().size();
                }
                if (frames % 600 == 0 && warmKb > 0.0) peakKb = std::max(peakKb, ResidentKilobytes());
            }
            const double endKb = ResidentKilobytes();
            peakKb = std::max(peakKb, endKb);
            state.counters["matches"] = game::PenaltyBot::finishedMatches;
            state.counters["objects_warm"] = static_cast<double>(warmObjects);
            state.counters["objects_end"] = static_cast<double>(eng.Objects().size());
            state.counters["rss_warm_MB"] = warmKb / 1024.0;
            state.counters["rss_end_MB"] = endKb / 1024.0;
            state.counters["rss_peak_MB"] = peakKb / 1024.0;
            state.counters["growth_kB_per_match"] = (endKb - warmKb) / std::max(1, matches - warmUp);
        }
        state.counters["frames"] = static_cast<double>(frames);
        game::Autoplay::Configure(false, {});
        std::filesystem::remove_all(folder);
        engine::Log::SetQuiet(false);
    }
}
BENCHMARK(BM_QuickMatchSoak)->Arg(300)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
