/*
 * Times one group match-day of a career world together with the last-16 ranking that follows it.
 * The world, the teams and the three play-off places are set up once, untimed; the loop then
 * replays the group rounds on that same world.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/career/GroupStage.h"
#include "game/career/Matches.h"
#include "game/core/GsWorld.h"
#include "game/core/TeamsList.h"
#include "game/core/TeamsScriptable.h"

namespace {

// A whole world match-day without the player's match: the fifteen draws and score lines, both
// rows of each, then every group ranked as the tables show it. The budget is 50 microseconds.
void BM_WorldMatchDay(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    engine::Engine eng{engine::EngineSettings{.headless = true, .seed = 1, .seeded = true}};
    std::vector<std::shared_ptr<game::TeamsScriptable>> teams;
    for (const auto& record : game::TeamsList::DesignerRecords())
        teams.push_back(std::make_shared<game::TeamsScriptable>(*record));
    game::GsWorld gs;
    gs.ResetRounds();
    gs.playoffWinners = {20, 6, 36};
    // Winner i takes slot i, so team 20 goes to the first play-off slot, 6 to the second and 36 to
    // the third.
    for (int i = 0; i < 3; ++i)
        gs.FillPlayoffSlot(game::GsWorld::kPlayoffSlots[i].row, game::GsWorld::kPlayoffSlots[i].slot,
                           gs.playoffWinners[i], teams);
    game::Matches matches(teams);
    const int player = 23;
    int round = game::GsWorld::kFirstGroupRound;
    for (auto _ : state) {
        game::GroupStage::Day day = game::GroupStage::DayFixtures(gs, round);
        benchmark::DoNotOptimize(game::GroupStage::PlayDay(day, player, matches));
        const auto last16 = game::GroupStage::Last16(gs, teams);
        benchmark::DoNotOptimize(last16);
        // Cycles through three rounds: first, first + 1, first + 2, then back to the first,
        // however many iterations the library runs.
        round = round == game::GsWorld::kFirstGroupRound + 2 ? game::GsWorld::kFirstGroupRound : round + 1;
    }
    engine::Log::SetQuiet(false);
}
// Each repetition calls the function afresh, set-up included.
BENCHMARK(BM_WorldMatchDay)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
