/*
 * Plays regular time minute by minute from random draws. Tick moves the clock and flags a new
 * minute, and the following Tick runs MinuteStep, which may draw an attack or a foul from
 * state.mainProbabilies, where the number of entries of a code is its weight. Such an event holds
 * the clock through isMatchInPosition while the hooks display it, and an attack's effects come
 * later, through AttackOutcome. InitMatchProbabilities belongs before the first Tick.
 * CalculateTeamPowersAndProbabilities updates the numbers at once, but the list changes when
 * SetMainProsLate runs.
 */
#include "game/manager/MatchSimulation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Events.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/manager/MatchCommentary.h"
#include "game/manager/MatchHooks.h"
#include "game/manager/MatchSide.h"
#include "game/manager/TeamStrength.h"

namespace game {

namespace {

// What one foul may bring. The card is measured against 100 and the injury against 150, so an
// injury value of 3 means 2 percent; free kick and penalty are entry counts in a list that
// TeamFoul fills up to 100.
struct Severity {
    float card, injury, freekick, penalty;
};

// The severity is the position of an argument of SetFoulPossibilities. With the counts 80, 10, 8
// and 5, the last row, with its 50 penalty entries, comes up in 5 of 103 fouls.
Severity ChancesFor(int severity) {
    if (severity <= 0) return {10.0f, 3.0f, 0.0f, 0.0f};
    if (severity <= 2) return {25.0f, 4.0f, 40.0f, 5.0f};
    return {50.0f, 6.0f, 20.0f, 50.0f};
}

// Rounds up so that a small chance keeps one entry: 0.4 gives 1. Zero and below give 0, which also
// keeps a negative number out of the callers' cast to size_t.
int Entries(float chance) {
    return chance > 0.0f ? static_cast<int>(std::ceil(chance)) : 0;
}

// The value is built even when has is false, so callers must turn a null string into an empty one
// before passing it.
engine::EventJson NullOr(bool has, engine::EventJson value) {
    return has ? std::move(value) : engine::EventJson(nullptr);
}

}  // namespace

MatchSimulation::MatchSimulation(MatchSide& s1, MatchSide& s2, MatchHooks& h, engine::RandomGenerator& r)
    : side1(s1), side2(s2), hooks(h), rng(r) {}

// Truncates, so 44.9 is still minute 44.
int MatchSimulation::Minute() const {
    return static_cast<int>(state.timeCount);
}

const std::string& MatchSimulation::FlagName(bool isTeam1) {
    return Side(isTeam1).flagName;
}

// A footballer missing from the squad counts as unfit.
bool MatchSimulation::Fit(bool isTeam1, int shooterN) {
    const Footballer* f = Side(isTeam1).Shooter(shooterN);
    return f && !f->isInjury && !f->isRedCard;
}

void MatchSimulation::Talk(const std::string& line) {
    if (!line.empty()) hooks.NewTalk(line);
}

// Meant for one call per match: the motivation and the bonus for unequal teams are added to the
// state, not assigned, so a second call would count them twice.
void MatchSimulation::InitMatchProbabilities(bool isPT1, float motivation, float tired) {
    MatchState& s = state;
    s.isPlayerT1 = isPT1;
    s.GainedAttack(isPT1) += TeamStrength::MotivationModifier(motivation, tired);
    s.lastTimeCount = 1.0f;
    s.team1Power = TeamStrength::CalculateTeamPower(side1);
    s.team2Power = TeamStrength::CalculateTeamPower(side2);
    hooks.ShowPowers();
    Talk(MatchCommentary::Opening(rng));
    SetFoulPossibilities(80, 10, 8, 5);
    if (std::abs(s.team1Power - s.team2Power) > 80) s.positionPossibility += 0.5f;
    s.team1HasBall = rng.RangeInt(0, 2) == 0;
    s.oppoChangeTimes.clear();
    // The upper bound of RangeInt is exclusive. Two times in three the first change falls in
    // minutes 54 to 89, otherwise in 35 to 59.
    s.oppoChangeTimes.push_back(rng.RangeInt(0, 3) > 0 ? rng.RangeInt(54, 90) : rng.RangeInt(35, 60));
    s.oppoChangeTimes.push_back(rng.RangeInt(54, 90));
    s.oppoChangeTimes.push_back(rng.RangeInt(54, 90));
    s.oppoChangeTimes.push_back(rng.RangeInt(90, 105));
    s.oppoChangeTimes.push_back(rng.RangeInt(105, 120));
    // Tick looks at the front alone, so the times must ascend; the draws may come as 80, 60, 70.
    std::sort(s.oppoChangeTimes.begin(), s.oppoChangeTimes.end());
}

// Until SetMainProsLate has run, MatchInPosition goes on drawing from the old list, even though
// the probabilities logged here are already new.
void MatchSimulation::CalculateTeamPowersAndProbabilities() {
    MatchState& s = state;
    TeamStrength::CalculateTeamPowersAndProbabilities(s, side1, side2, currentRound);
    hooks.ShowPowers();
    engine::Events::Emit({{"event", "mm_numbers"},
                          {"minute", Minute()},
                          {"power1", s.team1Power},
                          {"power2", s.team2Power},
                          {"gained_attack1", s.team1GainedAttack},
                          {"gained_attack2", s.team2GainedAttack},
                          {"gained_foul1", s.team1GainedFoul},
                          {"gained_foul2", s.team2GainedFoul},
                          {"formation1", side1.Squad().formationSortNum},
                          {"formation2", side2.Squad().formationSortNum},
                          {"style1", side1.Squad().playingStyle},
                          {"style2", side2.Squad().playingStyle},
                          {"round", currentRound},
                          {"player_team1", s.isPlayerT1},
                          {"a1", s.team1AttackProbability},
                          {"a2", s.team2AttackProbability},
                          {"f1", s.team1FoulProbability},
                          {"f2", s.team2FoulProbability},
                          {"g1", s.team1GoalProbability},
                          {"g2", s.team2GoalProbability}});
    hooks.SetMainProsLater();
}

void MatchSimulation::SetMainProsLate() {
    TeamStrength::SetMainProsLate(state);
    EmitList("rebuild");
}

void MatchSimulation::EmitList(const char* why) const {
    const auto counts = state.Counts();
    engine::Events::Emit({{"event", "mm_list"},
                          {"minute", Minute()},
                          {"counts", {counts[0], counts[1], counts[2], counts[3], counts[4]}},
                          {"why", why}});
}

void MatchSimulation::IsMatchPlaying(bool isPlay) {
    state.matchPlaying = isPlay;
    for (MatchSide* side : {&side1, &side2}) {
        // The bound is inclusive because number 10 is the keeper; missing footballers are skipped.
        for (int n = 0; n <= MatchSide::kKeeperNum; ++n) {
            if (Footballer* f = side->Shooter(n)) f->isPlaying = isPlay;
        }
    }
    hooks.MatchPlayingChanged(isPlay);
}

void MatchSimulation::Tick(float scaledDelta, bool scoreboardShowing) {
    MatchState& s = state;
    if (s.matchFinished || !s.matchPlaying || scoreboardShowing) return;
    // A minute's work runs on the tick after the one that reached it, and before the clock moves,
    // so an event drawn here holds the clock within this same tick.
    if (s.isAnotherMinute) MinuteStep();
    if (!s.isMatchInPosition) s.timeCount += scaledDelta;
    // Tested again because a hook called during MinuteStep may have ended the match.
    if (s.matchFinished) return;
    // lastTimeCount is the next minute to announce: at 1, a clock of 1.02 shows "1" and moves it
    // to 2. A tick announces one minute at most, so a large scaledDelta is caught up over the
    // following ticks.
    if (s.timeCount > s.lastTimeCount) {
        hooks.ShowTime(std::to_string(static_cast<int>(s.lastTimeCount)), s.lastTimeCount);
        s.lastTimeCount += 1.0f;
        s.isAnotherMinute = true;
        // A time of 60 is served when lastTimeCount becomes 61, as minute 60 is shown. One time is
        // taken per minute, so two equal ones are served a minute apart.
        if (!s.oppoChangeTimes.empty() && s.lastTimeCount > static_cast<float>(s.oppoChangeTimes.front())) {
            s.oppoChangeTimes.erase(s.oppoChangeTimes.begin());
            hooks.OppoChangeSomePlayers();
        }
    }
}

void MatchSimulation::MinuteStep() {
    MatchState& s = state;
    s.isAnotherMinute = false;
    // The chance of an event builds up each minute, and the events take it down again.
    s.positionPossibility += s.tempoValue * 0.1f + 0.005f;
    // Both flags describe this minute alone and must be cleared before MatchInPosition, which sets
    // them for the steps below.
    s.isAttackTime = false;
    s.foulTime = false;
    // With evenly spread draws, a positionPossibility of 0.5 gives an event in about a quarter of
    // the minutes; at zero or below there is none.
    if (rng.RangeFloat(0.0f, 2.0f) < s.positionPossibility) MatchInPosition();
    side1.AddMinuteToShooters();
    side2.AddMinuteToShooters();
    hooks.ShowTired();
    // A foul minute still gets its possession step; an attack minute does not.
    if (!s.isAttackTime) PossessionMinute();
    // Each milestone from here on has its own flag, because the clock stays past its limit once it
    // is reached. They come after the minute's event, so a goal or card already applied is seen by
    // them.
    if (!s.firstRatings && s.timeCount > 13.0f) FirstRatings();
    if (!s.halfTimeBreak && s.timeCount > kHalfTime) HalfTimeStep();
    if (!s.last15minuteAdds && s.timeCount > kLastQuarter) LastFifteen();
    if (!s.ninetyMinOver && !s.matchFinished && s.timeCount > kFullTime) EndOfMatch();
}

void MatchSimulation::MatchInPosition() {
    MatchState& s = state;
    // Holds the clock in Tick. Each path out of an event has to clear this, or the minutes stop.
    s.isMatchInPosition = true;
    s.positionPossibility -= 0.05f;
    if (s.mainProbabilies.empty()) {
        // Only before the first rebuild or after a run of touchline removals: a quiet minute.
        engine::Log::Warning("manager mode: the event list is empty at minute ", Minute(),
                             "; nothing happens");
        s.isMatchInPosition = false;
        return;
    }
    // Entries are equally likely, so 30 entries of one code among 100 make it 30 percent.
    s.currentTempProbability =
        s.mainProbabilies[static_cast<size_t>(rng.RangeInt(0, static_cast<int>(s.mainProbabilies.size())))];
    switch (s.currentTempProbability) {
        case kTeam1Attack:
        case kTeam2Attack: {
            const bool team1 = s.currentTempProbability == kTeam1Attack;
            s.isAttackTime = true;
            TeamAttack(team1);
            // The raised chance counts from the next attack on.
            s.GoalProbability(team1) = TeamStrength::GoalClamp(s.GoalProbability(team1) + 0.1f);
            s.team1HasBall = team1;
            break;
        }
        case kTeam1Foul:
        case kTeam2Foul: {
            // Read before TeamFoul, which reuses currentTempProbability for its own set-piece
            // draw.
            const bool team1 = s.currentTempProbability == kTeam1Foul;
            s.foulTime = true;
            TeamFoul(team1);
            (team1 ? s.statistics.team1Fouls : s.statistics.team2Fouls) += 1;
            s.GainedFoul(team1) -= 2.0f;
            // One entry goes with each foul, so the same side's next foul is a little less likely.
            s.RemoveEntry(MatchState::FoulCode(team1));
            EmitList("foul");
            break;
        }
        // A code that is neither attack nor foul makes a quiet minute, and the clock is released
        // at once.
        default:
            s.isMatchInPosition = false;
            break;
    }
}

void MatchSimulation::PossessionMinute() {
    MatchState& s = state;
    // One step for each full 20 points between the powers, widening the range while the weaker
    // side keeps five values. At 700 against 600, d is 5 and r runs from 0 to 14, so the stronger
    // side has the ball in 10 cases of 15; equal powers give 5 of 10.
    const int d = std::abs(s.team1Power - s.team2Power) / 20;
    const int r = rng.RangeInt(0, d + 10);
    s.team1HasBall = s.team1Power > s.team2Power ? r > 4 : r < 5;
    const bool t1 = s.team1HasBall;
    if (t1) s.team1HasBallMinutes += 1;
    MatchStatistics& st = s.statistics;
    // A corner comes in 1 minute of 7. The offside is drawn when there was no corner, which makes
    // it 1 in 14 overall.
    if (rng.RangeInt(0, 7) == 0) {
        (t1 ? st.team1Corners : st.team2Corners) += 1;
    } else if (rng.RangeInt(0, 12) == 0) {
        (t1 ? st.team1Offsides : st.team2Offsides) += 1;
        hooks.PlayThisSound(2);
    }
    const int first = rng.RangeInt(0, 10);
    ChangeRatings(t1, first, rng.RangeFloat(-0.25f, 0.5f));
    const int second = rng.RangeInt(3, 8);
    ChangeRatings(t1, second, rng.RangeFloat(0.0f, 0.25f));
    hooks.ShowInSofaArea(t1, s.timeCount, rng.RangeFloat(1.0f, 3.0f));
    // A foul has its own commentary, so the possession line is skipped and its counter stands
    // still.
    if (s.foulTime) return;
    if (rng.RangeInt(0, 2) >= 1) {
        s.ballTalkCounter += 1;
        // About half of the minutes are counted. From the sixth counted one on, a line comes with
        // a chance of 1 in 6, which keeps possession talk well apart.
        if (s.ballTalkCounter > 5 && rng.RangeInt(0, 6) >= 5) {
            s.ballTalkCounter = 0;
            Talk(MatchCommentary::Possession(rng, FlagName(t1)));
        }
    }
}

void MatchSimulation::FirstRatings() {
    MatchState& s = state;
    s.firstRatings = true;
    if (s.team1Score == s.team2Score) {
        for (int n = 0; n <= MatchSide::kKeeperNum; ++n) {
            ChangeRatings(true, n, rng.RangeFloat(-1.0f, 2.0f));
            ChangeRatings(false, n, rng.RangeFloat(-1.0f, 2.0f));
        }
        return;
    }
    // With one side ahead, the leaders alone are rated; the trailing side's ratings stay
    // untouched.
    const bool leader = s.team1Score > s.team2Score;
    for (int n = 0; n <= MatchSide::kKeeperNum; ++n) {
        float change = 0.0f;
        // Of the leaders, a quarter get -1 to 1, another quarter (3/4 times 1/3) get 0 to 4, and
        // the remaining half 0 to 2.
        if (rng.RangeInt(0, 4) == 0) {
            change = rng.RangeFloat(-1.0f, 1.0f);
        } else {
            const float m = rng.RangeInt(0, 3) == 0 ? 4.0f : 2.0f;
            change = rng.RangeFloat(0.0f, m);
        }
        ChangeRatings(leader, n, change);
    }
}

void MatchSimulation::HalfTimeStep() {
    state.halfTimeBreak = true;
    // Applied before the recomputation below, so that it works on the new tiredValue.
    HalfTimeAddTired(0.25f);
    Talk(MatchCommentary::HalfTime(rng));
    engine::Events::Emit({{"event", "mm_phase"}, {"phase", "halftime"}, {"minute", Minute()}});
    CalculateTeamPowersAndProbabilities();
    hooks.HalfTime();
}

void MatchSimulation::LastFifteen() {
    MatchState& s = state;
    HalfTimeAddTired(0.05f);
    s.last15minuteAdds = true;
    // The adjustments add up: a side that has had a red card and is behind gets -10 and +10, so
    // its gained attack does not change. A level score gives neither side the bonus.
    if (s.isTeam1HasRed) s.team1GainedAttack -= 10.0f;
    if (s.isTeam2HasRed) s.team2GainedAttack -= 10.0f;
    if (s.team1Score < s.team2Score) s.team1GainedAttack += 10.0f;
    if (s.team2Score < s.team1Score) s.team2GainedAttack += 10.0f;
    s.positionPossibility += 0.2f;
    engine::Events::Emit({{"event", "mm_phase"}, {"phase", "minute75"}, {"minute", Minute()}});
    CalculateTeamPowersAndProbabilities();
}

void MatchSimulation::EndOfMatch() {
    MatchState& s = state;
    s.ninetyMinOver = true;
    if (s.team1Score != s.team2Score) {
        const bool team1Won = s.team1Score > s.team2Score;
        Talk(MatchCommentary::Winner(rng, FlagName(team1Won)));
        hooks.ShowTime("90", kFullTime);
        IsMatchPlaying(false);
        // 1 when the player's side won, 2 when it lost; the draw below is 0. It must be set before
        // FinishMatch, whose listener reads it.
        matchResult = team1Won == s.isPlayerT1 ? 1 : 2;
        hooks.FinishMatch();
        return;
    }
    matchResult = 0;
    // On a draw the hook runs before the pause, so a playing state set inside FinishMatch is
    // overwritten by the IsMatchPlaying(false) at the end.
    hooks.FinishMatch();
    hooks.ShowTime("90", kFullTime);
    Talk(MatchCommentary::Draw(rng));
    IsMatchPlaying(false);
}

// Decides the attack but applies no goal: the result goes to the attack display, and the clock
// stays held meanwhile.
void MatchSimulation::TeamAttack(bool isTeam1) {
    MatchState& s = state;
    if (s.foulTime) {
        s.isMatchInPosition = false;
        return;
    }
    s.positionPossibility -= 0.1f;
    s.otherProbabilies.clear();
    const float v = rng.RangeFloat(0.0f, 3.0f);
    s.tempFloatForTeamAttack = v;
    (isTeam1 ? s.statistics.team1Att : s.statistics.team2Att) += 1;
    const float p = s.GoalProbability(isTeam1);
    // v runs from 0 to 3, so a goal probability of 0.6 scores about one time in five.
    const bool scores = v < p;
    engine::Events::Emit({{"event", "mm_attack"},
                          {"minute", Minute()},
                          {"team", isTeam1 ? 1 : 2},
                          {"v", v},
                          {"p", p},
                          {"goal", scores}});
    hooks.StartAttackShow(isTeam1, scores ? 2 : 1, scores);
}

// Takes the result already decided by TeamAttack; whether it is a goal is not drawn again.
void MatchSimulation::AttackOutcome(bool isTeam1, bool isGoal) {
    if (isGoal) {
        GoalOutcome(isTeam1);
    } else {
        MissOutcome(isTeam1);
    }
}

void MatchSimulation::GoalOutcome(bool isTeam1) {
    MatchState& s = state;
    // Up to two rewards for the scoring side in slots 4 to 9, then up to two penalties for the
    // conceding side in slots 0 to 5. The same footballer may be picked twice.
    for (int n = rng.RangeInt(0, 3); n > 0; --n) {
        const int who = rng.RangeInt(4, 10);
        ChangeRatings(isTeam1, who, rng.RangeFloat(0.0f, 0.75f));
    }
    for (int n = rng.RangeInt(0, 3); n > 0; --n) {
        const int who = rng.RangeInt(0, 6);
        ChangeRatings(!isTeam1, who, rng.RangeFloat(-0.75f, 0.0f));
    }
    // Forwards are likelier scorers: slots 6 to 8 twice, slot 9 three times.
    s.pickFootballerList.clear();
    for (int slot = 0; slot < MatchSide::kStarters; ++slot) {
        if (!Fit(isTeam1, slot)) continue;
        // With ten fit starters the list has 6 + 6 + 3 = 15 entries, so slot 9 scores one goal in
        // five.
        const int weight = slot == 9 ? 3 : (slot >= 6 ? 2 : 1);
        s.pickFootballerList.insert(s.pickFootballerList.end(), static_cast<size_t>(weight), slot);
    }
    if (s.pickFootballerList.empty()) {
        // Every starter is off or hurt: the keeper is the only one left to put it in.
        s.tempIntForRandomPickRatings = MatchSide::kKeeperNum;
    } else {
        s.tempIntForRandomPickRatings = s.pickFootballerList[static_cast<size_t>(
            rng.RangeInt(0, static_cast<int>(s.pickFootballerList.size())))];
    }
    hooks.ShowGoal(isTeam1, s.tempIntForRandomPickRatings);
    // A goal shown later (another show was on screen) is not in the score yet.
    const int own = s.Score(isTeam1), other = s.Score(!isTeam1);
    // The more goals a side has, the more each further one costs it. The test below finds a side
    // that was behind: an equaliser to 1-1 gives -2 + 6 = +4 and takes 4 from the opponent, while
    // going from 1-1 to 2-1 gives just -4.
    s.GainedAttack(isTeam1) -= 2.0f * static_cast<float>(own);
    if (own - 1 < other) {
        s.GainedAttack(isTeam1) += 6.0f;
        s.GainedAttack(!isTeam1) -= 4.0f;
    }
    hooks.ShowInSofaArea(s.team1HasBall, s.timeCount, rng.RangeFloat(8.0f, 10.0f));
    // Taken off on top of what the goal's show deducts: a score of 2-1 lowers it by 0.3.
    s.positionPossibility += static_cast<float>(s.team1Score + s.team2Score) * -0.1f;
}

void MatchSimulation::MissOutcome(bool isTeam1) {
    MatchState& s = state;
    MatchStatistics& st = s.statistics;
    hooks.PlayThisSound(1);
    // This one draw also picks the kind of miss: above 7 is a shot on target, about a quarter of
    // the cases; under 4.1 is an offside, about 1 in 40; the rest are plain misses.
    const float m = rng.RangeFloat(4.0f, 8.0f);
    s.tempFloatForAttackValue = m;
    hooks.ShowInSofaArea(s.team1HasBall, s.timeCount, m);
    ChangeRatings(isTeam1, MatchSide::kKeeperNum, rng.RangeFloat(0.25f, 0.95f));
    for (int n = rng.RangeInt(0, 3); n > 0; --n) {
        const int who = rng.RangeInt(4, 10);
        ChangeRatings(isTeam1, who, rng.RangeFloat(-0.75f, 0.0f));
    }
    const std::string& a = FlagName(isTeam1);
    const std::string& d = FlagName(!isTeam1);
    if (m > 7.0f) {
        (isTeam1 ? st.team1OnTarget : st.team2OnTarget) += 1;
        // Half of the shots on target end here, without a corner or a line.
        if (rng.RangeInt(0, 2) == 0) return;
        (isTeam1 ? st.team1Corners : st.team2Corners) += 1;
        Talk(MatchCommentary::Corner(rng, a, d));
    } else if (m < 4.1f) {
        (isTeam1 ? st.team1Offsides : st.team2Offsides) += 1;
        hooks.PlayThisSound(2);
        Talk(MatchCommentary::Offside(rng, a, d));
    } else {
        Talk(MatchCommentary::Miss(rng, a, d, isTeam1));
    }
}

// Each argument is the number of entries for the severity of its position, counted from 0.
void MatchSimulation::SetFoulPossibilities(int n0, int n1, int n2, int n3) {
    std::vector<int>& list = state.foulPossibilitiesList;
    list.clear();
    for (int severity = 0; const int n : {n0, n1, n2, n3}) {
        if (n > 0) list.insert(list.end(), static_cast<size_t>(n), severity);
        // Advances even when a count was zero or negative and added nothing, so the later
        // arguments keep their severity.
        ++severity;
    }
}

// isTeam1 is the side that commits the foul; the other one suffers the injury and gets the set
// piece. Card, injury and set piece are drawn separately, so one foul can bring all three.
void MatchSimulation::TeamFoul(bool isTeam1) {
    MatchState& s = state;
    const bool fouled = !isTeam1;
    s.otherProbabilies.clear();
    s.tempFoulNum = s.foulPossibilitiesList.empty()
                        ? 0
                        : s.foulPossibilitiesList[static_cast<size_t>(
                              rng.RangeInt(0, static_cast<int>(s.foulPossibilitiesList.size())))];
    const Severity chances = ChancesFor(s.tempFoulNum);
    s.tempCardProbability = chances.card;
    s.tempInjuryProbability = chances.injury;
    s.tempFreekickProbability = chances.freekick;
    s.tempPenaltyProbability = chances.penalty;
    // Tells whether the player takes the kick; MatchShows::ShowGoalFromPlay works out the kicking
    // team from it.
    s.isPlayerUsing = IsPlayerSide(fouled);

    const char* card = nullptr;
    if (s.tempCardProbability > static_cast<float>(rng.RangeInt(0, 100))) {
        // One card in six is red. At severity 0, where 10 percent of fouls bring a card, that is
        // one foul in 60.
        const bool red = rng.RangeInt(0, 6) == 5;
        const int who = rng.RangeInt(0, 10);
        int& reds = isTeam1 ? s.t1RedCount : s.t2RedCount;
        // Past the limit the red card is dropped; it does not become a yellow.
        if (red && reds >= kMaxReds) {
            s.isMatchInPosition = false;
        } else if (red) {
            reds += 1;
            card = "red";
            hooks.ShowRedCard(isTeam1, who);
        } else {
            card = "yellow";
            hooks.ShowYellowCard(isTeam1, who);
        }
    }

    int injured = -1;
    if (s.tempInjuryProbability > static_cast<float>(rng.RangeInt(0, 150))) {
        s.pickFootballerList.clear();
        int& injuries = isTeam1 ? s.t1InjuryCount : s.t2InjuryCount;
        if (injuries >= kMaxInjuries) {
            s.isMatchInPosition = false;
        } else {
            injuries += 1;
            for (int slot = 0; slot < MatchSide::kStarters; ++slot) {
                const Footballer* f = Side(fouled).Shooter(slot);
                if (f && f->tiredValue < 0.2f) s.pickFootballerList.push_back(slot);
            }
            // Prefers starters with a tiredValue under 0.2; when there are none, one of the ten
            // slots is drawn.
            injured = s.pickFootballerList.empty() ? rng.RangeInt(0, 10)
                                                   : s.pickFootballerList[static_cast<size_t>(rng.RangeInt(
                                                         0, static_cast<int>(s.pickFootballerList.size())))];
            hooks.ShowInjury(fouled, injured);
        }
    }

    // A player who has had no free kick gets a good chance at one in the last ten minutes.
    const bool lateRule = !s.isPlayerUseFreekick && s.isPlayerUsing && s.timeCount > kLateFreekickMinute;
    // These 100 entries come on top of the usual 100. At severity 0 the free kick thus goes from
    // no chance to 100 of 200; at severity 3 it goes from 20 to 60 percent, and the penalty falls
    // from 50 to 25.
    if (lateRule) s.otherProbabilies.insert(s.otherProbabilies.end(), 100, 1);
    s.otherProbabilies.insert(s.otherProbabilies.end(),
                              static_cast<size_t>(Entries(s.tempFreekickProbability)), 1);
    s.otherProbabilies.insert(s.otherProbabilies.end(),
                              static_cast<size_t>(Entries(s.tempPenaltyProbability)), 2);
    // Fills the list with entries for no set piece. The rows of ChancesFor sum to 70 at most, so
    // at least 30 are added and the draw below has something to pick from.
    s.otherProbabilies.insert(
        s.otherProbabilies.end(),
        static_cast<size_t>(Entries(100.0f - (s.tempFreekickProbability + s.tempPenaltyProbability))), 0);
    s.currentTempProbability =
        s.otherProbabilies[static_cast<size_t>(rng.RangeInt(0, static_cast<int>(s.otherProbabilies.size())))];

    const char* setpiece = nullptr;
    const std::string& f = FlagName(fouled);
    if (s.currentTempProbability == 1) {
        int& freekicks = isTeam1 ? s.t1FreekickCount : s.t2FreekickCount;
        if (freekicks >= kMaxFreekicks) {
            s.isMatchInPosition = false;
        } else {
            // Counted under the side that gave the free kick away, as the penalties are, so each
            // limit applies to fouls by one team.
            freekicks += 1;
            setpiece = "freekick";
            Talk(MatchCommentary::FreekickAwarded(rng, f));
            hooks.ShowInSofaArea(!isTeam1, s.timeCount, rng.RangeFloat(4.0f, 6.0f));
            hooks.PlayThisSound(3);
            // A dropped card or injury of the same foul may have let the clock go; it waits for the kick.
            s.isMatchInPosition = true;
            hooks.SetPieceAwarded(true);
        }
    } else if (s.currentTempProbability == 2) {
        int& penalties = isTeam1 ? s.t1PenaltyCount : s.t2PenaltyCount;
        if (penalties >= kMaxPenalties) {
            s.isMatchInPosition = false;
        } else {
            penalties += 1;
            setpiece = "penalty";
            s.isPlayerUsing = IsPlayerSide(fouled);
            Talk(MatchCommentary::PenaltyAwarded(rng, f));
            hooks.ShowInSofaArea(!isTeam1, s.timeCount, 9.0f);
            hooks.PlayThisSound(4);
            s.isMatchInPosition = true;
            hooks.SetPieceAwarded(false);
        }
    } else {
        s.isMatchInPosition = false;
    }
    // Card and injury are logged as they were drawn here, whatever the hooks made of them.
    engine::Events::Emit({{"event", "mm_foul"},
                          {"minute", Minute()},
                          {"team", isTeam1 ? 1 : 2},
                          {"severity", s.tempFoulNum},
                          {"card", NullOr(card != nullptr, card ? card : "")},
                          {"injury", NullOr(injured >= 0, injured)},
                          {"setpiece", NullOr(setpiece != nullptr, setpiece ? setpiece : "")},
                          {"late_rule", lateRule}});
}

// The numerical side of a booking, which MatchShows calls before it looks for an earlier one. A
// second yellow therefore costs 5 and then 8 of gained foul, and 0.15 and then 0.4 of
// positionPossibility.
void MatchSimulation::ShowYellowCard(bool isTe1) {
    MatchState& s = state;
    s.GainedFoul(isTe1) -= 5.0f;
    (isTe1 ? s.statistics.team1YellowCards : s.statistics.team2YellowCards) += 1;
    s.positionPossibility -= 0.15f;
}

void MatchSimulation::ShowRedCard(bool isTe1) {
    MatchState& s = state;
    (isTe1 ? s.statistics.team1RedCards : s.statistics.team2RedCards) += 1;
    // Opens a gap of 20 between the two sides. The flag set below costs the reduced side another
    // 10 in LastFifteen.
    s.GainedAttack(!isTe1) += 10.0f;
    s.GainedAttack(isTe1) -= 10.0f;
    s.GainedFoul(isTe1) -= 8.0f;
    (isTe1 ? s.isTeam1HasRed : s.isTeam2HasRed) = true;
    TeamStrength::AddTeamGoalProbability(s, !isTe1, 0.25f);
    s.positionPossibility -= 0.4f;
}

void MatchSimulation::ChangeRatings(bool isT1s, int shooterN, float ratingAddValue) {
    // A missing footballer is skipped, so callers may pass a drawn number without checking it.
    if (Footballer* f = Side(isT1s).Shooter(shooterN)) f->AddRatings(ratingAddValue);
}

void MatchSimulation::HalfTimeAddTired(float addV) {
    for (MatchSide* side : {&side1, &side2}) {
        // Covers the ten starters; the keeper's tiredValue is left alone.
        for (int slot = 0; slot < MatchSide::kStarters; ++slot) {
            if (Footballer* f = side->Shooter(slot)) f->tiredValue += addV;
        }
    }
}

// A goal also counts as a shot on target; the attack itself was counted in TeamAttack.
void MatchSimulation::AddScore(bool isT1) {
    state.Score(isT1) += 1;
    (isT1 ? state.statistics.t1Score : state.statistics.t2Score) += 1;
    (isT1 ? state.statistics.team1OnTarget : state.statistics.team2OnTarget) += 1;
}

// Tactical buttons nudge the current event list and the goal chances from the player's point of
// view: own is his side, and lead is positive when he is ahead.
void MatchSimulation::ManagerModeButtonClicked(int butN) {
    MatchState& s = state;
    const bool own = s.isPlayerT1;
    const int ownAttack = MatchState::AttackCode(own), otherAttack = MatchState::AttackCode(!own);
    const int lead = s.Score(own) - s.Score(!own);
    auto remove = [&s](int code, int n) {
        // RemoveEntry returning false ends the loop, so asking for 10 when 3 are left removes
        // those 3.
        for (; n > 0 && s.RemoveEntry(code); --n) {
        }
    };
    switch (butN) {
        case 0:
            // Adds attacks when ahead and removes them when behind; the next button does the
            // reverse. At a level score both leave the list as it is, though it is still logged.
            if (lead > 0) s.AddEntries(ownAttack, 5);
            if (lead < 0) remove(ownAttack, 10);
            break;
        case 1:
            if (lead < 0) s.AddEntries(ownAttack, 5);
            if (lead > 0) remove(ownAttack, 10);
            break;
        case 2:
            // Lowers the opponent's goal chance, at the price of fewer own attacks and more of
            // his.
            TeamStrength::AddTeamGoalProbability(s, !own, -0.2f);
            remove(ownAttack, 10);
            s.AddEntries(otherAttack, 5);
            break;
        case 3:
            // Both sides become likelier to score, but the player gains twice as many attack
            // entries as the opponent.
            TeamStrength::AddTeamGoalProbability(s, true, 0.15f);
            TeamStrength::AddTeamGoalProbability(s, false, 0.15f);
            s.AddEntries(ownAttack, 10);
            s.AddEntries(otherAttack, 5);
            break;
        case 4:
            s.AddEntries(MatchState::FoulCode(own), 10);
            s.AddEntries(MatchState::FoulCode(!own), 5);
            break;
        case 5:
            TeamStrength::AddTeamGoalProbability(s, true, -0.15f);
            TeamStrength::AddTeamGoalProbability(s, false, -0.15f);
            // Fewer events altogether, besides fewer attacks and lower goal chances for both
            // sides.
            s.positionPossibility -= 0.25f;
            remove(kTeam1Attack, 10);
            remove(kTeam2Attack, 10);
            break;
        default:
            // An unknown button changes nothing, so nothing is logged.
            return;
    }
    EmitList("button");
}

}  // namespace game
