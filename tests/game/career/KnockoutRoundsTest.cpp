/*
 * Checks the play-offs, rounds 0 to 4, and the bracket, rounds 8 to 11. A round draws the matches
 * without the player, writes the winners into the next list, and says whether the player skips,
 * has a match day or has no part in it. The player's team is written on as the winner before its
 * match is played. Each round reads what an earlier one wrote, so the rounds must run in order. In
 * the bracket lists entries 2k and 2k + 1 meet, and the winner becomes entry k of the next list.
 */
#include <gtest/gtest.h>

#include "game/career/KnockoutRounds.h"
#include "tests/game/career/TourFixture.h"

namespace game::test {
namespace {

using Kind = RoundOutcome::Kind;
using KnockoutRules = TourFixture;

TEST_F(KnockoutRules, AGroupTeamSkipsTheFivePlayoffRoundsAndTheSlotsFill) {
    const int player = 23;
    // Rounds 1 and 4 take the winners of rounds 0 and 3 as one of their sides, which is why all
    // five run in sequence on the same record.
    for (int round = 0; round <= 4; ++round) {
        const RoundOutcome out = KnockoutRounds::PlayoffRound(gs, round, player, matches, teams);
        EXPECT_EQ(out.kind, Kind::Skip) << "round " << round;
    }
    EXPECT_TRUE(gs.roundOneWinner == 1 || gs.roundOneWinner == 33);
    EXPECT_TRUE(gs.roundTwoWinner == 25 || gs.roundTwoWinner == 32);
    EXPECT_TRUE(gs.playoffWinners[0] == gs.roundOneWinner || gs.playoffWinners[0] == 20);
    EXPECT_TRUE(gs.playoffWinners[1] == 6 || gs.playoffWinners[1] == 19);
    EXPECT_TRUE(gs.playoffWinners[2] == gs.roundTwoWinner || gs.playoffWinners[2] == 36);
    EXPECT_EQ(gs.grp[3][1], gs.playoffWinners[0]);
    EXPECT_EQ(gs.grp[4][1], gs.playoffWinners[1]);
    EXPECT_EQ(gs.grp[1][3], gs.playoffWinners[2]);
    // The qualifier is its group's opponent where the slot was: D slot 0's first, B slot 1's second.
    EXPECT_EQ(teams[11]->groupOppos[0], gs.playoffWinners[0]);
    EXPECT_EQ(teams[31]->groupOppos[1], gs.playoffWinners[0]);
    EXPECT_EQ(teams[14]->groupOppos[1], gs.playoffWinners[2]);
    EXPECT_EQ(teams[10]->groupOppos[2], gs.playoffWinners[2]);
}

TEST_F(KnockoutRules, PlayoffMatchDaysByRoundAndSide) {
    // The panel names the same two teams in the same order whichever side the player is on: teams
    // 1 and 33 both see 1 v 33.
    struct Case {
        int player, round;
        int team1, team2;  // the match-day panel
    };
    gs.roundOneWinner = 33;
    gs.roundTwoWinner = 25;
    const Case cases[] = {
        {1, 0, 1, 33},  {33, 0, 1, 33},  {33, 1, 20, 33}, {20, 1, 20, 33}, {6, 2, 6, 19},
        {19, 2, 6, 19}, {32, 3, 25, 32}, {25, 4, 36, 25}, {36, 4, 36, 25},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, because a round writes winners and group slots into the
        // record it is given.
        GsWorld record = gs;
        const RoundOutcome out = KnockoutRounds::PlayoffRound(record, c.round, c.player, matches, teams);
        EXPECT_EQ(out.kind, Kind::MatchDay) << c.player << " at " << c.round;
        EXPECT_EQ(out.team1, c.team1) << c.player << " at " << c.round;
        EXPECT_EQ(out.team2, c.team2) << c.player << " at " << c.round;
    }
    // Team 20 waits out round 0 and then meets its winner; as the qualifier it takes D slot 1.
    EXPECT_EQ(KnockoutRounds::PlayoffRound(gs, 0, 20, matches, teams).kind, Kind::Skip);
    // Round 1 reads the winner that the call above has just drawn, which may differ from the 33
    // set at the start.
    const RoundOutcome second = KnockoutRounds::PlayoffRound(gs, 1, 20, matches, teams);
    EXPECT_EQ(second.team2, gs.roundOneWinner);
    EXPECT_EQ(gs.grp[3][1], 20);
    // Team 8 is in group D's slot 2, which meets slot 1 on the third day.
    EXPECT_EQ(teams[8]->groupOppos[2], 20);
}

TEST_F(KnockoutRules, TheLast16WithThePlayerInMatch5) {
    gs.groupWinners = {23, 10, 0, 20, 29, 5, 3, 13, 36, 9, 11, 24, 2, 6, 22, 27};
    const RoundOutcome out = KnockoutRounds::BracketRound(gs, 8, 24, matches);
    EXPECT_EQ(out.kind, Kind::MatchDay);
    // The player's team is named first, though team 11 stands before it in the list.
    EXPECT_EQ(out.team1, 24);
    EXPECT_EQ(out.team2, 11);
    // Team 24 is entry 11, and 11 / 2 gives match 5, against entry 10.
    EXPECT_EQ(gs.roundOneWhichMatch, 5);
    for (int k = 0; k < 8; ++k) {
        if (k == 5) {
            EXPECT_EQ(gs.quarterFinals[5], 24);
        } else {
            const int winner = gs.quarterFinals[k];
            EXPECT_TRUE(winner == gs.groupWinners[2 * k] || winner == gs.groupWinners[2 * k + 1]) << k;
        }
    }
    // The quarter-finals go on from that list.
    const RoundOutcome quarter = KnockoutRounds::BracketRound(gs, 9, 24, matches);
    // Entry 5 of the quarter-finals plays match 5 / 2 = 2, against entry 4.
    EXPECT_EQ(gs.roundTwoWhichMatch, 2);
    EXPECT_EQ(quarter.team2, gs.quarterFinals[4]);
    EXPECT_EQ(gs.semifinalTeams[2], 24);
}

TEST_F(KnockoutRules, TheSemiFinalAsTheFourthSemiFinalist) {
    gs.semifinalTeams = {23, 0, 29, 2};
    gs.finalTeams = {0, 0};
    const RoundOutcome out = KnockoutRounds::BracketRound(gs, 10, 2, matches);
    // Team 2 is entry 3, so it plays semi-final 1 against entry 2, team 29.
    EXPECT_EQ(gs.finalMatchNum, 1);
    EXPECT_EQ(gs.finalTeams[1], 2);
    EXPECT_TRUE(gs.finalTeams[0] == 23 || gs.finalTeams[0] == 0);
    EXPECT_EQ(out.team1, 2);
    EXPECT_EQ(out.team2, 29);

    const RoundOutcome final = KnockoutRounds::BracketRound(gs, 11, 2, matches);
    // Unlike the rounds before, the final names its teams in list order, so the player in place 1
    // comes second.
    EXPECT_EQ(final.team1, gs.finalTeams[0]);
    EXPECT_EQ(final.team2, 2);
}

TEST_F(KnockoutRules, APlayerOutOfTheBracketIsNotWrittenIntoIt) {
    gs.groupWinners = {23, 10, 0, 20, 29, 5, 3, 13, 36, 9, 11, 24, 2, 6, 22, 27};
    const RoundOutcome out = KnockoutRounds::BracketRound(gs, 8, 31, matches);
    // Team 31 is not among the sixteen, so there is no match to offer, and none of the eight
    // winners may be that team.
    EXPECT_EQ(out.kind, Kind::Nothing);
    for (int k = 0; k < 8; ++k) EXPECT_NE(gs.quarterFinals[k], 31);
}

TEST(KnockoutPartner, TheOtherEntryOfThePair) {
    const std::vector<std::int32_t> list{4, 9, 7, 0};
    EXPECT_EQ(KnockoutRounds::Partner(list, 4), 9);
    EXPECT_EQ(KnockoutRounds::Partner(list, 9), 4);
    EXPECT_EQ(KnockoutRounds::Partner(list, 0), 7);
    // Since 0 is a real team number, a team that is not in the list is answered with -1.
    EXPECT_EQ(KnockoutRounds::Partner(list, 5), -1);
}

}  // namespace
}  // namespace game::test
