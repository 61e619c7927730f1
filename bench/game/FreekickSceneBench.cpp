#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/freekick/FreekickBall.h"
#include "game/freekick/FreekickBot.h"
#include "game/freekick/FreekickPlayManager.h"
#include "game/freekick/FreekickShotRecord.h"
#include "game/penalty/HudPlayManager.h"
#include "game/penalty/PlayManager.h"
#include "game/scenes/GameScenes.h"

namespace {

// The play scene of an elimination match, headless, with the free-kick bot drawing random strokes.
class FreekickMatch {
public:
    explicit FreekickMatch(unsigned seed)
        : eng(engine::EngineSettings{.headless = true, .seed = seed, .seeded = true}) {
        engine::Log::SetQuiet(true);
        folder = std::filesystem::temp_directory_path() / "st-freekick-bench";
        std::filesystem::create_directories(folder);
        engine::Application::SetPersistentDataPath(folder.string().c_str());
        engine::Screen::SetSize(1280, 720, 96.0f);
        game::RegisterGameScenes();
        eng.LoadSceneNow("PlayMode");
        game::GameManager& gm = *game::GameManager::manager;
        gm.tutoDone = true;
        gm.isEliminationGame = true;
        gm.playingTeam1 = 2;
        gm.playingTeam2 = 7;
        gm.selectedCountry = 2;
        eng.Step(3);
        game::FreekickBot::Add();
    }
    ~FreekickMatch() { std::filesystem::remove_all(folder); }

    // A new deciding free kick from one of the scenario's spots, whatever ran before.
    game::FreekickPlayManager* NewKick() {
        game::PlayManager& play = *game::PlayManager::playManager;
        if (play.objectsPenalties) engine::Destroy(play.objectsPenalties.Get());
        if (play.objectsFreekick) engine::Destroy(play.objectsFreekick.Get());
        eng.Step(1);
        engine::Time::SetTimeScale(1.0f);
        if (play.hudPlayManager) play.hudPlayManager->HideTryAgain();
        play.isThereAFreekick = false;
        play.lastPositionFreekickPosNum = engine::Random::Range(0, game::PlayManager::kFreekickSpots);
        play.StartFreekickMode(true, 85, 1, 1, "A", "B", {1, 0, 0, 1}, {0, 0, 1, 1});
        return game::FreekickPlayManager::freekickPlayManager;
    }

    engine::Engine eng;
    std::filesystem::path folder;
};

// One frame of the free-kick mode in play: the taker, keeper, wall, ball, HUD, crowd and bot.
void BM_FreekickSceneFrame(benchmark::State& state) {
    FreekickMatch match(3);
    engine::Ref<game::FreekickPlayManager> kick = match.NewKick();
    for (auto _ : state) {
        match.eng.Step(1);
        if (!kick || !game::PlayManager::playManager->objectsFreekick) {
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

// The mix of outcomes over 500 deciding free kicks with random strokes from random spots.
void BM_FreekickOutcomes(benchmark::State& state) {
    for (auto _ : state) {
        FreekickMatch match(17);
        int goals = 0, saves = 0, walls = 0, posts = 0, misses = 0, timeouts = 0;
        const int kicks = static_cast<int>(state.range(0));
        for (int k = 0; k < kicks; ++k) {
            engine::Ref<game::FreekickPlayManager> kick = match.NewKick();
            for (int f = 0; f < 60 * 30 && kick && !kick->finalized; ++f) match.eng.Step(1);
            if (!kick) continue;
            const auto* ball = kick->ball ? kick->ball->GetComponent<game::FreekickBall>() : nullptr;
            const auto* record = kick->ball ? kick->ball->GetComponent<game::FreekickShotRecord>() : nullptr;
            if (kick->isGoal) {
                ++goals;
            } else if (kick->timedOut) {
                ++timeouts;
            } else if (ball && ball->keeperSaved) {
                ++saves;
            } else if (record && record->hitWall) {
                ++walls;
            } else {
                ++misses;
            }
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
BENCHMARK(BM_FreekickOutcomes)->Arg(500)->Arg(100)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
