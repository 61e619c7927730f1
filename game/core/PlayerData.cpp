/*
 * Maps the save record to an object graph and back, and that graph to bytes. ToGraph lays the
 * fields out in stored order, with arrays, lists and grids as separate graph objects the record
 * points at; FromGraph reads the same names through RecordReader into a fresh PlayerData.
 * Serialize and Deserialize only put the byte writer and reader around them. Member names tie the
 * two directions together, so a field that is added, renamed or retyped has to change in both.
 */
#include "game/core/PlayerData.h"

#include <string>

#include "engine/nrbf/NrbfError.h"
#include "engine/nrbf/NrbfReader.h"
#include "engine/nrbf/NrbfWriter.h"

namespace game {

using engine::NrbfError;
using engine::NrbfGraph;
using engine::NrbfObject;
using engine::NrbfPrimitiveType;
using engine::NrbfTypeInfo;
using engine::NrbfValue;

namespace {

// Shared by the constructor's list and the zeros ToGraph stores, so the two cannot drift apart; it
// equals the 6 × 4 cells of a fresh grp.
constexpr std::size_t kGroupTeamsSortSize = 24;

PlayerData::Grid MakeGrid(std::size_t rows, std::size_t columns) {
    return PlayerData::Grid(rows, std::vector<std::int32_t>(columns, 0));
}

// Flattens row by row: rows {1, 2} and {3, 4} become 1, 2, 3, 4 with sizes 2 and 2. The first row
// sets the width the others must match, and a grid with no rows goes in as 0 by 0. The name serves
// only the error text.
NrbfValue AddGrid(NrbfGraph& graph, const PlayerData::Grid& grid, const char* name) {
    const std::size_t columns = grid.empty() ? 0 : grid.front().size();
    std::vector<std::int32_t> flat;
    flat.reserve(grid.size() * columns);
    for (const std::vector<std::int32_t>& row : grid) {
        // Rows of mixed length have no single column count, and the index arithmetic in
        // RecordReader::Grid depends on one.
        if (row.size() != columns) throw NrbfError(std::string(name) + ": rows of different lengths");
        flat.insert(flat.end(), row.begin(), row.end());
    }
    return graph.AddInt32Grid(static_cast<std::int32_t>(grid.size()), static_cast<std::int32_t>(columns),
                              flat);
}

// Reads members by name, so a record written with its members in another order still loads,
// and prefixes every failure with the member it concerns.
class RecordReader {
public:
    RecordReader(const NrbfGraph& g, const NrbfObject& r) : graph(g), record(r) {}

