/*
 * Checks the path from squads to match odds: footballers' strengths sum to a team power, which
 * with style, formation and round gives attack, goal and foul probabilities, and these become a
 * list of weighted entries. Fixture tests change the sides or state first and then call Recompute,
 * which fills in the results.
 */
#include <gtest/gtest.h>

#include "game/manager/TeamStrength.h"
#include "tests/game/manager/PlainSides.h"

namespace game::test {

namespace {

// Team 1 at 900 (keeper 100), team 2 at 850 (keeper 50), no modifiers, the player as team 1.
struct WorkedExample : ::testing::Test {
    WorkedExample() {
        home.players[10].overall = 100;
        away.players[10].overall = 50;
        home.squad.playingStyle = 3;
        home.squad.formationSortNum = 2;
        away.squad.playingStyle = 1;
        away.squad.formationSortNum = 3;
        state.isPlayerT1 = true;
    }
    void Recompute(int round) { TeamStrength::CalculateTeamPowersAndProbabilities(state, home, away, round); }

    PlainSide home{80, "Home"};
    PlainSide away{80, "Away"};
    MatchState state;
};

}  // namespace

TEST_F(WorkedExample, SecondMatchDayGivesTheListOfOneHundredAndTwo) {
    Recompute(6);
    EXPECT_EQ(state.team1Power, 900);
    EXPECT_EQ(state.team2Power, 850);
    EXPECT_FLOAT_EQ(state.team1AttackProbability, 26.5f);
    EXPECT_FLOAT_EQ(state.team2AttackProbability, 9.25f);
    EXPECT_NEAR(state.team1GoalProbability, 0.255f, 1e-5f);
    EXPECT_NEAR(state.team2GoalProbability, 0.3725f, 1e-5f);
    EXPECT_FLOAT_EQ(state.team1FoulProbability, 35.0f);
    EXPECT_FLOAT_EQ(state.team2FoulProbability, 17.0f);
    // Must follow Recompute, as the list is built from its probabilities. Weights round up to
    // whole entries: 26.5 gives 27 and 9.25 gives 10. The quiet rest, 100 - 87.75 = 12.25, gives
    // 13, hence 102 entries in all.
    TeamStrength::SetMainProsLate(state);
    EXPECT_EQ(state.Counts(), (std::array<int, 5>{13, 27, 10, 35, 17}));
    EXPECT_EQ(state.mainProbabilies.size(), 102u);
}

TEST_F(WorkedExample, EarlyRoundHelpOnlyOnTheFirstGroupMatchDay) {
    Recompute(5);
    EXPECT_FLOAT_EQ(state.team1AttackProbability, 26.5f + 15.0f);
    EXPECT_FLOAT_EQ(state.team2AttackProbability, 9.25f - 5.0f);
    EXPECT_FLOAT_EQ(state.team2FoulProbability, 27.0f);
    EXPECT_NEAR(state.team1GoalProbability, 0.455f, 1e-5f);
    // The state still holds round 5's 41.5 here, so getting 26.5 back also shows that a recompute
    // starts afresh.
    for (int round : {6, 7}) {
        Recompute(round);
        EXPECT_FLOAT_EQ(state.team1AttackProbability, 26.5f) << "round " << round;
    }
}

TEST_F(WorkedExample, LostFootballersLeaveTheStrength) {
    home.players[0].isRedCard = true;
    home.players[1].isRedCard = true;
    home.players[2].isInjury = true;
    home.missing[3] = true;  // a squad short of a footballer counts what it has
    // Four of the ten starters are out, which leaves the keeper's 100 and six at 80, so 580.
    EXPECT_EQ(TeamStrength::CalculateTeamPower(home), 100 + 6 * 80);
}

TEST_F(WorkedExample, EqualAttackWeightsLeaveOnlyTheGainedFouls) {
    home.squad = away.squad;  // same style and formation
    away.players[10].overall = 100;
    state.team1GainedFoul = -4.0f;
    state.team2GainedFoul = 3.0f;
    Recompute(6);
    // The foul checks below rest on equal attacks, so the test stops here if they differ. A gained
    // foul of -4 stays negative.
    ASSERT_FLOAT_EQ(state.team1AttackProbability, state.team2AttackProbability);
    EXPECT_FLOAT_EQ(state.team1FoulProbability, -4.0f);
    EXPECT_FLOAT_EQ(state.team2FoulProbability, 3.0f);
}

TEST_F(WorkedExample, OutOfRangeFormationAndStyleChangeNothing) {
    home.squad.playingStyle = 9;
    home.squad.formationSortNum = 0;
    away.squad.playingStyle = -1;
    away.squad.formationSortNum = 42;
    Recompute(6);
    EXPECT_EQ(state.team1DefMidForValues, (std::array<int, 3>{0, 0, 0}));
    // With the fixture's style and formation these are 26.5 and 9.25, so the two settings were
    // worth +7 and -4.
    EXPECT_FLOAT_EQ(state.team1AttackProbability, 19.5f);
    EXPECT_FLOAT_EQ(state.team2AttackProbability, 13.25f);
}

TEST(TeamStrength, MotivationAndTiredness) {
    // Three rows fit (motivation - tired) / 10, such as 21 and 79 giving -5.8. At 20 and 80 that
    // would be -6, but a further 50 comes off, so these two rows pin the edge of the drop.
    struct Case {
        float motivation, tired, change;
    } const cases[] = {
        {50.01f, 50.01f, 0.0f}, {20.0f, 80.0f, -56.0f}, {100.0f, 0.0f, 10.0f}, {21.0f, 79.0f, -5.8f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(TeamStrength::MotivationModifier(c.motivation, c.tired), c.change, 1e-3f)
            << c.motivation << " / " << c.tired;
    }
}

TEST(TeamStrength, ClampsAndEmptyEntries) {
    MatchState state;
    state.team1GoalProbability = 0.98f;
    TeamStrength::AddTeamGoalProbability(state, true, 0.1f);
    EXPECT_FLOAT_EQ(state.team1GoalProbability, 1.0f);
    // The floor for an attack weight is 1, not 0.
    TeamStrength::AddTeamAttackProbability(state, false, -20);
    EXPECT_FLOAT_EQ(state.team2AttackProbability, 1.0f);
    // Negative weights append nothing, and a full list has no quiet entries.
    state.team1AttackProbability = 60.0f;
    state.team2AttackProbability = -3.0f;
    state.team1FoulProbability = 50.0f;
    state.team2FoulProbability = 0.0f;
    TeamStrength::SetMainProsLate(state);
    EXPECT_EQ(state.Counts(), (std::array<int, 5>{0, 60, 0, 50, 0}));
}

}  // namespace game::test
