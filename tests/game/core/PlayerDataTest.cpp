/*
 * Takes PlayerData records through the NRBF save format and back, and checks that damaged graphs
 * are refused with a message naming what is wrong. Sound records go through Serialize and
 * Deserialize in one step. Tests that alter a graph take the longer path: ToGraph, an edit,
 * NrbfWriter::Write, NrbfReader::Read, then FromGraph. PlayerDataSamples::Filled supplies the
 * populated record, whose groupScores and grp grids have 32 and 8 rows where a fresh record has 24
 * and 6.
 */
#include <gtest/gtest.h>

#include "engine/nrbf/NrbfError.h"
#include "engine/nrbf/NrbfReader.h"
#include "engine/nrbf/NrbfWriter.h"
#include "game/core/PlayerData.h"
#include "tests/game/core/PlayerDataSamples.h"

namespace game {
namespace {

using engine::NrbfError;
using engine::NrbfGraph;
using engine::NrbfValue;
using test::PlayerDataSamples;

TEST(PlayerDataRecord, FreshRecordHasTheConstructorSizes) {
    const PlayerData d;
    EXPECT_EQ(d.buyedFlags, std::vector<bool>(36, false));
    EXPECT_TRUE(d.playoffWinners.empty());
    EXPECT_EQ(d.groupTeamsSort, std::vector<std::int32_t>(24, 0));
    EXPECT_EQ(d.groupWinners.size(), 16u);
    EXPECT_EQ(d.finalTeams.size(), 2u);
    EXPECT_EQ(d.champions, PlayerData::Grid(36, std::vector<std::int32_t>(1, 0)));
    EXPECT_EQ(d.groupScores, PlayerData::Grid(24, std::vector<std::int32_t>(8, 0)));
    EXPECT_EQ(d.grp, PlayerData::Grid(6, std::vector<std::int32_t>(4, 0)));
    EXPECT_TRUE(d.shirtNumFormationSort.empty());
    EXPECT_EQ(PlayerData::Deserialize(d.Serialize()), d);
}

TEST(PlayerDataRecord, EveryFieldSurvivesSerializeAndDeserialize) {
    const PlayerData d = PlayerDataSamples::Filled();
    const PlayerData back = PlayerData::Deserialize(d.Serialize());
    // The text dumps are compared first because a failed string comparison shows which key=value
    // line differs; the next check then compares the records themselves.
    EXPECT_EQ(PlayerDataSamples::Dump(back), PlayerDataSamples::Dump(d));
    EXPECT_EQ(back, d);
}

TEST(PlayerDataRecord, GraphHasTheFortySixMembersInOrderWithTheirTypes) {
    const NrbfGraph g = engine::NrbfReader::Read(PlayerDataSamples::Filled().Serialize());
    const engine::NrbfObject& root = g.Root();
    EXPECT_EQ(root.className, "PlayerData");
    EXPECT_EQ(root.libraryName, PlayerData::kLibraryName);
    // A fatal assertion, since the fixed indexes below would read past the end of a shorter member
    // list.
    ASSERT_EQ(root.members.size(), 46u);
    EXPECT_EQ(root.members.front().name, "currentRound");
    EXPECT_EQ(root.members[27].name, "saveDate1");
    EXPECT_EQ(root.members[27].type, engine::NrbfTypeInfo::Primitive(engine::NrbfPrimitiveType::DateTime));
    EXPECT_EQ(root.members[36].name, "champions");
    // The declared type gives only the rank of the array. The row and column counts are in the
    // object the member refers to, so the checks on groupScores and grp follow the reference
    // first.
    EXPECT_EQ(root.members[36].type, engine::NrbfTypeInfo::SystemClass("System.Int32[,]"));
    EXPECT_EQ(root.members[42].name, "shirtNumFormationSort");
    EXPECT_EQ(root.members.back().name, "playedMatchNum");
    const engine::NrbfObject& scores = g.Deref(root.Member("groupScores"));
    EXPECT_EQ(scores.lengths, (std::vector<std::int32_t>{32, 8}));
    EXPECT_EQ(g.Deref(root.Member("grp")).lengths, (std::vector<std::int32_t>{8, 4}));
}

TEST(PlayerDataRecord, GroupTeamsSortIsAlwaysSavedAsTwentyFourZeros) {
    PlayerData d = PlayerDataSamples::Filled();
    // Whatever the list holds before saving, 24 nines, three numbers or nothing, it reads back as
    // 24 zeros: neither its contents nor its length reach the save.
    for (std::vector<std::int32_t> sort : {std::vector<std::int32_t>(24, 9),
                                           std::vector<std::int32_t>{1, 2, 3}, std::vector<std::int32_t>{}}) {
        d.groupTeamsSort = sort;
        EXPECT_EQ(PlayerData::Deserialize(d.Serialize()).groupTeamsSort, std::vector<std::int32_t>(24, 0));
    }
}

TEST(PlayerDataRecord, RaggedGridIsRefusedNotWrittenWrong) {
    PlayerData d;
    // grp starts as 6 rows of 4, so this makes row 2 five long. A rectangular array has one column
    // count for all its rows and cannot hold that.
    d.grp[2].push_back(5);
    try {
        d.Serialize();
        FAIL();
    } catch (const NrbfError& e) {
        EXPECT_NE(std::string(e.what()).find("grp: rows of different lengths"), std::string::npos)
            << e.what();
    }
}

struct GraphDamage {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*spoil)(NrbfGraph&);
    const char* message;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const GraphDamage& c, std::ostream* os) {
    *os << c.name;
}

class PlayerDataFromGraph : public testing::TestWithParam<GraphDamage> {};

TEST_P(PlayerDataFromGraph, NamesTheMemberThatIsWrong) {
    NrbfGraph g = PlayerDataSamples::Filled().ToGraph();
    GetParam().spoil(g);
    // Through the bytes, so the check is on what a reader of the file would see.
    const NrbfGraph read = engine::NrbfReader::Read(engine::NrbfWriter::Write(g));
    try {
        PlayerData::FromGraph(read);
        FAIL() << "accepted a record that " << GetParam().name;
    } catch (const NrbfError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
}

// Returns a reference into the graph, so assigning through it edits the root record in place.
engine::NrbfMember& MemberOf(NrbfGraph& g, const char* name) {
    for (engine::NrbfMember& m : g.At(g.root.ObjectIndex()).members) {
        if (m.name == name) return m;
    }
    // A misspelt name ends in a logic_error, which the catch for NrbfError does not take, so it
    // cannot pass for a refused record.
    throw std::logic_error(name);
}

// The case names contain spaces, which GoogleTest does not accept in test names, so the tests are
// named by index, Case0 to Case5.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerDataFromGraph,
    testing::Values(
        GraphDamage{"is another class", [](NrbfGraph& g) { g.At(g.root.ObjectIndex()).className = "Other"; },
                    "expected a PlayerData record, found Other"},
        GraphDamage{"lacks a member",
                    [](NrbfGraph& g) {
                        auto& members = g.At(g.root.ObjectIndex()).members;
                        // Index 3 is the position of cash in the member order, so the expected
                        // message depends on that order.
                        members.erase(members.begin() + 3);
                    },
                    "PlayerData has no member 'cash'"},
        GraphDamage{"mistypes a member",
                    [](NrbfGraph& g) {
                        // The declared type and the value change together, so the record stays
                        // consistent in itself and only disagrees with what PlayerData expects.
                        MemberOf(g, "tired") = {
                            "tired", engine::NrbfTypeInfo::Primitive(engine::NrbfPrimitiveType::Int32),
                            NrbfValue::Int32(1)};
                    },
                    "PlayerData.tired: expected Single, found Int32"},
        GraphDamage{"has a grid of another rank",
                    [](NrbfGraph& g) {
                        const std::int32_t v[] = {1, 2};
                        // The array is added before the member is looked up, so no reference into
                        // the graph is held while its objects change. The declared type of grp is
                        // left alone; only the object behind it has the wrong rank.
                        const NrbfValue flat = g.AddInt32Array(v);
                        MemberOf(g, "grp").value = flat;
                    },
                    "PlayerData.grp: expected a two-dimensional array"},
        GraphDamage{"has a list longer than its items",
                    [](NrbfGraph& g) {
                        engine::NrbfObject& list =
                            g.At(MemberOf(g, "shirtNumFormationSort").value.ObjectIndex());
                        // Member 1 of the list object is its size. The item array keeps its 16
                        // entries, so a size of 99 would run past them.
                        list.members[1].value = NrbfValue::Int32(99);
                    },
                    "PlayerData.shirtNumFormationSort: list size 99 outside its 16 items"},
        GraphDamage{"has flags of the wrong element type",
                    [](NrbfGraph& g) {
                        const std::int32_t v[] = {1};
                        const NrbfValue ints = g.AddInt32Array(v);
                        MemberOf(g, "buyedFlags") = {
                            "buyedFlags",
                            engine::NrbfTypeInfo::PrimitiveArray(engine::NrbfPrimitiveType::Int32), ints};
                    },
                    "PlayerData.buyedFlags: expected an array of Boolean"}),
    [](const testing::TestParamInfo<GraphDamage>& p) { return "Case" + std::to_string(p.index); });

TEST(PlayerDataRecord, NullArraysReadAsEmpty) {
    // A record whose arrays were never set, as a fresh record of the framework has them.
    NrbfGraph g = PlayerData().ToGraph();
    MemberOf(g, "playoffWinners").value = NrbfValue::Null();
    MemberOf(g, "shirtNumFormationSort").value = NrbfValue::Null();
    const PlayerData d = PlayerData::FromGraph(engine::NrbfReader::Read(engine::NrbfWriter::Write(g)));
    EXPECT_TRUE(d.playoffWinners.empty());
    EXPECT_TRUE(d.shirtNumFormationSort.empty());
}

}  // namespace
}  // namespace game