    // Lookup and conversion both run inside the try, so an NrbfError from either comes out with
    // the member's name in front, as in "PlayerData.cash: ...". Other exception types pass through
    // unchanged.
    template <class Read>
    auto Get(const char* name, Read read) const {
        try {
            return read(record.Member(name));
        } catch (const NrbfError& e) {
            throw NrbfError(std::string("PlayerData.") + name + ": " + e.what());
        }
    }
    std::int32_t Int32(const char* name) const {
        return Get(name, [](const NrbfValue& v) { return v.AsInt32(); });
    }
    float Single(const char* name) const {
        return Get(name, [](const NrbfValue& v) { return v.AsSingle(); });
    }
    bool Boolean(const char* name) const {
        return Get(name, [](const NrbfValue& v) { return v.AsBoolean(); });
    }
    engine::NrbfDateTime DateTime(const char* name) const {
        return Get(name, [](const NrbfValue& v) { return v.AsDateTime(); });
    }
    // A null reference reads as an empty vector and is not dereferenced; BooleanArray and
    // Int32List follow the same rule.
    std::vector<std::int32_t> Int32Array(const char* name) const {
        return Get(name, [this](const NrbfValue& v) {
            return v.IsNull() ? std::vector<std::int32_t>{} : graph.Deref(v).Int32Elements();
        });
    }
    std::vector<bool> BooleanArray(const char* name) const {
        return Get(name, [this](const NrbfValue& v) {
            return v.IsNull() ? std::vector<bool>{} : graph.Deref(v).BooleanElements();
        });
    }
    // Undoes AddGrid's flattening: cell [r][c] is flat[r × columns + c], so in a grid 8 columns
    // wide, row 2, column 3 comes from flat[19]. Null gives a grid with no rows.
    PlayerData::Grid Grid(const char* name) const {
        return Get(name, [this](const NrbfValue& v) {
            if (v.IsNull()) return PlayerData::Grid{};
            std::int32_t rows = 0;
            std::int32_t columns = 0;
            const std::vector<std::int32_t> flat = graph.Int32Grid(v, rows, columns);
            PlayerData::Grid grid =
                MakeGrid(static_cast<std::size_t>(rows), static_cast<std::size_t>(columns));
            for (std::size_t r = 0; r < grid.size(); ++r) {
                for (std::size_t c = 0; c < grid[r].size(); ++c) grid[r][c] = flat[r * grid[r].size() + c];
            }
            return grid;
        });
    }
    std::vector<std::int32_t> Int32List(const char* name) const {
        return Get(name, [this](const NrbfValue& v) {
            return v.IsNull() ? std::vector<std::int32_t>{} : graph.Int32List(v);
        });
    }

private:
    // Held by reference, so the graph and the record must outlive the reader; FromGraph's reader
    // lives only for its own call.
    const NrbfGraph& graph;
    const NrbfObject& record;
};

}  // namespace

// playoffWinners and shirtNumFormationSort are not listed and start empty. These sizes hold for a
// new record only: FromGraph replaces each container with what was stored, so code that indexes a
// loaded record has to go by its actual size.
PlayerData::PlayerData()
    : buyedFlags(36, false),
      groupTeamsSort(kGroupTeamsSortSize, 0),
      groupWinners(16, 0),
      finalTeams(2, 0),
      champions(MakeGrid(36, 1)),
      groupScores(MakeGrid(24, 8)),
      grp(MakeGrid(6, 4)) {}

NrbfGraph PlayerData::ToGraph() const {
    NrbfGraph graph;
    // A record without members takes its place first, so the root's index is known before the
    // arrays are added; the filled one replaces it at the end.
    const std::size_t root = graph.Add(NrbfObject::Class(kClassName, kLibraryName));
    graph.root = NrbfValue::Reference(root);

    const NrbfTypeInfo intArray = NrbfTypeInfo::PrimitiveArray(NrbfPrimitiveType::Int32);
    const NrbfTypeInfo gridType = NrbfTypeInfo::SystemClass(NrbfGraph::kInt32GridClass);
    NrbfObject record = NrbfObject::Class(kClassName, kLibraryName);
    // Each chained call finishes before the next one's arguments are evaluated, so the arrays
    // enter the graph in member order too.
    record.AddInt32("currentRound", currentRound)
        .AddInt32("selectedCountry", selectedCountry)
        .AddInt32("exp", exp)
        .AddInt32("cash", cash)
        .AddInt32("gem", gem)
        .AddInt32("level", level)
        .AddInt32("motUpLvl", motUpLvl)
        .AddInt32("motCostLvl", motCostLvl)
        .AddInt32("motDownLvl", motDownLvl)
        .AddInt32("tirUpLvl", tirUpLvl)
        .AddInt32("tirCostLvl", tirCostLvl)
        .AddInt32("tirDownLvl", tirDownLvl)
        .AddInt32("roundOneWhichMatch", roundOneWhichMatch)
        .AddInt32("roundTwoWhichMatch", roundTwoWhichMatch)
        .AddInt32("finalMatchNum", finalMatchNum)
        .AddSingle("motivation", motivation)
        .AddSingle("tired", tired)
        .AddBoolean("continueTour", continueTour)
        .AddBoolean("hak1", hak1)
        .AddBoolean("hak2", hak2)
        .AddBoolean("championed", championed)
        .AddBoolean("isRated", isRated)
        .AddBoolean("roundOnePassed", roundOnePassed)
        .AddBoolean("roundTwoPassed", roundTwoPassed)
        .AddBoolean("tutoDone", tutoDone)
        .AddBoolean("managerTutoDone", managerTutoDone)
        .AddBoolean("loadoutTutoDone", loadoutTutoDone)
        .AddDateTime("saveDate1", saveDate1)
        .AddDateTime("saveDate2", saveDate2)
        .Add("buyedFlags", NrbfTypeInfo::PrimitiveArray(NrbfPrimitiveType::Boolean),
             graph.AddBooleanArray(buyedFlags))
        .AddInt32("roundOneWinner", roundOneWinner)
        .AddInt32("roundTwoWinner", roundTwoWinner)
        .Add("playoffWinners", intArray, graph.AddInt32Array(playoffWinners));
    // The sort order is rebuilt from the groups whenever it is needed, so it is never stored.
    const std::vector<std::int32_t> noSort(kGroupTeamsSortSize, 0);
    record.Add("groupTeamsSort", intArray, graph.AddInt32Array(noSort))
        .Add("groupWinners", intArray, graph.AddInt32Array(groupWinners))
        .Add("finalTeams", intArray, graph.AddInt32Array(finalTeams))
        .Add("champions", gridType, AddGrid(graph, champions, "champions"))
        .Add("groupScores", gridType, AddGrid(graph, groupScores, "groupScores"))
        .Add("grp", gridType, AddGrid(graph, grp, "grp"))
        .AddSingle("tempoValue", tempoValue)
        .AddInt32("formationSortNum", formationSortNum)
        .AddInt32("playingStyleNum", playingStyleNum)
        .Add("shirtNumFormationSort", NrbfTypeInfo::SystemClass(NrbfGraph::kInt32ListClass),
             graph.AddInt32List(shirtNumFormationSort))
        .AddInt32("keeper1ShirtNum", keeper1ShirtNum)
        .AddInt32("keeper2ShirtNum", keeper2ShirtNum)
        .AddInt32("playedMatchNum", playedMatchNum);
    // Has to come after the last member: until here the root slot holds the class with no members.
    graph.At(root) = std::move(record);
    return graph;
}

// Checks the root before reading members, then fills a local record, so a throw part-way hands the
// caller nothing half read.
PlayerData PlayerData::FromGraph(const NrbfGraph& graph) {
    const NrbfObject& record = graph.Root();
    // The bare name passes, and so does one behind a namespace: "PlayerData" and "Game.PlayerData"
    // match, "OldPlayerData" does not, because the dot is part of the tested suffix.
    const bool named =
        record.className == kClassName || record.className.ends_with(std::string(".") + kClassName);
    if (record.IsArray() || !named) {
        throw NrbfError("expected a PlayerData record, found " +
                        (record.IsArray() ? std::string("an array") : record.className));
    }
    const RecordReader in(graph, record);
    PlayerData d;
    d.currentRound = in.Int32("currentRound");
    d.selectedCountry = in.Int32("selectedCountry");
    d.exp = in.Int32("exp");
    d.cash = in.Int32("cash");
    d.gem = in.Int32("gem");
    d.level = in.Int32("level");
    d.motUpLvl = in.Int32("motUpLvl");
    d.motCostLvl = in.Int32("motCostLvl");
    d.motDownLvl = in.Int32("motDownLvl");
    d.tirUpLvl = in.Int32("tirUpLvl");
    d.tirCostLvl = in.Int32("tirCostLvl");
    d.tirDownLvl = in.Int32("tirDownLvl");
    d.roundOneWhichMatch = in.Int32("roundOneWhichMatch");
    d.roundTwoWhichMatch = in.Int32("roundTwoWhichMatch");
    d.finalMatchNum = in.Int32("finalMatchNum");
    d.motivation = in.Single("motivation");
    d.tired = in.Single("tired");
    d.continueTour = in.Boolean("continueTour");
    d.hak1 = in.Boolean("hak1");
    d.hak2 = in.Boolean("hak2");
    d.championed = in.Boolean("championed");
    d.isRated = in.Boolean("isRated");
    d.roundOnePassed = in.Boolean("roundOnePassed");
    d.roundTwoPassed = in.Boolean("roundTwoPassed");
    d.tutoDone = in.Boolean("tutoDone");
    d.managerTutoDone = in.Boolean("managerTutoDone");
    d.loadoutTutoDone = in.Boolean("loadoutTutoDone");
    d.saveDate1 = in.DateTime("saveDate1");
    d.saveDate2 = in.DateTime("saveDate2");
    d.buyedFlags = in.BooleanArray("buyedFlags");
    d.roundOneWinner = in.Int32("roundOneWinner");
    d.roundTwoWinner = in.Int32("roundTwoWinner");
    d.playoffWinners = in.Int32Array("playoffWinners");
    // ToGraph writes zeros here whatever the field held, so a record with a non-zero order does
    // not compare equal to its own copy after a save and load.
    d.groupTeamsSort = in.Int32Array("groupTeamsSort");
    d.groupWinners = in.Int32Array("groupWinners");
    d.finalTeams = in.Int32Array("finalTeams");
    d.champions = in.Grid("champions");
    d.groupScores = in.Grid("groupScores");
    d.grp = in.Grid("grp");
    d.tempoValue = in.Single("tempoValue");
    d.formationSortNum = in.Int32("formationSortNum");
    d.playingStyleNum = in.Int32("playingStyleNum");
    d.shirtNumFormationSort = in.Int32List("shirtNumFormationSort");
    d.keeper1ShirtNum = in.Int32("keeper1ShirtNum");
    d.keeper2ShirtNum = in.Int32("keeper2ShirtNum");
    d.playedMatchNum = in.Int32("playedMatchNum");
    return d;
}

std::vector<std::uint8_t> PlayerData::Serialize() const {
    return engine::NrbfWriter::Write(ToGraph());
}

// An NrbfError from the byte reader or from FromGraph goes straight to the caller;
// PlayerDataFile::Load turns it into its Damaged outcome.
PlayerData PlayerData::Deserialize(std::span<const std::uint8_t> bytes) {
    return FromGraph(engine::NrbfReader::Read(bytes));
}

}  // namespace game
