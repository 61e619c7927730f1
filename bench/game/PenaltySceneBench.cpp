#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/penalty/Hud.h"
#include "game/penalty/HudPlayManager.h"
#include "game/penalty/MatchScript.h"
#include "game/penalty/PenaltyBot.h"
#include "game/penalty/PlayManager.h"
#include "game/scenes/GameScenes.h"

namespace {

// The play scene of a career knock-out, headless, run into a shoot-out that the penalty bot plays
// with random swipes and dives.
class Shootout {
public:
    Shootout() {
        engine::Log::SetQuiet(true);
        folder = std::filesystem::temp_directory_path() / "st-penalty-bench";
        std::filesystem::create_directories(folder);
        engine::Application::SetPersistentDataPath(folder.string().c_str());
        engine::Screen::SetSize(1280, 720, 96.0f);
        game::RegisterGameScenes();
        eng.LoadSceneNow("PlayMode");
        game::GameManager& gm = *game::GameManager::manager;
        gm.tutoDone = true;
        gm.isEliminationGame = true;
        gm.isItQuickMatch = false;
        gm.playingTeam1 = 2;
        gm.playingTeam2 = 7;
        gm.selectedCountry = 2;
        eng.Step(3);
        engine::GameObject::Create("PenaltyBot")->AddComponent<game::PenaltyBot>();
    }
    ~Shootout() { std::filesystem::remove_all(folder); }

    // A fresh shoot-out past its taker-order screen, whatever ran before.
    game::MatchScript* Restart() {
        game::PlayManager& play = *game::PlayManager::playManager;
        if (play.objectsPenalties) engine::Destroy(play.objectsPenalties.Get());
        if (play.objectsFreekick) engine::Destroy(play.objectsFreekick.Get());
        eng.Step(1);
        engine::Time::SetTimeScale(1.0f);
        if (play.hudPlayManager) {
            play.hudPlayManager->HideTryAgain();
            UiShow(play.hudPlayManager->matchEndP, false);
        }
        game::GameManager::manager->matchResult = 0;
        play.isThereAFreekick = false;
        play.TryAgainNoButtonClicked();
        eng.Step(1);
        if (game::Hud::hud) game::Hud::hud->AwakeMatch();
        eng.Step(1);
        return play.objectsPenalties ? play.objectsPenalties->GetComponentInChildren<game::MatchScript>(true)
                                     : nullptr;
    }
    static void UiShow(const engine::Ref<engine::GameObject>& object, bool on) {
        if (object) object->SetActive(on);
    }

    engine::Engine eng{engine::EngineSettings{.headless = true, .seed = 5, .seeded = true}};
    std::filesystem::path folder;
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

}  // namespace
