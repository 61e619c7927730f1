#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/GameApp.h"
#include "app/LaunchOptions.h"
#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;

// One round of matches, one a seed: their lengths differ (a seed decides the shoot-out).
constexpr unsigned kSeeds[] = {3, 4, 5, 6, 7, 8, 9, 10};

app::LaunchOptions Headless(const fs::path& dataDir, unsigned long long seed) {
    app::LaunchOptions options;
    options.headless = true;
    options.seed = seed;
    options.dataDir = dataDir.string();
    return options;
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Seeded headless quick matches played to the end through the game's own runner, as
// `stoppage-time --headless --seed S --autoplay mode=quick,matches=1,retry=no` plays one, each
// from a copy of a data folder past the lessons. Run on one core:
//   taskset -c 2 build/bench/game/game_bench --benchmark_filter=HeadlessQuickMatch
void BM_HeadlessQuickMatch(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    const fs::path root = fs::temp_directory_path() / ("st-match-bench-" + std::to_string(::getpid()));
    const fs::path lessonsDone = root / "lessons-done";
    fs::remove_all(root);
    fs::create_directories(lessonsDone);
    // The menu bot takes a fresh player through the lessons to the main menu.
    app::LaunchOptions lessons = Headless(lessonsDone, 1);
    lessons.autoplayEnabled = true;
    lessons.autoplay = {{"mode", "menu"}};
    lessons.maxSeconds = 200.0;
    if (app::RunGame(lessons) != 0) {
        state.SkipWithError("the lessons did not finish");
        fs::remove_all(root);
        return;
    }
    for (auto _ : state) {
        for (const unsigned seed : kSeeds) {
            state.PauseTiming();
            const fs::path match = root / "match";
            fs::remove_all(match);
            fs::copy(lessonsDone, match, fs::copy_options::recursive);
            app::LaunchOptions options = Headless(match, seed);
            options.eventsFile = (root / "events.jsonl").string();
            options.autoplayEnabled = true;
            options.autoplay = {{"mode", "quick"}, {"matches", "1"}, {"retry", "no"}};
            state.ResumeTiming();
            const int code = app::RunGame(options);
            state.PauseTiming();
            const bool ended = ReadAll(options.eventsFile).find("\"autoplay_done\"") != std::string::npos;
            state.ResumeTiming();
            if (code != 0 || !ended) {
                state.SkipWithError(
                    ("the quick match of seed " + std::to_string(seed) + " did not end").c_str());
                break;
            }
        }
    }
    state.counters["matches_per_second"] = benchmark::Counter(
        static_cast<double>(state.iterations() * std::size(kSeeds)), benchmark::Counter::kIsRate);
    fs::remove_all(root);
}
BENCHMARK(BM_HeadlessQuickMatch)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5.0);

}  // namespace
