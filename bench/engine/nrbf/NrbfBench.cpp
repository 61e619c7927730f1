/*
 * Measures saving and loading a player record in memory, with no disk access: the round trip, the
 * write alone and the read alone. All three start from the same filled-in record, so their times
 * can be compared.
 */
#include <benchmark/benchmark.h>

#include "engine/nrbf/NrbfReader.h"
#include "engine/nrbf/NrbfWriter.h"
#include "game/core/PlayerData.h"

namespace {

// A mid-career record with the tournament arrays at their live sizes.
game::PlayerData MidCareer() {
    game::PlayerData d;
    d.currentRound = 6;
    d.cash = 15000;
    d.saveDate1 = engine::NrbfDateTime(638712345678901234, engine::NrbfDateTime::Kind::Local);
    d.playoffWinners = {20, 6, 36};
    // 32 rows of 8 make 256 integers here, and the 8 rows of 4 below add 32.
    d.groupScores.assign(32, std::vector<std::int32_t>(8, 3));
    d.grp.assign(8, std::vector<std::int32_t>(4, 11));
    d.shirtNumFormationSort = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    return d;
}

void BM_PlayerDataWriteRead(benchmark::State& state) {
    const game::PlayerData record = MidCareer();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<std::uint8_t> file = record.Serialize();
        game::PlayerData back = game::PlayerData::Deserialize(file);
        benchmark::DoNotOptimize(back);
        // The record is const, so the last round's size stands for every round.
        bytes = file.size();
    }
    state.counters["fileBytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PlayerDataWriteRead);

void BM_PlayerDataWrite(benchmark::State& state) {
    const game::PlayerData record = MidCareer();
    for (auto _ : state) benchmark::DoNotOptimize(record.Serialize());
}
BENCHMARK(BM_PlayerDataWrite);

void BM_PlayerDataRead(benchmark::State& state) {
    // Serialised once before the loop, so just the parsing is timed.
    const std::vector<std::uint8_t> file = MidCareer().Serialize();
    for (auto _ : state) benchmark::DoNotOptimize(game::PlayerData::Deserialize(file));
}
BENCHMARK(BM_PlayerDataRead);

}  // namespace
