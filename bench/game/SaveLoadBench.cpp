#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "game/core/GameManager.h"
#include "game/core/GsWorld.h"
#include "game/core/PlayerDataFile.h"
#include "game/scenes/GameScenes.h"

namespace {

// A mid-career manager in a scratch data folder.
class Career {
public:
    Career() {
        engine::Log::SetQuiet(true);
        folder = std::filesystem::temp_directory_path() / "st-save-bench";
        std::filesystem::create_directories(folder);
        engine::Application::SetPersistentDataPath(folder.string().c_str());
        game::RegisterGameScenes();
        eng.LoadSceneNow(game::FirstSceneName());
        eng.Step(2);
        gm = game::GameManager::manager;
        gm->currentRound = 7;
        gm->cash = 12345;
        gm->shirtNumFormationSort = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
        for (auto& row : gm->gs->groupScores) row = {3, 2, 1, 0, 5, 2, 3, 7};
    }
    ~Career() { std::filesystem::remove_all(folder); }
    engine::Engine eng{engine::EngineSettings{.headless = true, .seed = 1, .seeded = true}};
    game::GameManager* gm = nullptr;
    std::filesystem::path folder;
};

void BM_Save(benchmark::State& state) {
    Career career;
    for (auto _ : state) career.gm->Save();
    state.counters["file_bytes"] =
        static_cast<double>(std::filesystem::file_size(game::PlayerDataFile::PathIn(career.folder)));
}
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_Load(benchmark::State& state) {
    Career career;
    career.gm->Save();
    for (auto _ : state) career.gm->Load();
}
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
