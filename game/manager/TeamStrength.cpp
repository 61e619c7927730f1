/*
 * Turns two line-ups into the weights a simulated match draws its events from.
 * CalculateTeamPowersAndProbabilities writes attack, goal and foul values into the shared
 * MatchState in a fixed order: power, playing style, formation, fouls, early-round help.
 * SetMainProsLate then expands the attack and foul weights into the event list. The later Add
 * methods change only the weights, so an attack change reaches the draw when SetMainProsLate runs
 * again.
 */
#include "game/manager/TeamStrength.h"

#include <algorithm>
#include <cmath>

#include "game/manager/MatchSide.h"

namespace game {

namespace {

// Rounds up so that a small positive weight still gets one entry: 0.2 gives 1 and 12.1 gives 13.
// Zero and negative weights give none.
int Entries(float weight) {
    return weight > 0.0f ? static_cast<int>(std::ceil(weight)) : 0;
}

}  // namespace

float TeamStrength::GoalClamp(float value) {
    return std::clamp(value, kMinGoal, kMaxGoal);
}

float TeamStrength::AttackClamp(float value) {
    return std::clamp(value, kMinAttack, kMaxAttack);
}

int TeamStrength::CalculateTeamPower(MatchSide& side) {
    int power = 0;
    // The keeper counts whenever there is one; the card and injury checks below apply to the
    // starters only.
    if (const Footballer* keeper = side.Shooter(MatchSide::kKeeperNum)) power += keeper->overall;
    for (int slot = 0; slot < MatchSide::kStarters; ++slot) {
        const Footballer* f = side.Shooter(slot);
        if (f && !f->isRedCard && !f->isInjury) power += f->overall;
    }
    return power;
}

std::array<int, 3> TeamStrength::SetLineupProbabilities(int lineupN) {
    static constexpr std::array<std::array<int, 3>, 8> kWeights{{{18, 20, 11},
                                                                 {16, 16, 15},
                                                                 {15, 12, 19},
                                                                 {14, 17, 20},
                                                                 {17, 19, 16},
                                                                 {14, 20, 10},
                                                                 {21, 16, 10},
                                                                 {18, 15, 13}}};
    // Formation numbers start at 1 and the table at 0, so this check also guards the index below.
    if (lineupN < 1 || lineupN > 8) return {0, 0, 0};
    return kWeights[static_cast<size_t>(lineupN - 1)];
}

void TeamStrength::SetPlayingStyleProbabilities(MatchState& s, bool isTeam1, int playingstyleN) {
    // References into the state, so one switch serves both sides and each change is stored at
    // once.
    float& ownAttack = isTeam1 ? s.team1AttackProbability : s.team2AttackProbability;
    float& otherAttack = isTeam1 ? s.team2AttackProbability : s.team1AttackProbability;
    float& ownGoal = s.GoalProbability(isTeam1);
    float& otherGoal = s.GoalProbability(!isTeam1);
    // Each step is clamped on its own, so part of a change can be lost at a limit: an attack of 46
    // raised by 8 stops at 50. A weight that a style does not touch is not clamped here.
    auto attack = [](float& a, float by) { a = AttackClamp(a + by); };
    auto goal = [](float& g, float by) { g = GoalClamp(g + by); };
    switch (playingstyleN) {
        case 1:
            attack(otherAttack, -5.0f);
            break;
        case 2:
            attack(otherAttack, 3.0f);
            attack(ownAttack, -5.0f);
            goal(ownGoal, 0.15f);
            break;
        case 3:
            attack(ownAttack, 8.0f);
            goal(ownGoal, 0.15f);
            goal(otherGoal, 0.15f);
            break;
        case 4:
            attack(ownAttack, -8.0f);
            goal(ownGoal, -0.15f);
            attack(otherAttack, -5.0f);
            goal(otherGoal, -0.15f);
            break;
        case 5:
            attack(ownAttack, -8.0f);
            break;
        default:
            break;
    }
}

void TeamStrength::CalculateTeamPowersAndProbabilities(MatchState& s, MatchSide& side1, MatchSide& side2,
                                                       int currentRound) {
    s.team1Power = CalculateTeamPower(side1);
    s.team2Power = CalculateTeamPower(side2);
    // Power counts for a fiftieth, cut to a whole number: 870 gives 17.4 and adds 17.
    float a1 = s.team1GainedAttack + std::trunc(static_cast<float>(s.team1Power) * 0.02f);
    float a2 = s.team2GainedAttack + std::trunc(static_cast<float>(s.team2Power) * 0.02f);
    // The stronger side's lead is stretched; the second line uses the new a1 on purpose.
    if (s.team1Power > s.team2Power) {
        // With 17 against 15, a1 becomes 17 + 2 * 1.5 = 20, and a2 then becomes 15 - 5 * 1.5 =
        // 7.5.
        a1 = a1 + (a1 - a2) * 1.5f;
        a2 = a2 - (a1 - a2) * 1.5f;
    } else if (s.team1Power < s.team2Power) {
        // Here too a1 changes first, so the result is no mirror image of the branch above: 15
        // against 17 gives 12 and 24.5.
        a1 = a1 - (a2 - a1) * 1.5f;
        a2 = a2 + (a2 - a1) * 1.5f;
    }
    s.team1AttackProbability = a1;
    s.team2AttackProbability = a2;
    // Taken from the attack weights before style and midfield change them, so those later attack
    // changes do not feed into the goal chance. An attack of 20 gives 0.2.
    s.team1GoalProbability = GoalClamp(a1 * 0.01f);
    s.team2GoalProbability = GoalClamp(a2 * 0.01f);
    // Each style can touch both sides' weights, and with the clamps in between the order of these
    // two calls can matter.
    SetPlayingStyleProbabilities(s, true, side1.Squad().playingStyle);
    SetPlayingStyleProbabilities(s, false, side2.Squad().playingStyle);
    s.team1DefMidForValues = SetLineupProbabilities(side1.Squad().formationSortNum);
    s.team2DefMidForValues = SetLineupProbabilities(side2.Squad().formationSortNum);

    const int mid1 = s.team1DefMidForValues[1], mid2 = s.team2DefMidForValues[1];
    // The stronger midfield gains the gap and the other loses it. Formation 1 against 3 compares
    // 20 with 12 and moves both attack weights by 8, without a clamp.
    const auto midGap = static_cast<float>(std::abs(mid1 - mid2));
    if (mid1 > mid2) {
        s.team1AttackProbability += midGap;
        s.team2AttackProbability -= midGap;
    } else if (mid1 < mid2) {
        s.team1AttackProbability -= midGap;
        s.team2AttackProbability += midGap;
    }
    // Only team 1's defence meets team 2's attack.
    const int def1 = s.team1DefMidForValues[0], att2 = s.team2DefMidForValues[2];
    // Formation 1 against 3 compares a defence of 18 with an attack of 19, so d is 0.03 and goes
    // in team 2's favour.
    s.tempFloatForLineupCompare = static_cast<float>(std::abs(def1 - att2)) * 0.03f;
    const float d = s.tempFloatForLineupCompare;
    if (def1 > att2) {
        s.team1GoalProbability = GoalClamp(s.team1GoalProbability + d);
        s.team2GoalProbability = GoalClamp(s.team2GoalProbability - d);
    } else if (def1 < att2) {
        s.team1GoalProbability = GoalClamp(s.team1GoalProbability - d);
        s.team2GoalProbability = GoalClamp(s.team2GoalProbability + d);
    }

    // Team 1 always takes the larger foul weight.
    a1 = s.team1AttackProbability;
    // Read again because style and midfield have changed the weights since a1 and a2 were first
    // set.
    a2 = s.team2AttackProbability;
    s.team1FoulProbability = 0.0f;
    s.team2FoulProbability = 0.0f;
    // Attack weights of 30 and 20 give h = 5 and foul weights of 35 and 25. Equal weights leave
    // both at 0 before the gained fouls are added.
    if (a1 != a2) {
        const float high = std::max(a1, a2);
        const float h = std::abs(a1 - a2) / 2.0f;
        s.team1FoulProbability = std::trunc(high + h);
        s.team2FoulProbability = std::trunc(high - h);
    }
    s.team1FoulProbability += s.team1GainedFoul;
    s.team2FoulProbability += s.team2GainedFoul;

    // Helps the player's side in the early rounds: more attack and goal chance for it, less for
    // the opponent, and more fouls by the opponent. It comes after the foul step, so the shifted
    // attack weights do not change the foul weights.
    if (currentRound <= kLastHelpedRound) {
        if (s.isPlayerT1) {
            s.team2FoulProbability += 10.0f;
            s.team1AttackProbability += 15.0f;
            s.team2AttackProbability -= 5.0f;
            s.team1GoalProbability = GoalClamp(s.team1GoalProbability + 0.2f);
            s.team2GoalProbability = GoalClamp(s.team2GoalProbability - 0.2f);
        } else {
            s.team1FoulProbability += 10.0f;
            s.team1AttackProbability -= 5.0f;
            s.team2AttackProbability += 15.0f;
            s.team2GoalProbability = GoalClamp(s.team2GoalProbability + 0.2f);
            s.team1GoalProbability = GoalClamp(s.team1GoalProbability - 0.2f);
        }
    }
}

void TeamStrength::SetMainProsLate(MatchState& s) {
    // AddEntries would otherwise add to the list of the previous call.
    s.mainProbabilies.clear();
    const float a1 = s.team1AttackProbability, a2 = s.team2AttackProbability;
    const float f1 = s.team1FoulProbability, f2 = s.team2FoulProbability;
    s.AddEntries(kTeam1Attack, Entries(a1));
    s.AddEntries(kTeam2Attack, Entries(a2));
    s.AddEntries(kTeam1Foul, Entries(f1));
    s.AddEntries(kTeam2Foul, Entries(f2));
    // Fills the list up to about 100 entries. Weights of 20.5, 10.5, 15 and 10 give 21, 11, 15 and
    // 10 entries plus 44 empty ones, 101 in all. When the weights reach 100 or more, no empty
    // entry is added.
    s.AddEntries(kNothing, Entries(100.0f - (a1 + a2 + f1 + f2)));
}

float TeamStrength::MotivationModifier(float motivation, float tired) {
    // Motivation and tiredness pull in opposite directions around 50.01, a tenth of a point per
    // point.
    float change = (motivation - 50.01f) * 0.1f - (tired - 50.01f) * 0.1f;
    // The two penalties add up. Motivation 20 with tiredness 80 gives about -6 and then -56, while
    // exactly 21 and 79 escape both.
    if (motivation < 21.0f) change -= 25.0f;
    if (tired > 79.0f) change -= 25.0f;
    return change;
}

void TeamStrength::AddTeamGoalProbability(MatchState& s, bool isTeam1, float addVal) {
    float& goal = s.GoalProbability(isTeam1);
    // goal refers to the state's own value, so the assignment is the update.
    goal = GoalClamp(goal + addVal);
}

void TeamStrength::AddTeamAttackProbability(MatchState& s, bool isTeam1, int addVal) {
    float& attack = isTeam1 ? s.team1AttackProbability : s.team2AttackProbability;
    attack = AttackClamp(attack + static_cast<float>(addVal));
}

}  // namespace game
