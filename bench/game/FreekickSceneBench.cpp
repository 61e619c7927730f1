/*
 * Runs free kicks taken by a bot, to time frames of the mode with and without drawing, and to
 * count how the kicks end. FreekickMatch adds the bot to a PlaySceneRun, and NewKick clears the
 * previous set piece and starts another. The frame benchmarks step one engine and ask for a new
 * kick whenever the current one is over. The outcome benchmark plays each kick to its end and
 * sorts it by result.
 */
#include <benchmark/benchmark.h>

#include <cstdio>

#include "PlaySceneRun.h"
#include "bench/RenderedFrames.h"
#include "engine/core/Random.h"
#include "game/freekick/FreekickBot.h"
#include "game/freekick/FreekickPlayManager.h"
#include "game/freekick/FreekickShotRecord.h"

namespace {

// Deciding free kicks that the free-kick bot takes with random strokes.
class FreekickMatch : public bench::PlaySceneRun {
public:
    explicit FreekickMatch(unsigned seed, bool headless = true)
        : PlaySceneRun(seed, "st-freekick-bench", headless) {
        game::FreekickBot::Add();
    }

    // A new deciding free kick from one of the scenario's spots, whatever ran before.
    game::FreekickPlayManager* NewKick() {
        // Clearing comes first and the spot is written before the mode starts, so the new kick
        // begins with both in place. The returned manager is read after StartFreekickMode for the
        // same reason.
        game::PlayManager& play = ClearSetPieces();
        play.lastPositionFreekickPosNum = engine::Random::Range(0, game::PlayManager::kFreekickSpots);
        play.StartFreekickMode(true, 85, 1, 1, "A", "B", {1, 0, 0, 1}, {0, 0, 1, 1});
        return game::FreekickPlayManager::freekickPlayManager;
    }
};

// One frame of the free-kick mode in play: the taker, keeper, wall, ball, HUD, crowd and bot.
void BM_FreekickSceneFrame(benchmark::State& state) {
    FreekickMatch match(3);
    // Held in a Ref because a step can end the kick and destroy its manager; the loop tests it
    // after each step.
    engine::Ref<game::FreekickPlayManager> kick = match.NewKick();
    for (auto _ : state) {
        match.eng.Step(1);
        if (!kick || !game::PlayManager::playManager->objectsFreekick) {
            // Setting up the next kick is no part of a frame, so the clock stands still meanwhile.
            state.PauseTiming();
            kick = match.NewKick();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_FreekickSceneFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same free kicks drawn at 1280x720 with the HUD over them, frame by frame in game time.
void BM_RenderFreekickScene(benchmark::State& state) {
    FreekickMatch match(3, false);
    bench::RenderedFrames frames;
    engine::Ref<game::FreekickPlayManager> kick = match.NewKick();
    // The first kick is already set up at this point, so its preparation falls outside the
    // measured frames.
    if (!frames.Start(state, match.eng, true)) return;
    for (auto _ : state) {
        frames.Frame(match.eng);
        if (!kick || !game::PlayManager::playManager->objectsFreekick) {
            state.PauseTiming();
            kick = match.NewKick();
            state.ResumeTiming();
        }
    }
    frames.Report(state);
}
BENCHMARK(BM_RenderFreekickScene)->Unit(benchmark::kMillisecond)->Iterations(1500)->UseRealTime();

// The mix of outcomes over 500 deciding free kicks with random strokes from random spots.
void BM_FreekickOutcomes(benchmark::State& state) {
    for (auto _ : state) {
        // Made afresh with a fixed seed, so the runs of 500 and of 100 kicks start from the same
        // state. Its construction counts towards the measured time.
        FreekickMatch match(17);
        int goals = 0, saves = 0, walls = 0, posts = 0, misses = 0, timeouts = 0;
        const int kicks = static_cast<int>(state.range(0));
        for (int k = 0; k < kicks; ++k) {
            engine::Ref<game::FreekickPlayManager> kick = match.NewKick();
            // Gives a kick at most 1,800 steps, so one that never finalizes cannot hang the run.
            // Such a kick still reaches the switch below with whatever Result() says then.
            for (int f = 0; f < 60 * 30 && kick && !kick->finalized; ++f) match.eng.Step(1);
            // A kick whose manager has gone is left out of the tallies but stays in the divisor,
            // so the five outcome percentages can add up to less than 100: with 5 such kicks in
            // 500, to at most 99.
            if (!kick) continue;
            switch (kick->Result()) {
                case game::FreekickPlayManager::Outcome::Goal:
                    ++goals;
                    break;
                case game::FreekickPlayManager::Outcome::TimedOut:
                    ++timeouts;
                    break;
                case game::FreekickPlayManager::Outcome::Saved:
                    ++saves;
                    break;
                case game::FreekickPlayManager::Outcome::Wall:
                    ++walls;
                    break;
                case game::FreekickPlayManager::Outcome::Wide:
                    ++misses;
                    break;
            }
            // A post touch is tallied besides the outcome, so a goal off the post counts in both.
            // The ball may be gone by now, hence the null check.
            const auto* record = kick->ball ? kick->ball->GetComponent<game::FreekickShotRecord>() : nullptr;
            if (record && record->hitPost) ++posts;
        }
        const double n = kicks;
        state.counters["goals_pct"] = 100.0 * goals / n;
        state.counters["saves_pct"] = 100.0 * saves / n;
        state.counters["wall_pct"] = 100.0 * walls / n;
        state.counters["wide_pct"] = 100.0 * misses / n;
        state.counters["timeout_pct"] = 100.0 * timeouts / n;
        state.counters["post_touch_pct"] = 100.0 * posts / n;
        std::printf(
            "free kicks %d: goals %d, saves %d, wall %d, wide or over %d, time-outs %d (post touched %d)\n",
            kicks, goals, saves, walls, misses, timeouts, posts);
    }
}
// One iteration is a whole batch of kicks, so a single one is enough; the argument is the number
// of kicks.
BENCHMARK(BM_FreekickOutcomes)->Arg(500)->Arg(100)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
