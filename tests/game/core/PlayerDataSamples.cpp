/*
 * Supplies one well-filled record and a text form of any record, for tests that compare saves.
 * Filled sets the fields to varied values, using Counting for the grids, so that a lost, swapped
 * or shifted field is likely to show. Dump writes one key=value line per field in a fixed order,
 * with small helpers turning floats, lists, grids and dates into exact text. The peer tests also
 * hand this text to another program as input, so its keys, order and formats are a shared
 * contract.
 */
#include "tests/game/core/PlayerDataSamples.h"

#include <bit>
#include <cstdio>
#include <sstream>

namespace game::test {

namespace {

// Even rows count up from start and odd rows count down, with 100 between rows, so swapped rows or
// columns change the values. With start 3, row 1 column 2 gives 3 - 102 = -99 and row 2 column 1
// gives 3 + 201 = 204.
PlayerData::Grid Counting(std::size_t rows, std::size_t columns, std::int32_t start) {
    PlayerData::Grid grid(rows, std::vector<std::int32_t>(columns));
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t c = 0; c < columns; ++c) {
            grid[r][c] = start + static_cast<std::int32_t>(r * 100 + c) * (r % 2 == 0 ? 1 : -1);
        }
    }
    return grid;
}

// Shows the stored bits, not a rounded decimal, so two floats match only if they are identical:
// 0.75 becomes 3f400000. Eight digits and the terminator fit easily in the buffer.
std::string Bits(float f) {
    char text[16];
    std::snprintf(text, sizeof text, "%08x", std::bit_cast<std::uint32_t>(f));
    return text;
}

// The length comes first, so {11, 29} reads 2:11,29 and an empty list reads 0:. The cast makes
// flags and narrow integers print as numbers, not as characters.
template <class T>
std::string List(const std::vector<T>& values) {
    std::ostringstream out;
    out << values.size() << ':';
    for (std::size_t i = 0; i < values.size(); ++i)
        out << (i ? "," : "") << static_cast<std::int32_t>(values[i]);
    return out.str();
}

// Values run on row after row, and the size in front keeps the shape: {{1,2},{3,4}} gives
// 2x2:1,2,3,4. The column count is taken from the first row, so rows are expected to be equally
// long.
std::string GridText(const PlayerData::Grid& grid) {
    std::ostringstream out;
    out << grid.size() << 'x' << (grid.empty() ? 0 : grid.front().size()) << ':';
    bool first = true;
    for (const auto& row : grid) {
        for (std::int32_t v : row) {
            out << (first ? "" : ",") << v;
            first = false;
        }
    }
    return out.str();
}

// The kind is written beside the ticks, so a date that keeps its time but turns from Local to Utc
// still counts as different.
std::string Date(const engine::NrbfDateTime& d) {
    return std::to_string(d.Ticks()) + ":" + std::to_string(static_cast<int>(d.GetKind()));
}

}  // namespace

