/*
 * Checks how matches without the player are decided. Two teams' strengths become two weights, the
 * weights become tickets in a lottery, and a group match adds a score line and enters it in both
 * teams' rows. The weights and the row update are checked with exact numbers, the draws by
 * counting many of them within a tolerance. The fixture's fixed seed drives the draws.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/career/Matches.h"
#include "tests/game/career/TourFixture.h"

namespace game::test {
namespace {

// Each team's overall and exp, then the two weights expected from them.
struct WeightCase {
    const char* what;
    int o1, e1, o2, e2;
    int w1, w2;
};

TEST(AiMatchWeights, EveryAdjustmentInOrder) {
    const WeightCase cases[] = {
        {"the worked example", 85, 70, 78, 82, 13, 21},
        {"two empty weights", 80, 60, 80, 60, 0, 0},
        {"exactly zero stays zero", 80, 62, 80, 80, 0, 12},
        {"a negative becomes one", 91, 81, 60, 60, 69, 1},
        {"a weight of -3 becomes one", 80, 74, 80, 81, 1, 22},
        {"83, 81 and 74 at the edges", 83, 81, 74, 74, 37, 1},
    };
    for (const WeightCase& c : cases) {
        // A negative weight is raised to 1 but a zero is kept, so a zero team has no ticket while
        // a negative one still has one.
        EXPECT_EQ(Matches::Weights(c.o1, c.e1, c.o2, c.e2), std::make_pair(c.w1, c.w2)) << c.what;
    }
}

using MatchesDraws = TourFixture;

TEST_F(MatchesDraws, TheLotteryFollowsTheWeights) {
    Strength(1, 85, 70);
    Strength(2, 78, 82);
    std::map<int, int> wins;
    constexpr int kDraws = 34000;
    for (int i = 0; i < kDraws; ++i) ++wins[matches.AiMatch(1, 2)];
    EXPECT_EQ(matches.team1chances, 13.0f);
    EXPECT_EQ(matches.team2chances, 21.0f);
    // One ticket for each point of weight: 13 + 21 = 34.
    EXPECT_EQ(matches.AiMatchChances.size(), 34u);
    EXPECT_EQ(wins.size(), 2u);
    // 34000 x 13 / 34 is 13000 expected wins, and the tolerance lets chance move the count by 400.
    EXPECT_NEAR(wins[1], kDraws * 13 / 34, 400);
}

TEST_F(MatchesDraws, AZeroWeightNeverBeatsAPositiveOne) {
    Strength(1, 80, 62);
    Strength(2, 60, 60);  // weighs 1
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(matches.AiMatch(1, 2), 2);
}

TEST_F(MatchesDraws, TwoEmptyWeightsAreAnEvenDrawBetweenTheTwo) {
    Strength(3, 80, 60);
    Strength(4, 80, 60);
    std::map<int, int> wins;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) ++wins[matches.AiMatch(3, 4)];
    // No tickets were written, so the winner must come from a separate even draw.
    EXPECT_TRUE(matches.AiMatchChances.empty());
    EXPECT_EQ(wins.size(), 2u) << "only the two teams can win";
    EXPECT_NEAR(wins[3], kDraws / 2, 400);
    // A group match between them still draws a score line and records it.
    const auto result = matches.GroupMatch(3, 4);
    EXPECT_EQ(Row(3)[0], 1);
    // The result holds both team numbers and then both scores, so index 3 is the second team's
    // goals.
    EXPECT_EQ(Row(4)[4], result[3]);
}

TEST_F(MatchesDraws, AGroupMatchIsLevelInFourCasesOfSeventeen) {
    Strength(1, 95, 95);
    Strength(2, 60, 60);
    std::map<std::pair<int, int>, int> lines;
    constexpr int kMatches = 68000;
    int level = 0;
    for (int i = 0; i < kMatches; ++i) {
        const auto r = matches.GroupMatch(1, 2);
        ASSERT_EQ(r[0], 1);
        ASSERT_EQ(r[1], 2);
        if (r[2] == r[3]) ++level;
        ++lines[{r[2], r[3]}];
    }
    // 68000 x 4 / 17 makes 16000 level matches expected.
    EXPECT_NEAR(level, kMatches * 4 / 17, 500);
    // The first team almost always wins the draw: 2-0 is four lines of seventeen, 3-1 one.
    EXPECT_NEAR(lines[std::make_pair(2, 0)], kMatches * 4 / 17, 500);
    EXPECT_NEAR(lines[std::make_pair(1, 0)], kMatches * 2 / 17, 400);
    EXPECT_NEAR(lines[std::make_pair(3, 1)], kMatches / 17, 300);
    // Both rows carry every match: played, and points 3 a win, 1 each a draw.
    EXPECT_EQ(Row(1)[0], kMatches);
    EXPECT_EQ(Row(1)[1] + Row(1)[2] + Row(1)[3], kMatches);
    // A won match gives out 3 points in all and a level one 2.
    EXPECT_EQ(Row(1)[7] + Row(2)[7], 3 * (kMatches - level) + 2 * level);
    EXPECT_EQ(Row(1)[6], -Row(2)[6]);
    EXPECT_EQ(Row(1)[4], Row(2)[5]);
}

TEST(GroupResult, BothRowsByTheSameRule) {
    // The scores and both rows after one match from empty tables. For 3-1 the first row reads
    // played 1, won 1, drawn 0, lost 0, goals 3 to 1, difference 2, points 3.
    struct Case {
        int g1, g2;
        std::vector<int> row1, row2;
    };
    const Case cases[] = {
        {3, 1, {1, 1, 0, 0, 3, 1, 2, 3}, {1, 0, 0, 1, 1, 3, -2, 0}},
        {0, 2, {1, 0, 0, 1, 0, 2, -2, 0}, {1, 1, 0, 0, 2, 0, 2, 3}},
        {2, 2, {1, 0, 1, 0, 2, 2, 0, 1}, {1, 0, 1, 0, 2, 2, 0, 1}},
    };
    for (const Case& c : cases) {
        std::vector<int> r1(8, 0), r2(8, 0);
        Matches::ApplyGroupResult(r1, r2, c.g1, c.g2);
        EXPECT_EQ(r1, c.row1) << c.g1 << "-" << c.g2;
        EXPECT_EQ(r2, c.row2) << c.g1 << "-" << c.g2;
    }
}

}  // namespace
}  // namespace game::test
