/*
 * Runs the match simulation with two plain sides, hooks that record what they are told and a
 * random generator with a fixed seed. Some tests write values into the match state, call a single
 * step such as MinuteStep, TeamFoul or AttackOutcome, and read the state and the hooks back. The
 * others send frames through Tick until the clock or the end of the match stops them. The hooks
 * keep a pointer to the simulation they serve, so a test that builds its own simulation has to set
 * that pointer as well.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "game/manager/MatchSimulation.h"
#include "game/manager/TeamStrength.h"
#include "tests/game/manager/PlainSides.h"
#include "tests/game/manager/RecordingHooks.h"

namespace game::test {

namespace {

struct Simulated : ::testing::Test {
    Simulated() {
        // The two refer to each other: the hooks go into the simulation's constructor, so their
        // pointer back to it is filled in afterwards.
        hooks.match = &match;
        match.currentRound = 6;
        match.state.isPlayerT1 = true;
    }
    // Plays whole minutes of a running match, 1/60 s of scaled time a frame.
    void PlayUntil(float minute) {
        // The frame limit ends the loop when something holds the clock, so a stuck match fails its
        // checks instead of hanging the run.
        for (int frame = 0; match.state.timeCount <= minute && !match.state.matchFinished && frame < 100000;
             ++frame)
            match.Tick(1.0f / 60.0f, false);
    }
    // Counts a code in the list that TeamFoul leaves behind. The share of a code in that list is
    // its chance of being drawn.
    int Count(int code) const {
        return static_cast<int>(
            std::count(match.state.otherProbabilies.begin(), match.state.otherProbabilies.end(), code));
    }

    // Members are built in the order they are declared, and the simulation is built from these
    // four, so they have to stay above it.
    PlainSide home{80, "Home"};
    PlainSide away{80, "Away"};
    RecordingHooks hooks;
    engine::RandomGenerator rng{7};
    MatchSimulation match{home, away, hooks, rng};
};

}  // namespace

TEST_F(Simulated, PossessionFollowsTheStrengthGap) {
    struct Case {
        int power1, power2;
        // With 600 against 500, team 1 should get 10 parts of 15, about 4000 of the 6000 minutes.
        // Equal powers give 3000, and swapping the powers swaps the shares.
        double share;  // of team 1
    } const cases[] = {{600, 500, 10.0 / 15.0}, {500, 500, 0.5}, {500, 600, 5.0 / 15.0}};
    for (const Case& c : cases) {
        match.state.team1Power = c.power1;
        match.state.team2Power = c.power2;
        // The cases share one simulation, so the minutes counted for the case before have to go.
        match.state.team1HasBallMinutes = 0;
        constexpr int kMinutes = 6000;
        for (int i = 0; i < kMinutes; ++i) {
            match.state.positionPossibility = -10.0f;  // no events: every minute is a possession minute
            match.MinuteStep();
        }
        // A tolerance of 0.02 is 120 minutes, about three standard deviations for 6000 even draws:
        // wide enough for chance, too narrow for a wrong ratio.
        EXPECT_NEAR(match.state.team1HasBallMinutes / double(kMinutes), c.share, 0.02)
            << c.power1 << "-" << c.power2;
    }
}

TEST_F(Simulated, HalfTimeRunsInTheStepOfMinuteFortyFiveOnce) {
    match.InitMatchProbabilities(true, 50.01f, 50.01f);
    match.CalculateTeamPowersAndProbabilities();
    match.state.positionPossibility = -1000.0f;  // a quiet match
    match.IsMatchPlaying(true);
    // Plays half a minute past the break. The recorded time must still lie just above 45, which
    // shows that the break came with that minute's own step and not some frames later.
    PlayUntil(45.5f);
    EXPECT_EQ(hooks.halfTimes, 1);
    EXPECT_GT(hooks.halfTimeAt, 45.0f);
    EXPECT_LT(hooks.halfTimeAt, 45.1f);
    EXPECT_FLOAT_EQ(home.players[0].tiredValue, 1.25f);  // the starters recover at the break
    EXPECT_FLOAT_EQ(home.players[10].tiredValue, 1.0f);  // not the keeper
    // The match ends before the clock gets past 91, so matchFinished is what stops this loop. The
    // second half runs many more minute steps, and the break count must stay at 1 through them.
    PlayUntil(91.0f);
    EXPECT_EQ(hooks.halfTimes, 1);
    EXPECT_TRUE(match.state.matchFinished);
    EXPECT_EQ(match.matchResult, 0);
    EXPECT_EQ(home.minutes, 90);
}

TEST_F(Simulated, MinuteSeventyFiveHelpsTheSideBehind) {
    struct Case {
        int score1, score2;
        bool red1;
        // Team 1 behind by 0-1 gains 10, but nothing if it also has a red card. At 2-1 it is team
        // 2 that is behind and gains. At 1-1 nobody is behind, and the red card alone costs team 1
        // its 10.
        float gained1, gained2;
    } const cases[] = {{0, 1, true, 0.0f, 0.0f},
                       {0, 1, false, 10.0f, 0.0f},
                       {2, 1, false, 0.0f, 10.0f},
                       {1, 1, true, -10.0f, 0.0f}};
    for (const Case& c : cases) {
        // A new simulation for each case: the 75th minute's change is marked as done in
        // last15minuteAdds, and the gains must start from zero.
        MatchSimulation m{home, away, hooks, rng};
        hooks.match = &m;
        m.state.team1Score = c.score1;
        m.state.team2Score = c.score2;
        m.state.isTeam1HasRed = c.red1;
        // Marks the earlier one-time steps as done, so that a clock set straight to 75.01 leaves
        // just the late change to be seen.
        m.state.halfTimeBreak = m.state.firstRatings = true;
        m.state.positionPossibility = -1000.0f;
        m.state.timeCount = 75.01f;
        m.MinuteStep();
        EXPECT_TRUE(m.state.last15minuteAdds);
        EXPECT_FLOAT_EQ(m.state.team1GainedAttack, c.gained1) << c.score1 << "-" << c.score2;
        EXPECT_FLOAT_EQ(m.state.team2GainedAttack, c.gained2) << c.score1 << "-" << c.score2;
    }
    // The last m is gone by now, while the hooks live on in the fixture, so they must not keep
    // pointing at it.
    hooks.match = &match;
}

TEST_F(Simulated, TheFirstEventChanceIsAQuarterOfAPercent) {
    int events = 0;
    constexpr int kTries = 40000;
    // With a single entry in the list, an event can draw nothing but kNothing, so finding that
    // code means that an event came.
    match.state.mainProbabilies.assign(1, kNothing);
    for (int i = 0; i < kTries; ++i) {
        match.state.positionPossibility = 0.0f;
        // Wiped before each try, or the code drawn by an earlier event would be counted again.
        match.state.currentTempProbability = -1;
        match.MinuteStep();
        events += match.state.currentTempProbability == kNothing;
    }
    // A quarter of a percent of 40000 tries is about 100 events, with a spread of about 10. The
    // tolerance allows 40 either way.
    EXPECT_NEAR(events / double(kTries), 0.0025, 0.001);
}

TEST_F(Simulated, AnEmptyListAtADrawIsAQuietMinute) {
    // There is no code to draw and the score is 0-0. The call must come back with the flag down,
    // since a raised flag holds the clock.
    match.state.mainProbabilies.clear();
    match.MatchInPosition();
    EXPECT_FALSE(match.state.isMatchInPosition);
}

TEST_F(Simulated, FoulLimitsPerSide) {
    match.SetFoulPossibilities(0, 0, 0, 100);  // severe fouls only: many cards and set pieces
    // 400 severe fouls by team 1 are far more than the limits allow, so each limited count must
    // end exactly on its limit.
    for (int i = 0; i < 400; ++i) match.TeamFoul(true);
    EXPECT_EQ(hooks.reds, MatchSimulation::kMaxReds);
    EXPECT_EQ(match.state.t1RedCount, 3);
    EXPECT_EQ(hooks.injuries, MatchSimulation::kMaxInjuries);
    // The hooks note each set piece as a bool: true for a free kick, false for a penalty.
    const auto freekicks = std::count(hooks.setPieces.begin(), hooks.setPieces.end(), true);
    EXPECT_EQ(freekicks, MatchSimulation::kMaxFreekicks);
    EXPECT_EQ(static_cast<int>(hooks.setPieces.size()) - freekicks, MatchSimulation::kMaxPenalties);
    EXPECT_GT(hooks.yellows, 3);  // yellow cards have no limit
    EXPECT_EQ(match.state.t2RedCount, 0);
}

TEST_F(Simulated, LateFreeKickRule) {
    struct Case {
        int severity;
        float minute;
        bool playerFouled, hadFreekick;
        // The expected entries of each code after the foul. A light foul in minute 85 gives 100
        // ones in 200 entries, one half, and the next case gives 140 in 200, or 70 percent. The
        // other three cases each miss one condition (the minute, the side fouled, no free kick
        // used yet) and keep the plain 100 zeros.
        int ones, twos, zeros;
    } const cases[] = {
        {0, 85.0f, true, false, 100, 0, 100},  // light foul late: a free kick in half the cases
        {1, 85.0f, true, false, 140, 5, 55},  {0, 79.5f, true, false, 0, 0, 100},
        {0, 85.0f, false, false, 0, 0, 100},  {0, 85.0f, true, true, 0, 0, 100},
    };
    for (const Case& c : cases) {
        // One weight is 1 and the rest are 0, so the severity drawn is certain.
        match.SetFoulPossibilities(c.severity == 0 ? 1 : 0, c.severity == 1 ? 1 : 0, 0, 0);
        match.state.timeCount = c.minute;
        match.state.isPlayerUseFreekick = c.hadFreekick;
        match.TeamFoul(!c.playerFouled);  // the player is team 1: team 2 fouls him
        EXPECT_EQ(Count(1), c.ones) << c.severity << " at " << c.minute;
        EXPECT_EQ(Count(2), c.twos) << c.severity << " at " << c.minute;
        EXPECT_EQ(Count(0), c.zeros) << c.severity << " at " << c.minute;
    }
}

TEST_F(Simulated, AFreeKickHoldsTheClockEvenWhenItsCardWasDropped) {
    match.SetFoulPossibilities(0, 0, 0, 1);
    // Every red and injury of team 2 is dropped now, which lets the clock go.
    match.state.t2RedCount = MatchSimulation::kMaxReds;
    match.state.t2InjuryCount = MatchSimulation::kMaxInjuries;
    for (int i = 0; i < 300 && hooks.setPieces.empty(); ++i) {
        // Raised again before each foul, because a dropped card lowers it. After the foul that
        // brings a set piece it must still be up.
        match.state.isMatchInPosition = true;
        match.TeamFoul(false);
        if (!hooks.setPieces.empty()) {
            EXPECT_TRUE(match.state.isMatchInPosition);
        }
    }
    // Without this, a run that brought no set piece would pass without having checked the flag at
    // all.
    EXPECT_FALSE(hooks.setPieces.empty());
}

TEST_F(Simulated, GoalMomentum) {
    struct Case {
        // A goal that makes it 1-0 costs the scorers 2 and one that makes it 3-0 costs them 6,
        // which is 2 for each goal of the lead. An equaliser gives them 4 and takes 4 from the
        // other side.
        int own, other;  // the score once the goal is in
        float gainedOwn, gainedOther;
    } const cases[] = {{1, 0, -2.0f, 0.0f}, {1, 1, 4.0f, -4.0f}, {3, 0, -6.0f, 0.0f}};
    for (const Case& c : cases) {
        struct Scoring : RecordingHooks {
            int own = 0;
            // The score changes inside the hook, so the momentum has to be worked out after
            // ShowGoal returns. Worked out earlier, it would see 0 goals for team 1.
            void ShowGoal(bool, int) override { match->state.team1Score = own; }
        } scoring;
        MatchSimulation m{home, away, scoring, rng};
        scoring.match = &m;
        scoring.own = c.own;
        m.state.team2Score = c.other;
        m.AttackOutcome(true, true);
        EXPECT_FLOAT_EQ(m.state.team1GainedAttack, c.gainedOwn) << c.own << "-" << c.other;
        EXPECT_FLOAT_EQ(m.state.team2GainedAttack, c.gainedOther) << c.own << "-" << c.other;
    }
}

TEST_F(Simulated, LostStartersNeverScore) {
    struct Scorers : RecordingHooks {
        std::vector<int> who;
        void ShowGoal(bool, int shooterN) override { who.push_back(shooterN); }
    } scorers;
    MatchSimulation m{home, away, scorers, rng};
    scorers.match = &m;
    // Three ways to be lost, one each for slots 9, 8 and 7. They are set after m was built, so the
    // scorer has to be picked from the side as it stands at the goal.
    home.players[9].isRedCard = true;
    home.players[8].isInjury = true;
    home.missing[7] = true;
    for (int i = 0; i < 500; ++i) m.AttackOutcome(true, true);
    for (int shooter : scorers.who) EXPECT_TRUE(shooter < 7) << shooter;
    // Nobody left on the pitch but the keeper: he scores.
    for (int slot = 0; slot < 10; ++slot) home.players[static_cast<size_t>(slot)].isInjury = true;
    m.AttackOutcome(true, true);
    EXPECT_EQ(scorers.who.back(), MatchSide::kKeeperNum);
}

TEST_F(Simulated, TouchlineButtons) {
    struct Case {
        int button, score1, score2;
        // The entries left for codes 0 to 4, starting from 10, 20, 10, 10, 10. Button 0 adds 5
        // ones when team 1 leads, takes 10 away when it is behind and changes nothing when level.
        // Button 6 leaves the list as it was.
        std::array<int, 5> counts;
    } const cases[] = {
        {0, 1, 0, {10, 25, 10, 10, 10}}, {0, 0, 1, {10, 10, 10, 10, 10}}, {0, 1, 1, {10, 20, 10, 10, 10}},
        {1, 0, 1, {10, 25, 10, 10, 10}}, {2, 0, 0, {10, 10, 15, 10, 10}}, {3, 0, 0, {10, 30, 15, 10, 10}},
        {4, 0, 0, {10, 20, 10, 20, 15}}, {5, 0, 0, {10, 10, 0, 10, 10}},  {6, 0, 0, {10, 20, 10, 10, 10}},
    };
    for (const Case& c : cases) {
        match.state.mainProbabilies.clear();
        for (int code : {0, 1, 2, 3, 4}) match.state.AddEntries(code, code == 1 ? 20 : 10);
        match.state.team1Score = c.score1;
        match.state.team2Score = c.score2;
        match.ManagerModeButtonClicked(c.button);
        EXPECT_EQ(match.state.Counts(), c.counts) << "button " << c.button;
    }
}

TEST_F(Simulated, SeededMatchesStayInBounds) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        // Sides, hooks and generator are new for each seed, so a failing seed gives the same match
        // when it is run alone.
        PlainSide h{80, "Home"}, a{75, "Away"};
        RecordingHooks rec;
        engine::RandomGenerator r{seed};
        MatchSimulation m{h, a, rec, r};
        rec.match = &m;
        m.currentRound = 6;
        m.InitMatchProbabilities(seed % 2 == 0, 60.0f, 30.0f);
        m.CalculateTeamPowersAndProbabilities();
        m.IsMatchPlaying(true);
        for (int frame = 0; !m.state.matchFinished && frame < 200000; ++frame) {
            // Set pieces come back missed, the way the pitch would hand them back.
            if (!rec.setPieces.empty()) {
                rec.setPieces.clear();
                m.state.isMatchInPosition = false;
            }
            m.Tick(0.125f, false);
        }
        ASSERT_TRUE(m.state.matchFinished) << "seed " << seed;
        EXPECT_EQ(rec.finishes, 1);
        EXPECT_LE(m.state.t1RedCount, 3);
        EXPECT_GE(m.state.oppoChangeTimes.size(), 1u) << "a change drawn after minute 90 never comes";
        // The two goal chances move during a match, and whatever happened in it they must end
        // within the limits of TeamStrength.
        for (float g : {m.state.team1GoalProbability, m.state.team2GoalProbability}) {
            EXPECT_GE(g, TeamStrength::kMinGoal);
            EXPECT_LE(g, TeamStrength::kMaxGoal);
        }
    }
}

}  // namespace game::test