PlayerData PlayerDataSamples::Filled() {
    PlayerData d;
    d.currentRound = 7;
    d.selectedCountry = 36;
    d.exp = 12345;
    d.cash = -250;
    // The largest 32-bit signed value, while cash above is negative; together they try the sign
    // and the full width of an integer field.
    d.gem = 2147483647;
    d.level = 9;
    d.motUpLvl = 1;
    d.motCostLvl = 2;
    d.motDownLvl = 3;
    d.tirUpLvl = 4;
    d.tirCostLvl = 5;
    d.tirDownLvl = 6;
    d.roundOneWhichMatch = 5;
    d.roundTwoWhichMatch = 3;
    d.finalMatchNum = 1;
    d.motivation = 0.75f;
    d.tired = 0.1f;
    d.continueTour = true;
    d.hak1 = true;
    d.hak2 = false;
    d.championed = true;
    d.isRated = false;
    d.roundOnePassed = true;
    d.roundTwoPassed = false;
    d.tutoDone = true;
    d.managerTutoDone = true;
    d.loadoutTutoDone = false;
    // The two dates differ in kind as well as in ticks, so mixing them up or dropping the kind
    // shows in the dump.
    d.saveDate1 = engine::NrbfDateTime(638712345678901234, engine::NrbfDateTime::Kind::Local);
    d.saveDate2 = engine::NrbfDateTime(638700000000000000, engine::NrbfDateTime::Kind::Utc);
    for (std::size_t i = 0; i < d.buyedFlags.size(); ++i) d.buyedFlags[i] = i % 3 == 0;
    d.roundOneWinner = 33;
    d.roundTwoWinner = 25;
    d.playoffWinners = {20, 6, 36};
    // Sets its own length of 24, unlike the loops around it, which fill whatever size a default
    // record already has.
    d.groupTeamsSort.assign(24, 0);
    for (std::size_t i = 0; i < d.groupWinners.size(); ++i)
        d.groupWinners[i] = static_cast<std::int32_t>(i * 2 + 1);
    d.finalTeams = {11, 29};
    d.champions = Counting(36, 1, 1);
    d.groupScores = Counting(32, 8, 3);
    d.grp = Counting(8, 4, 7);
    d.tempoValue = 0.6f;
    d.formationSortNum = 4;
    d.playingStyleNum = 5;
    // Entries 2 and 4 are swapped, so a plain 1 to 16 order put in its place would be noticed.
    d.shirtNumFormationSort = {1, 4, 3, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    d.keeper1ShirtNum = 1;
    d.keeper2ShirtNum = 23;
    d.playedMatchNum = 42;
    return d;
}

std::string PlayerDataSamples::Dump(const PlayerData& d) {
    std::ostringstream out;
    // The other two helpers end here as well, which keeps the key=value form and the line break in
    // one place.
    auto line = [&](const char* key, const std::string& value) { out << key << '=' << value << '\n'; };
    auto i32 = [&](const char* key, std::int32_t v) { line(key, std::to_string(v)); };
    auto flag = [&](const char* key, bool v) { line(key, v ? "1" : "0"); };
    i32("currentRound", d.currentRound);
    i32("selectedCountry", d.selectedCountry);
    i32("exp", d.exp);
    i32("cash", d.cash);
    i32("gem", d.gem);
    i32("level", d.level);
    i32("motUpLvl", d.motUpLvl);
    i32("motCostLvl", d.motCostLvl);
    i32("motDownLvl", d.motDownLvl);
    i32("tirUpLvl", d.tirUpLvl);
    i32("tirCostLvl", d.tirCostLvl);
    i32("tirDownLvl", d.tirDownLvl);
    i32("roundOneWhichMatch", d.roundOneWhichMatch);
    i32("roundTwoWhichMatch", d.roundTwoWhichMatch);
    i32("finalMatchNum", d.finalMatchNum);
    line("motivation", Bits(d.motivation));
    line("tired", Bits(d.tired));
    flag("continueTour", d.continueTour);
    flag("hak1", d.hak1);
    flag("hak2", d.hak2);
    flag("championed", d.championed);
    flag("isRated", d.isRated);
    flag("roundOnePassed", d.roundOnePassed);
    flag("roundTwoPassed", d.roundTwoPassed);
    flag("tutoDone", d.tutoDone);
    flag("managerTutoDone", d.managerTutoDone);
    flag("loadoutTutoDone", d.loadoutTutoDone);
    line("saveDate1", Date(d.saveDate1));
    line("saveDate2", Date(d.saveDate2));
    line("buyedFlags", List(d.buyedFlags));
    i32("roundOneWinner", d.roundOneWinner);
    i32("roundTwoWinner", d.roundTwoWinner);
    line("playoffWinners", List(d.playoffWinners));
    line("groupTeamsSort", List(d.groupTeamsSort));
    line("groupWinners", List(d.groupWinners));
    line("finalTeams", List(d.finalTeams));
    line("champions", GridText(d.champions));
    line("groupScores", GridText(d.groupScores));
    line("grp", GridText(d.grp));
    line("tempoValue", Bits(d.tempoValue));
    i32("formationSortNum", d.formationSortNum);
    i32("playingStyleNum", d.playingStyleNum);
    line("shirtNumFormationSort", List(d.shirtNumFormationSort));
    i32("keeper1ShirtNum", d.keeper1ShirtNum);
    i32("keeper2ShirtNum", d.keeper2ShirtNum);
    i32("playedMatchNum", d.playedMatchNum);
    return out.str();
}

}  // namespace game::test
