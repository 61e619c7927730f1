#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Template.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/core/TeamController.h"
#include "game/core/TeamsList.h"
#include "game/core/TeamsScriptable.h"
#include "game/scenes/KickedOffMatch.h"
#include "game/squad/Formation.h"
#include "game/squad/FormationBuilder.h"
#include "game/squad/Tactics.h"
#include "game/squad/TacticsBuilder.h"
#include "game/squad/TempoSlider.h"
#include "game/ui/UiKit.h"

namespace {

// The match screen's main list and tactic panel on a phone, for a designer squad, in a match that
// has kicked off: what the panel costs the frame it opens in, and what a swap costs.
class MatchScreen {
public:
    MatchScreen() {
        engine::Log::SetQuiet(true);
        engine::Screen::SetSize(2340, 1080, 400.0f);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::GameObject* squad = engine::Instantiate(game::TeamsList::DesignerRecords().at(5)->teamPrefab);
        team = squad->GetComponent<game::TeamController>();
        team->CreateShooterList(false, 0.0f);
        engine::Transform& canvas = game::UiKit::Canvas("Canvas", 10)->transform();
        engine::Image* area = game::UiKit::Panel(canvas, "MainArea", {0.02f, 0.02f}, {0.45f, 0.95f}, {0, 0, 0, 0});
        main = game::FormationBuilder::Build(area->transform(), "Main", true);
        tactics = game::TacticsBuilder::Build(canvas, "Tactics");
        match = engine::GameObject::Create("Match")->AddComponent<game::KickedOffMatch>();
        match->team = team;
        match->tactics = tactics;
        match->lists = {main, tactics->formation};
        tactics->managerModeCont = match;
        tactics->tempoSlider->managerModeMatch = match;
        tactics->teamController = team;
        for (game::Formation* f : {main, tactics->formation.Get()}) f->managerModeCont = match;
        main->tactics = tactics;
        main->PlayerFormationTacticFinder(*tactics->formation);
        tactics->formation->PlayerFormationTacticFinder(*main);
        main->SetStartFormation(*team);
        tactics->formation->SetStartFormation(*team);
        tactics->LineupButtonSorting(*team);
        eng.Step(3);
    }
    ~MatchScreen() { engine::Log::SetQuiet(false); }

    engine::Engine eng{engine::EngineSettings{.headless = true, .seed = 1, .seeded = true}};
    game::TeamController* team = nullptr;
    game::Formation* main = nullptr;
    game::Tactics* tactics = nullptr;
    game::KickedOffMatch* match = nullptr;
};

// Opening the panel after kick-off (it starts holding changes and refreshes its list and board)
// and the frame that lays it out; closed again outside the timing.
void BM_OpenTacticPanel(benchmark::State& state) {
    MatchScreen screen;
    for (auto _ : state) {
        screen.match->started = true;
        screen.tactics->Open();
        screen.eng.Step(1);
        state.PauseTiming();
        game::UiKit::Show(screen.tactics->panelO, false);
        screen.tactics->holdChanges = false;
        screen.eng.Step(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenTacticPanel)->Unit(benchmark::kMicrosecond);

// A starter and a substitute swapped on the open panel (recorded, then cancelled out by the next
// swap back), with the frame that redraws both lists and the board.
void BM_SwapOnTheOpenPanel(benchmark::State& state) {
    MatchScreen screen;
    screen.tactics->Open();
    screen.eng.Step(1);
    for (auto _ : state) {
        screen.tactics->formation->SelectShooter(3);
        screen.tactics->formation->SelectShooter(12);
        screen.eng.Step(1);
    }
    state.counters["pending"] = screen.tactics->pending.PendingExits();
}
BENCHMARK(BM_SwapOnTheOpenPanel)->Unit(benchmark::kMicrosecond);

}  // namespace
