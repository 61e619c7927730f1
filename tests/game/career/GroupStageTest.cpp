/*
 * Checks the group stage from fixtures to the last 16: how a group is ranked, which slots meet on
 * each day, how a day is played around the player's match, and how tables and opponents are
 * rebuilt from the saved record. Rounds 5, 6 and 7 are group days 0, 1 and 2. A team's row holds
 * played, won, drawn, lost, goals for, goals against, difference and points, in that order. The
 * grid in the world record says who sits in which slot, while the rows and opponent lists live on
 * the team records.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/career/GroupRanking.h"
#include "game/career/GroupStage.h"
#include "tests/game/career/TourFixture.h"

namespace game::test {
namespace {

using GroupStageRules = TourFixture;

// Group A is 23, 9, 26, 18 in slot order.
TEST_F(GroupStageRules, RankingByPointsThenDifferenceThenGoals) {
    // One group table with its expected order. The rows are given by slot, but the ranking is
    // given in team numbers, so slot 0 appears there as 23.
    struct Case {
        const char* what;
        std::vector<std::vector<int>> rows;  // slots 0 to 3
        std::array<int, 4> ranked;
    };
    const Case cases[] = {
        {"four level teams keep slot order",
         {{3, 1, 1, 1, 4, 4, 0, 4},
          {3, 1, 1, 1, 4, 4, 0, 4},
          {3, 1, 1, 1, 4, 4, 0, 4},
          {3, 1, 1, 1, 4, 4, 0, 4}},
         {23, 9, 26, 18}},
        {"level on points and difference: more goals ahead",
         {{1, 0, 1, 0, 3, 2, 1, 4},
          {1, 0, 1, 0, 4, 3, 1, 4},
          {0, 0, 0, 0, 0, 0, 0, 0},
          {0, 0, 0, 0, 0, 0, 0, 0}},
         {9, 23, 26, 18}},
        {"points first, then difference",
         {{3, 0, 0, 3, 0, 6, -6, 0},
          {3, 1, 0, 2, 5, 5, 0, 3},
          {3, 1, 0, 2, 2, 4, -2, 3},
          {3, 3, 0, 0, 8, 0, 8, 9}},
         {18, 9, 26, 23}},
        {"the reverse of slot order",
         {{0, 0, 0, 0, 0, 0, 0, 1},
          {0, 0, 0, 0, 0, 0, 0, 2},
          {0, 0, 0, 0, 0, 0, 0, 3},
          {0, 0, 0, 0, 0, 0, 0, 4}},
         {18, 26, 9, 23}},
    };
    for (const Case& c : cases) {
        // All four rows are replaced for each case, so nothing carries over from the case before.
        for (int slot = 0; slot < 4; ++slot) Row(GsWorld::kStartingGroups[0][slot]) = c.rows[slot];
        GroupRanking ranking;
        EXPECT_EQ(GroupStage::RankGroup(gs, 0, teams, ranking), c.ranked) << c.what;
        EXPECT_EQ(ranking.highest, c.ranked[0]) << c.what;
        EXPECT_EQ(ranking.lowest, c.ranked[3]) << c.what;
    }
}

TEST_F(GroupStageRules, AMatchDayDecidesTheFifteenMatchesWithoutThePlayer) {
    FillPlayoffs();
    const int player = 20;  // group D slot 1, filled from the play-offs
    for (int round = 5; round <= 7; ++round) {
        GroupStage::Day day = GroupStage::DayFixtures(gs, round);
        std::set<int> seen;
        for (const auto& m : day) {
            seen.insert(m[0]);
            seen.insert(m[1]);
        }
        // A set drops repeats, so 32 different teams in 16 matches means that nobody plays twice.
        ASSERT_EQ(seen.size(), 32u) << "every grouped team plays once a day";
        // PlayDay leaves the player's match undecided and returns its two teams. The player can be
        // on either side, so both orders are accepted.
        const auto played = GroupStage::PlayDay(day, player, matches);
        const int opponent = teams[player]->groupOppos[static_cast<size_t>(round - 5)];
        EXPECT_TRUE(played == std::make_pair(player, opponent) || played == std::make_pair(opponent, player));
        for (const int team : seen) {
            // At round 6, for example, the other teams have played 6 - 5 + 1 = 2 matches, while
            // the player and the opponent still stand at 1.
            const int expected = round - 5 + (team == player || team == opponent ? 0 : 1);
            EXPECT_EQ(Row(team)[0], expected) << "team " << team << " at round " << round;
        }
        // The player's match, recorded the way the hub does.
        Matches::ApplyGroupResult(Row(played.first), Row(played.second), 1, 1);
    }
    EXPECT_STREQ(GroupStage::DayTitle(5), "Group Stage 1");
    EXPECT_STREQ(GroupStage::DayTitle(7), "Group Stage 3");
    EXPECT_STREQ(GroupStage::DayTitle(8), "");
}

TEST_F(GroupStageRules, MatchDayPairsFollowTheSlots) {
    using P = std::pair<int, int>;
    EXPECT_EQ(GroupStage::DaySlots(0), (std::array<P, 2>{P{0, 1}, P{2, 3}}));
    EXPECT_EQ(GroupStage::DaySlots(1), (std::array<P, 2>{P{0, 2}, P{1, 3}}));
    EXPECT_EQ(GroupStage::DaySlots(2), (std::array<P, 2>{P{0, 3}, P{1, 2}}));
    const GroupStage::Day day = GroupStage::DayFixtures(gs, 7);
    // Each group has two matches in the list, so group B's start at index 2. Its slot 3 reads 0
    // because no play-off has been played here.
    EXPECT_EQ(day[2][0], 10);  // group B's first match on day 3: slot 0 against the empty slot 3
    EXPECT_EQ(day[2][1], 0);
}

TEST_F(GroupStageRules, TheLast16ListIsInBracketOrder) {
    FillPlayoffs();
    // Every group's slot order is its ranking, but for group B where slot 3 tops it.
    for (int g = 0; g < 8; ++g) {
        // Gives slots 0 to 3 the points 9, 6, 3 and 0.
        for (int slot = 0; slot < 4; ++slot) Row(gs.grp[g][slot])[7] = 9 - 3 * slot;
    }
    // Team 36 sits in group B's slot 3, so 12 points lift it over team 10, which becomes the
    // group's second.
    Row(36)[7] = 12;
    const auto list = GroupStage::Last16(gs, teams);
    // Neighbours meet, a group winner against a neighbouring group's second: 23 (A1) v 10 (B2), 0
    // (C1) v 20 (D2). The second half holds the reverse ties, such as 36 (B1) v 9 (A2).
    const std::array<int, 16> expected{23, 10, 0, 20, 29, 5, 3, 13, 36, 9, 11, 24, 2, 6, 22, 27};
    EXPECT_EQ(list, expected);
}

TEST_F(GroupStageRules, TablesAndOpponentsComeBackFromTheSavedRecord) {
    FillPlayoffs(33, 19, 25);
    GroupStage::Day day = GroupStage::DayFixtures(gs, 5);
    // With -1 as the player no match is held back, so all sixteen are decided.
    GroupStage::PlayDay(day, -1, matches);
    gs.GroupScoresSave(teams);
    std::vector<std::vector<int>> before;
    for (const auto& t : teams) before.push_back(t->groupScores);

    // A restart: the record keeps grp and groupScores; the team records start from the designer's.
    GsWorld loaded;
    loaded.grp = gs.grp;
    loaded.groupScores = gs.groupScores;
    const auto restarted = StartingTeams();
    loaded.RebuildGroupOppos(restarted);
    loaded.GroupScoresLoad(restarted);
    for (int row = 0; row < 8; ++row) {
        for (int slot = 0; slot < 4; ++slot) {
            const int team = gs.grp[row][slot];
            EXPECT_EQ(restarted[team]->groupScores, before[team]) << "team " << team;
            EXPECT_EQ(restarted[team]->groupOppos, teams[team]->groupOppos) << "team " << team;
        }
    }
    // The teams that wait for a qualifier meet it, not team 0.
    EXPECT_EQ(restarted[11]->groupOppos[0], 33);
    EXPECT_EQ(restarted[34]->groupOppos[0], 25);
    EXPECT_EQ(restarted[29]->groupOppos[0], 19);
    EXPECT_EQ(restarted[8]->groupOppos[2], 33);
}

TEST_F(GroupStageRules, ASaveFromBeforeAnyCareerLeavesTheTeamsAlone) {
    GsWorld blank;  // grp all zeros, as in a first save
    blank.RebuildGroupOppos(teams);
    blank.GroupScoresLoad(teams);
    // Every slot of a zero grid reads as team 0, so a rebuild that trusted it would give team 0
    // itself as its opponents.
    EXPECT_EQ(teams[0]->groupOppos, (std::vector<int>{24, 16, 21}));
}

}  // namespace
}  // namespace game::test
