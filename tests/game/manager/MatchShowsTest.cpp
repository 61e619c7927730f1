/*
 * Drives the shows that interrupt a match, for cards, goals, injuries and substitutions, against a
 * bare simulation with no scene. A show stops play, and events arriving meanwhile wait in a queue;
 * ending the show lets the next one in. The tests call `ShowX`, then `EndShow`, and read the
 * results from the match state, the two sides and the lines and calls kept by the hooks.
 * Simulation, shows and hooks share one state and one seeded generator, so what an earlier show
 * changed is still there for the next.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/manager/MatchShows.h"
#include "game/manager/MatchSimulation.h"
#include "tests/game/manager/PlainSides.h"
#include "tests/game/manager/RecordingHooks.h"

namespace game::test {

namespace {

struct Shows : ::testing::Test {
    Shows() {
        // The hooks are built before the match and the shows that refer to them, so the links back
        // can only be set here.
        hooks.match = &match;
        hooks.shows = &shows;
        match.state.isPlayerT1 = true;
        match.IsMatchPlaying(true);
    }
    // The show on screen ends, and the waiting events get their turn (next frame).
    void EndShow() {
        shows.EndEventShow();
        shows.ServeWaiting();
    }

    // Members are built in this order, and `match` and `shows` take references to the ones above
    // them, so the order must stay.
    PlainSide home{80, "Home"};
    PlainSide away{80, "Away"};
    RecordingHooks hooks;
    engine::RandomGenerator rng{3};
    MatchSimulation match{home, away, hooks, rng};
    MatchShows shows{match, hooks, rng};
};

}  // namespace

TEST_F(Shows, SecondYellowSendsOffByShirtNumber) {
    shows.ShowYellowCard(false, 4);
    EndShow();
    // The booked footballer moves to another slot; his booking goes with him.
    std::swap(away.players[4], away.players[7]);
    shows.ShowYellowCard(false, 7);
    const MatchStatistics& st = match.state.statistics;
    EXPECT_EQ(st.team2YellowCards, 2);
    EXPECT_EQ(st.team2RedCards, 1);
    EXPECT_TRUE(away.players[7].isRedCard);
    // Two bookings give 2 yellows and 1 red in the statistics, yet the separate count of direct
    // reds stays at 0.
    EXPECT_EQ(match.state.t2RedCount, 0) << "a second yellow is not a direct red";
    EXPECT_EQ(away.lostTaker, 7);
    ASSERT_GE(hooks.lines.size(), 3u);
    EXPECT_NE(hooks.lines[hooks.lines.size() - 2].find("YELLOW"), std::string::npos);
    EXPECT_NE(hooks.lines.back().find("RED"), std::string::npos);
    // A card for a footballer already sent off is dropped and the event ends.
    match.state.isMatchInPosition = true;
    EndShow();
    match.state.isMatchInPosition = true;
    // The card finds its footballer already off, so no show starts and the yellows stay at 2. The
    // position flag must still be cleared, since no show will end and do it.
    shows.ShowYellowCard(false, 7);
    EXPECT_FALSE(shows.isScoreboardShowing);
    EXPECT_FALSE(match.state.isMatchInPosition);
    EXPECT_EQ(st.team2YellowCards, 2);
}

// The goal waits behind the card and the injury behind the goal, and neither takes effect while
// waiting: the score is still 0 until the card's show ends. Each `EndShow` lets in one event,
// which makes 3 shows in the end.
TEST_F(Shows, AGoalDuringACardShowCountsWhenTheShowEnds) {
    shows.ShowYellowCard(true, 2);
    ASSERT_TRUE(shows.isScoreboardShowing);
    shows.ShowGoal(false, 9);
    shows.ShowInjury(true, 5);
    EXPECT_EQ(match.state.team2Score, 0);
    EXPECT_EQ(shows.Waiting(), 2u);
    EndShow();
    EXPECT_EQ(match.state.team2Score, 1);
    EXPECT_EQ(match.state.statistics.t2Score, 1);
    EXPECT_EQ(shows.Waiting(), 1u) << "the injury waits for the goal's show";
    EndShow();
    EXPECT_TRUE(home.players[5].isInjury);
    EXPECT_EQ(hooks.showsStarted, 3);
}

TEST_F(Shows, LosingAFootballerOpensTheTacticsOrTheOpponentsBench) {
    struct Ends : RecordingHooks {
        int tactics = 0;
        std::vector<int> subs;
        void OpenTactics() override { ++tactics; }
        void SubThisPlayer(int n) override { subs.push_back(n); }
    } ends;
    ends.match = &match;
    MatchShows s{match, ends, rng};
    struct Case {
        int kind;  // 0 yellow, 1 red, 2 injury
        bool playerSide;
        // Both counts are running totals. The player's red card and injury each open the tactics,
        // giving 2, and the opponent's cards add nothing; only his injury brings on a substitute.
        int tactics;
        size_t subs;
    } const cases[] = {{0, true, 0, 0},  {1, true, 1, 0},  {2, true, 2, 0},
                       {0, false, 2, 0}, {1, false, 2, 0}, {2, false, 2, 1}};
    // A new slot for each case, so no one is booked twice. The last case uses slot 5, the number
    // the substitution must name.
    int shooter = 0;
    for (const Case& c : cases) {
        const bool team1 = c.playerSide;
        if (c.kind == 0) s.ShowYellowCard(team1, shooter);
        if (c.kind == 1) s.ShowRedCard(team1, shooter);
        if (c.kind == 2) s.ShowInjury(team1, shooter);
        s.EndEventShow();
        EXPECT_EQ(ends.tactics, c.tactics) << "case " << shooter;
        EXPECT_EQ(ends.subs.size(), c.subs) << "case " << shooter;
        ++shooter;
    }
    EXPECT_EQ(ends.subs.back(), 5);
}

// `isPlayerUsing` picks the side and the argument the kind: true credits the free-kick taker, slot
// 8 at home, and false the penalty taker, slot 10 away.
TEST_F(Shows, SetPieceGoalsGoToTheTaker) {
    home.squad.freekickUserNum = 8;
    away.squad.penaltyUserNum = 10;  // the keeper takes them
    match.state.isPlayerUsing = true;
    shows.ShowGoalFromPlay(true);
    EndShow();
    match.state.isPlayerUsing = false;
    const float before = away.players[10].ratingValue;
    shows.ShowGoalFromPlay(false);
    EXPECT_EQ(match.state.team1Score, 1);
    EXPECT_EQ(match.state.team2Score, 1);
    EXPECT_EQ(hooks.lines.back(), "That was interesting. The goalkeeper scored. It is a goal.");
    EXPECT_FLOAT_EQ(away.players[10].ratingValue, before) << "team 2's keeper's goal changes no rating";
    EXPECT_GT(home.players[8].ratingValue, 6.0f);
    EXPECT_FLOAT_EQ(match.state.team1GainedAttack, 0.0f);
}

// With the tactic panel open a substitution leaves no show and no line. With it closed, play stops
// until `EndSubShow`, so the single line comes from the second call.
TEST_F(Shows, SubstitutionsOnThePanelShowNothing) {
    shows.tacticPanelActive = true;
    shows.ShowSub(true, "In", "Out");
    EXPECT_FALSE(shows.isScoreboardShowing);
    EXPECT_TRUE(hooks.lines.empty());
    shows.tacticPanelActive = false;
    shows.ShowSub(false, "In", "Out");
    EXPECT_TRUE(shows.isScoreboardShowing);
    EXPECT_FALSE(match.state.matchPlaying);
    shows.EndSubShow();
    EXPECT_TRUE(match.state.matchPlaying);
    EXPECT_EQ(hooks.lines.size(), 1u);
}

}  // namespace game::test
