#include <benchmark/benchmark.h>

#include "PlaySceneRun.h"
#include "bench/RenderedFrames.h"
#include "game/penalty/Hud.h"
#include "game/penalty/MatchScript.h"
#include "game/penalty/PenaltyBot.h"

namespace {

// A knock-out shoot-out that the penalty bot plays with random swipes and dives.
class Shootout : public bench::PlaySceneRun {
public:
    explicit Shootout(bool headless = true) : PlaySceneRun(5, "st-penalty-bench", headless) {
        engine::GameObject::Create("PenaltyBot")->AddComponent<game::PenaltyBot>();
    }

    // A fresh shoot-out past its taker-order screen, whatever ran before.
    game::MatchScript* Restart() {
        game::PlayManager& play = ClearSetPieces();
        game::GameManager::manager->matchResult = 0;
        play.TryAgainNoButtonClicked();
        eng.Step(1);
        if (game::Hud::hud) game::Hud::hud->AwakeMatch();
        eng.Step(1);
        return play.objectsPenalties ? play.objectsPenalties->GetComponentInChildren<game::MatchScript>(true)
                                     : nullptr;
    }
};

// One frame of the penalty mode in a shoot-out: taker, keepers with their dives and IK, ball, net,
// cameras, HUD, crowd and bot.
void BM_PenaltySceneFrame(benchmark::State& state) {
    Shootout shootout;
    engine::Ref<game::MatchScript> match = shootout.Restart();
    int shootouts = 0;
    for (auto _ : state) {
        shootout.eng.Step(1);
        if (!match || match->matchFinished) {
            state.PauseTiming();
            match = shootout.Restart();
            ++shootouts;
            state.ResumeTiming();
        }
    }
    state.counters["shootouts"] = shootouts;
}
BENCHMARK(BM_PenaltySceneFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same shoot-out drawn at 1280x720 with the HUD over it, frame by frame in game time.
void BM_RenderPenaltyScene(benchmark::State& state) {
    Shootout shootout(false);
    bench::RenderedFrames frames;
    engine::Ref<game::MatchScript> match = shootout.Restart();
    if (!frames.Start(state, shootout.eng, true)) return;
    for (auto _ : state) {
        frames.Frame(shootout.eng);
        if (!match || match->matchFinished) {
            state.PauseTiming();
            match = shootout.Restart();
            state.ResumeTiming();
        }
    }
    frames.Report(state);
}
BENCHMARK(BM_RenderPenaltyScene)->Unit(benchmark::kMillisecond)->Iterations(1500)->UseRealTime();

}  // namespace
