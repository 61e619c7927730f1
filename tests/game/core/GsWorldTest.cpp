/*
 * Checks the tournament records as plain values, with no engine running: how groups are laid out,
 * how play-off winners reach their slots, what a reset clears, and what survives a save. The
 * knock-out lists have a file of their own, tested against damaged contents and failed writes.
 * Team 0 is a real team, while 0 is also what an open play-off slot holds, so several checks tell
 * the two apart by position. Two smaller records for other tournament formats are covered at the
 * end.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "engine/core/Log.h"
#include "game/core/GroupsScriptable.h"
#include "game/core/GsAmerica.h"
#include "game/core/GsWorld.h"
#include "game/core/PlayerData.h"
#include "game/core/TeamsScriptable.h"
#include "tests/BadDataFiles.h"
#include "tests/game/core/TempFolder.h"
#include "tests/game/core/TournamentTeams.h"

namespace game {
namespace {

// A world record in the middle of a career: every play-off slot filled, tables and lists in use.
GsWorld MidCareer() {
    GsWorld gs;
    // Has to come first: it lays out the starting groups and would clear the values set below.
    gs.ResetRounds();
    gs.roundOneWinner = 33;
    gs.roundTwoWinner = 25;
    // The same three teams go into the slots their play-offs lead to: 20 to group row 3, 6 to row
    // 4 and 36 to row 1.
    gs.playoffWinners = {20, 6, 36};
    gs.grp[3][1] = 20;
    gs.grp[4][1] = 6;
    gs.grp[1][3] = 36;
    gs.groupWinners = {23, 9, 10, 14, 0, 24, 11, 8, 29, 12, 2, 5, 3, 27, 22, 13};
    gs.quarterFinals = {23, 10, 0, 11, 29, 2, 3, 22};
    gs.semifinalTeams = {23, 0, 2, 3};
    gs.finalTeams = {0, 3};
    gs.roundOneWhichMatch = 4;
    gs.roundTwoWhichMatch = 2;
    gs.finalMatchNum = 1;
    gs.roundOnePassed = gs.roundTwoPassed = true;
    for (auto& row : gs.groupScores) row = {3, 1, 1, 1, 4, 4, 0, 4};
    return gs;
}

TEST(TournamentState, RoundNamesFromThePlayOffsToTheFinal) {
    const char* names[] = {"Play-offs Round 1",   "Play-offs Round 2",   "Play-offs Round 3",
                           "Play-offs Round 4",   "Play-offs Round 5",   "Group Stage Round 1",
                           "Group Stage Round 2", "Group Stage Round 3", "Last 16",
                           "Quarter Finals",      "Semi-Finals",         "Final"};
    // Rounds 0 to 4 are play-offs, 5 to 7 the group stage and 8 to 11 the knock-out. Outside that
    // range the name is an empty string, not null, so callers can print it as it is.
    for (int round = 0; round < 12; ++round) EXPECT_STREQ(GsWorld::RoundName(round), names[round]);
    EXPECT_STREQ(GsWorld::RoundName(12), "");
    EXPECT_STREQ(GsWorld::RoundName(-1), "");
}

TEST(TournamentState, TheRecordHasTheSizesTheSaveFileStores) {
    const GsWorld gs;
    EXPECT_EQ(gs.playoffWinners.size(), 3u);
    EXPECT_EQ(gs.groupWinners.size(), 16u);
    EXPECT_EQ(gs.quarterFinals.size(), 8u);
    EXPECT_EQ(gs.semifinalTeams.size(), 4u);
    EXPECT_EQ(gs.finalTeams.size(), 2u);
    EXPECT_EQ(gs.grp, MakeGrid(8, 4));
    // One row for each group slot: 8 groups of 4 make 32.
    EXPECT_EQ(gs.groupScores, MakeGrid(32, 8));
    EXPECT_EQ(gs.startingGroups.size(), 8u);
}

TEST(TournamentState, StartingGroupsPlaceEveryTeamOnceAndLeaveThreeSlotsForThePlayOffs) {
    GsWorld gs;
    gs.StartingGroupsSet();
    // A multiset, because a plain set would hide a team that was placed twice.
    std::multiset<int> placed;
    int open = 0;
    for (int row = 0; row < 8; ++row) {
        ASSERT_EQ(gs.grp[static_cast<size_t>(row)].size(), 4u);
        for (int slot = 0; slot < 4; ++slot) {
            if (GsWorld::IsPlayoffSlot(row, slot)) {
                EXPECT_EQ(gs.grp[static_cast<size_t>(row)][static_cast<size_t>(slot)], 0);
                ++open;
            } else {
                placed.insert(gs.grp[static_cast<size_t>(row)][static_cast<size_t>(slot)]);
            }
        }
    }
    // The 8 groups have 32 slots; without the 3 open ones, 29 teams are placed directly. The other
    // 8 of the 37 teams have to come through the play-offs.
    EXPECT_EQ(open, 3);
    EXPECT_EQ(placed.size(), 29u);
    for (int team : GsWorld::kPlayoffTeams) EXPECT_EQ(placed.count(team), 0u) << team;
    for (int team = 0; team < 37; ++team) {
        const bool playoff =
            std::count(GsWorld::kPlayoffTeams.begin(), GsWorld::kPlayoffTeams.end(), team) == 1;
        EXPECT_EQ(placed.count(team), playoff ? 0u : 1u) << team;
    }
    EXPECT_EQ(gs.grp[2][0], 0);  // team 0 is real
}

TEST(TournamentState, PlayOffMatchesLeadThroughTheWinnersToTheirSlots) {
    GsWorld gs;
    gs.roundOneWinner = 33;
    gs.roundTwoWinner = 32;
    // The stored winners feed later matches: 33 wins round 0 and opens round 1, and 32 wins round
    // 3 and opens round 4. Round 5 is already the group stage, so it has no play-off pair and
    // gives {0, 0}.
    const std::pair<int, int> expected[] = {{1, 33}, {33, 20}, {6, 19}, {25, 32}, {32, 36}, {0, 0}};
    for (int round = 0; round < 6; ++round) EXPECT_EQ(gs.PlayoffMatch(round), expected[round]) << round;
}

TEST(TournamentState, ResetRoundsStartsAFreshTournamentButKeepsTheKnockOutLists) {
    // Starts from a record whose fields are filled in, so a field that the reset forgot would show
    // up below.
    GsWorld gs = MidCareer();
    gs.ResetRounds();
    EXPECT_EQ(gs.grp, gs.startingGroups);
    EXPECT_EQ(gs.grp[1][3], 0);
    EXPECT_EQ(gs.grp[3][1], 0);
    EXPECT_EQ(gs.grp[4][1], 0);
    EXPECT_EQ(gs.grp[2][0], 0);
    EXPECT_EQ(gs.roundOneWinner, 0);
    EXPECT_EQ(gs.roundTwoWinner, 0);
    EXPECT_EQ(gs.playoffWinners, (std::vector<std::int32_t>{0, 0, 0}));
    EXPECT_EQ(gs.groupWinners, std::vector<std::int32_t>(16, 0));
    EXPECT_EQ(gs.finalTeams, (std::vector<std::int32_t>{0, 0}));
    EXPECT_EQ(gs.roundOneWhichMatch, 0);
    EXPECT_EQ(gs.roundTwoWhichMatch, 0);
    EXPECT_FALSE(gs.roundOnePassed);
    EXPECT_FALSE(gs.roundTwoPassed);
    // Every saved table row, not only the first few: no team carries points into a new career.
    EXPECT_EQ(gs.groupScores, MakeGrid(32, 8));
    // The starting layout itself was never written.
    EXPECT_EQ(gs.startingGroups, GsWorld().startingGroups);
    // These two lists are not part of the reset and must come through with their mid-career
    // values.
    EXPECT_EQ(gs.quarterFinals, MidCareer().quarterFinals);
    EXPECT_EQ(gs.semifinalTeams, MidCareer().semifinalTeams);
}

TEST(TournamentState, AFilledPlayOffSlotReachesTheOpponentsOfThatSlot) {
    struct Case {
        int row, slot, team;
        std::vector<std::pair<int, int>> entries;  // (team, match-day index) now naming the qualifier
    };
    // In the first row, team 20 enters group row 3 at slot 1, so team 11 meets it on match-day 0,
    // team 31 on day 1 and team 8 on day 2.
    const Case cases[] = {
        {3, 1, 20, {{11, 0}, {8, 2}, {31, 1}}},   // group D slot 1
        {4, 1, 6, {{29, 0}, {12, 2}, {15, 1}}},   // group E slot 1
        {1, 3, 36, {{10, 2}, {14, 1}, {34, 0}}},  // group B slot 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.team);
        GsWorld gs;
        gs.ResetRounds();
        // Made anew for each case, because FillPlayoffSlot writes into these teams.
        auto teams = TeamsWithStartingOpponents();
        // A copy taken before the fill, to compare with afterwards.
        const auto before = teams[static_cast<size_t>(c.entries[0].first)]->groupOppos;
        gs.FillPlayoffSlot(c.row, c.slot, c.team, teams);
        EXPECT_EQ(gs.grp[static_cast<size_t>(c.row)][static_cast<size_t>(c.slot)], c.team);
        for (const auto& [team, day] : c.entries) {
            EXPECT_EQ(teams[static_cast<size_t>(team)]->groupOppos[static_cast<size_t>(day)], c.team) << team;
        }
        // The other match-days of those teams keep their real opponents.
        auto after = teams[static_cast<size_t>(c.entries[0].first)]->groupOppos;
        int changed = 0;
        for (int day = 0; day < 3; ++day)
            changed += before[static_cast<size_t>(day)] != after[static_cast<size_t>(day)];
        // Team 11, for example, may change only on day 0; a second change would mean that a real
        // opponent had been overwritten.
        EXPECT_EQ(changed, 1);
    }
}

TEST(TournamentState, EachGroupTeamHasItsOwnTableRowAndTeamZeroIsNotAnEmptySlot) {
    GsWorld gs;
    gs.ResetRounds();
    // Before the play-offs, team 0 is still found at its own place, group C slot 0.
    EXPECT_EQ(gs.GroupSlotIndex(0), 2 * 4 + 0);
    // Team 20 has to qualify first, and until then it has no slot and no table row.
    EXPECT_EQ(gs.GroupSlotIndex(20), -1);
    gs = MidCareer();
    std::set<int> rows;
    for (const auto& group : gs.grp) {
        for (int team : group) {
            // The index is the group row times 4 plus the slot, so team 20 at row 3, slot 1 gets
            // 13.
            const int row = gs.GroupSlotIndex(team);
            ASSERT_GE(row, 0);
            ASSERT_LT(row, GsWorld::kScoreRows);
            rows.insert(row);
        }
    }
    // Two teams sharing a row would make the set smaller than 32.
    EXPECT_EQ(rows.size(), 32u);
    EXPECT_EQ(gs.GroupSlotIndex(1), -1);  // beaten in the play-offs
}

TEST(TournamentState, ASaveInTheGroupStageBringsBackTheFilledGroups) {
    // Through the save record and its file format, as the game manager carries it.
    const GsWorld before = MidCareer();
    PlayerData record;
    record.roundOneWinner = before.roundOneWinner;
    record.roundTwoWinner = before.roundTwoWinner;
    record.playoffWinners = before.playoffWinners;
    record.groupWinners = before.groupWinners;
    record.groupScores = before.groupScores;
    record.grp = before.grp;
    const PlayerData back = PlayerData::Deserialize(record.Serialize());
    GsWorld after;
    // The reset comes before the loaded values are copied in; the other way round it would put the
    // starting groups back over the filled ones.
    after.ResetRounds();
    after.roundOneWinner = back.roundOneWinner;
    after.roundTwoWinner = back.roundTwoWinner;
    after.playoffWinners = back.playoffWinners;
    after.groupScores = back.groupScores;
    after.grp = back.grp;
    EXPECT_EQ(after.grp, before.grp);
    EXPECT_EQ(after.grp[3][1], 20);
    EXPECT_EQ(after.playoffWinners, before.playoffWinners);
    EXPECT_EQ(after.groupScores, before.groupScores);
    EXPECT_EQ(after.roundOneWinner, 33);
    EXPECT_EQ(after.roundTwoWinner, 25);
}

// Gives each test a folder of its own, so that no list file is left over from another test. The
// log stays quiet because many of these loads and saves are meant to fail.
class TournamentKnockoutFile : public ::testing::Test {
protected:
    TournamentKnockoutFile() { engine::Log::SetQuiet(true); }
    ~TournamentKnockoutFile() override { engine::Log::SetQuiet(false); }
    void Write(const std::string& text) const {
        // Replaces the whole file; the stream closes when the function returns, so a load after it
        // sees the full text.
        std::ofstream out(folder.path / GsWorld::kKnockoutFileName, std::ios::trunc);
        out << text;
    }
    test::TempFolder folder;
};

TEST_F(TournamentKnockoutFile, TheListsSurviveARestart) {
    const GsWorld before = MidCareer();
    std::string error;
    ASSERT_TRUE(before.SaveKnockoutLists(folder.path, error)) << error;
    // The lists are written to this temporary file, which is then renamed, so a finished save
    // leaves none behind.
    EXPECT_FALSE(std::filesystem::exists(folder.path / "knockout.json.tmp"));
    GsWorld restarted;
    ASSERT_TRUE(restarted.LoadKnockoutLists(folder.path));
    EXPECT_EQ(restarted.quarterFinals, before.quarterFinals);
    EXPECT_EQ(restarted.semifinalTeams, before.semifinalTeams);
    // Saving again replaces the file whole.
    GsWorld later = before;
    later.semifinalTeams = {10, 11, 29, 22};
    ASSERT_TRUE(later.SaveKnockoutLists(folder.path, error));
    ASSERT_TRUE(restarted.LoadKnockoutLists(folder.path));
    EXPECT_EQ(restarted.semifinalTeams, later.semifinalTeams);
}

TEST_F(TournamentKnockoutFile, AMissingOrBadFileLeavesTheListsAsTheyAre) {
    // A good file has both lists, with 8 and 4 entries, and each entry is a team number from 0 to
    // 36, so 37 and -1 are refused. In the last case the first list is fine and only the second is
    // bad, yet neither may be taken over.
    const char* cases[] = {
        nullptr,  // no file
        "{\"quarterFinals\": [1, 2",
        "[]",
        "{\"quarterFinals\": [1, 2, 3, 4, 5, 6, 7, 8]}",
        "{\"quarterFinals\": [1, 2, 3, 4, 5, 6, 7], \"semifinalTeams\": [1, 2, 3, 4]}",
        "{\"quarterFinals\": [1, 2, 3, 4, 5, 6, 7, 37], \"semifinalTeams\": [1, 2, 3, 4]}",
        "{\"quarterFinals\": [1, 2, 3, 4, 5, 6, 7, -1], \"semifinalTeams\": [1, 2, 3, 4]}",
        "{\"quarterFinals\": [1, 2, 3, 4, 5, 6, 7, 8], \"semifinalTeams\": [1, 2, \"x\", 4]}",
    };
    for (const char* contents : cases) {
        SCOPED_TRACE(contents ? contents : "no file");
        // Clears the file of the case before, so that each case sees only its own contents.
        std::filesystem::remove(folder.path / GsWorld::kKnockoutFileName);
        if (contents) Write(contents);
        GsWorld gs = MidCareer();
        EXPECT_FALSE(gs.LoadKnockoutLists(folder.path));
        EXPECT_EQ(gs.quarterFinals, MidCareer().quarterFinals);
        EXPECT_EQ(gs.semifinalTeams, MidCareer().semifinalTeams);
    }
}

TEST_F(TournamentKnockoutFile, EveryKindOfBadFileLeavesTheListsAsTheyAre) {
    std::string error;
    ASSERT_TRUE(MidCareer().SaveKnockoutLists(folder.path, error)) << error;
    const std::filesystem::path file = folder.path / GsWorld::kKnockoutFileName;
    // A valid file's text, from which the kinds of damage are made.
    const std::string good = testdata::ReadText(file);
    for (const testdata::BadDataFile& bad : testdata::BadDataFiles()) {
        SCOPED_TRACE(bad.kind);
        // A kind of damage may leave a folder in the file's place, so a plain remove might not be
        // enough.
        std::filesystem::remove_all(file);
        // Skips a kind that could not be set up.
        if (!bad.make(file, good)) continue;
        GsWorld gs;
        // Values that differ from a new record's, so that even a reset to the defaults would be
        // noticed.
        gs.quarterFinals = {9, 8, 7, 6, 5, 4, 3, 2};
        EXPECT_FALSE(gs.LoadKnockoutLists(folder.path));
        EXPECT_EQ(gs.quarterFinals, (std::vector<std::int32_t>{9, 8, 7, 6, 5, 4, 3, 2}));
    }
}

TEST_F(TournamentKnockoutFile, AFailedSaveSaysWhyAndLeavesTheOldFile) {
    const GsWorld gs = MidCareer();
    std::string error;
    ASSERT_TRUE(gs.SaveKnockoutLists(folder.path, error));
    // The save must report a folder that does not exist and not create it.
    EXPECT_FALSE(gs.SaveKnockoutLists(folder.path / "no-such-folder", error));
    EXPECT_FALSE(error.empty());
    // A folder where the temporary file should go makes the write fail before the rename.
    std::filesystem::create_directory(folder.path / "knockout.json.tmp");
    GsWorld other = gs;
    // Different from the lists saved before, so the load below can tell the old file from a new
    // one.
    other.quarterFinals = std::vector<std::int32_t>(8, 5);
    EXPECT_FALSE(other.SaveKnockoutLists(folder.path, error));
    GsWorld read;
    ASSERT_TRUE(read.LoadKnockoutLists(folder.path));
    EXPECT_EQ(read.quarterFinals, gs.quarterFinals);
}

TEST(TournamentAmerica, ResetClearsTheCupButKeepsItsGroups) {
    GsAmerica cup;
    cup.groupWinners = std::vector<std::int32_t>(8, 3);
    cup.roundTwoWinners = std::vector<std::int32_t>(4, 2);
    cup.roundOneWinners = std::vector<std::int32_t>(8, 1);
    cup.finalTeams = {4, 5};
    cup.roundOneWhichMatch = cup.roundTwoWhichMatch = 3;
    cup.roundOnePassed = cup.roundTwoPassed = true;
    for (auto& row : cup.groupScores) row = std::vector<std::int32_t>(8, 2);
    // The reset clears the results, and StartingGroupsSet is called after it so that the group
    // check at the end covers both calls.
    cup.ResetRounds();
    cup.StartingGroupsSet();
    EXPECT_EQ(cup.groupWinners, std::vector<std::int32_t>(8, 0));
    EXPECT_EQ(cup.roundTwoWinners, std::vector<std::int32_t>(4, 0));
    EXPECT_EQ(cup.roundOneWinners, std::vector<std::int32_t>(8, 1));  // not the reset's business
    EXPECT_EQ(cup.finalTeams, (std::vector<std::int32_t>{0, 0}));
    // Ten rows, one for each team in the two groups of five.
    EXPECT_EQ(cup.groupScores, MakeGrid(10, 8));
    EXPECT_FALSE(cup.roundOnePassed || cup.roundTwoPassed);
    EXPECT_EQ(cup.grp, (IntGrid{{0, 1, 3, 6, 8}, {2, 4, 5, 7, 9}}));
}

TEST(TournamentSixGroups, GroupTeamsSortListsTheGroupsInOrder) {
    GroupsScriptable groups;
    // Filled with 9 so that the clearing done by StartingGroupsSet can be seen.
    groups.groupTeamsSort = std::vector<std::int32_t>(24, 9);
    groups.groupWinners = std::vector<std::int32_t>(16, 9);
    groups.StartingGroupsSet();
    EXPECT_EQ(groups.groupTeamsSort, std::vector<std::int32_t>(24, 0));
    EXPECT_EQ(groups.groupWinners, std::vector<std::int32_t>(16, 0));
    groups.GroupTeamsSort();
    // The counter ends at the number of entries listed: 6 groups of 4 make 24.
    EXPECT_EQ(groups.counter, 24);
    // The groups follow one another, four entries each: 33, 17, 35, 32 are the first group and 7,
    // 9, 2, 26 the second.
    const std::vector<std::int32_t> expected{33, 17, 35, 32, 7,  9,  2,  26, 20, 34, 0,  0,
                                             8,  5,  6,  0,  30, 31, 23, 0,  24, 10, 12, 0};
    EXPECT_EQ(groups.groupTeamsSort, expected);
}

}  // namespace
}  // namespace game
