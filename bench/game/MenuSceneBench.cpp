#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/RenderedFrames.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/ui/UiTest.h"
#include "game/core/Autoplay.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerDataFile.h"
#include "game/scenes/GameScenes.h"
#include "tests/game/frontend/MidCareerSave.h"

namespace {

// The main menu of a player in the middle of a career (the screenshots' save), in its own data
// folder, past its start cover. Headless unless the benchmark draws the frames itself.
class MenuRun {
public:
    explicit MenuRun(bool headless = true)
        : folder(std::filesystem::temp_directory_path() / "st-menu-bench") {
        engine::Log::SetQuiet(true);
        std::filesystem::create_directories(folder);
        engine::Application::SetPersistentDataPath(folder.string().c_str());
        engine::Screen::SetSize(1280, 720, 96.0f);
        game::Autoplay::Configure(false, {});
        game::RegisterGameScenes();
        game::PlayerData save;
        game::test::MakeMidCareer(save);
        std::string error;
        game::PlayerDataFile::Save(game::GameManager::SaveFilePath(), save, error);
        eng = std::make_unique<engine::Engine>(
            engine::EngineSettings{.headless = headless, .seed = 7, .seeded = true});
        eng->LoadSceneNow(game::FirstSceneName());
    }
    ~MenuRun() {
        eng.reset();
        std::filesystem::remove_all(folder);
    }

    // Frames of the menu; a rendered run steps them through the window instead.
    void Settle(int frames, bench::RenderedFrames* window = nullptr) {
        for (int i = 0; i < frames; ++i) {
            if (window) {
                window->Frame(*eng, false);
            } else {
                eng->Step(1);
            }
        }
    }
    // Opens the team screen as a player does: the career button, then a locked team's flag.
    bool OpenTeamScreen(bench::RenderedFrames* window = nullptr) {
        if (!engine::UiTest::Click("CareerButton")) return false;
        Settle(4, window);
        if (!engine::UiTest::Click("Flag12")) return false;
        Settle(4, window);
        return true;
    }

    std::filesystem::path folder;
    std::unique_ptr<engine::Engine> eng;
};

// One headless frame of the main menu: the dancing footballer, the waving flags and the UI.
void BM_MainMenuFrame(benchmark::State& state) {
    MenuRun menu;
    menu.Settle(90);
    for (auto _ : state) menu.eng->Step(1);
}
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One headless frame of the team screen (37 flags, the shown team's card) over the menu's scene.
void BM_TeamScreenFrame(benchmark::State& state) {
    MenuRun menu;
    menu.Settle(90);
    if (!menu.OpenTeamScreen()) {
        state.SkipWithError("the team screen did not open");
        return;
    }
    for (auto _ : state) menu.eng->Step(1);
}
BENCHMARK(BM_TeamScreenFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The main menu drawn at 1280x720 frame by frame in game time; ui:0 leaves the UI out, to show
// what it costs.
void BM_RenderMainMenu(benchmark::State& state) {
    MenuRun menu(false);
    bench::RenderedFrames frames;
    if (!frames.Start(state, *menu.eng, state.range(0) != 0)) return;
    menu.Settle(90, &frames);
    for (auto _ : state) frames.Frame(*menu.eng);
    frames.Report(state);
}
BENCHMARK(BM_RenderMainMenu)
    ->ArgName("ui")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600)
    ->UseRealTime();

// The team screen drawn at 1280x720 over the menu's scene (ui:0 draws the scene alone).
void BM_RenderTeamScreen(benchmark::State& state) {
    MenuRun menu(false);
    bench::RenderedFrames frames;
    if (!frames.Start(state, *menu.eng, state.range(0) != 0)) return;
    menu.Settle(90, &frames);
    if (!menu.OpenTeamScreen(&frames)) {
        state.SkipWithError("the team screen did not open");
        return;
    }
    for (auto _ : state) frames.Frame(*menu.eng);
    frames.Report(state);
}
BENCHMARK(BM_RenderTeamScreen)
    ->ArgName("ui")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600)
    ->UseRealTime();

}  // namespace
