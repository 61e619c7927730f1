#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/FileWriteQueue.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "game/core/GameManager.h"
#include "game/core/GsWorld.h"
#include "game/core/PlayerDataFile.h"
#include "game/scenes/GameScenes.h"

namespace {

// A mid-career manager in a scratch data folder, saving through a worker or (as the browser build
// without threads does) on the main thread.
class Career {
public:
    explicit Career(bool threaded = true) {
        engine::Log::SetQuiet(true);
        folder = std::filesystem::temp_directory_path() / "st-save-bench";
        std::filesystem::create_directories(folder);
        engine::Application::SetPersistentDataPath(folder.string().c_str());
        game::RegisterGameScenes();
        disk = eng.AddSystem<engine::FileWriteQueue>(threaded);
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
    engine::FileWriteQueue* disk = nullptr;
    game::GameManager* gm = nullptr;
    std::filesystem::path folder;
};

void WorkerAndSynchronous(benchmark::internal::Benchmark* b) {
    b->ArgName("threaded")
        ->Arg(1)
        ->Arg(0)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

// What a save costs the frame that asks for it: "Time" is the main thread's wall time, "CPU" its own
// processor time. With the worker (threaded:1) the disk is not waited for; threaded:0 is the
// synchronous fallback, which writes and flushes each file before it returns.
void BM_Save(benchmark::State& state) {
    Career career(state.range(0) != 0);
    for (auto _ : state) career.gm->Save();
    career.disk->Flush();
    state.counters["file_bytes"] =
        static_cast<double>(std::filesystem::file_size(game::PlayerDataFile::PathIn(career.folder)));
}
BENCHMARK(BM_Save)->Apply(WorkerAndSynchronous);

// One save per frame, as the busiest screens ask: the frame's wall time with the save in it.
void BM_FrameWithASave(benchmark::State& state) {
    Career career(state.range(0) != 0);
    for (auto _ : state) {
        career.gm->Save();
        career.eng.Step(1);
    }
    career.disk->Flush();
}
BENCHMARK(BM_FrameWithASave)->Apply(WorkerAndSynchronous);

void BM_Load(benchmark::State& state) {
    Career career;
    career.gm->Save();
    for (auto _ : state) career.gm->Load();
}
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
