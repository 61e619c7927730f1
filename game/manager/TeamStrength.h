#pragma once

#include <array>

#include "game/manager/MatchState.h"

namespace game {

class MatchSide;

// The numbers behind a simulated match: each side's strength, its attack and foul weights, its goal
// chance and the weighted event list each minute draws from.
class TeamStrength {
public:
    static constexpr float kMinGoal = 0.05f, kMaxGoal = 1.0f;
    static constexpr float kMinAttack = 1.0f, kMaxAttack = 50.0f;
    // Rounds up to the first group match-day get the early-round help.
    static constexpr int kLastHelpedRound = 5;

    static float GoalClamp(float value);
    static float AttackClamp(float value);

    // The keeper in goal plus every starter who is neither sent off nor injured.
    static int CalculateTeamPower(MatchSide& side);
    // Defence, midfield, attack of a formation (1 to 8); zeros for any other number.
    static std::array<int, 3> SetLineupProbabilities(int lineupN);
    // One playing style's row on the weights; styles out of 1 to 5 change nothing.
    static void SetPlayingStyleProbabilities(MatchState& state, bool isTeam1, int playingstyleN);
    // The full recomputation, up to (not including) the event list, which follows later.
    static void CalculateTeamPowersAndProbabilities(MatchState& state, MatchSide& side1, MatchSide& side2,
                                                    int currentRound);
    // Rebuilds the event list from the current attack and foul weights.
    static void SetMainProsLate(MatchState& state);
    // The player's side's gained attack at kick-off from the squad's motivation and tiredness.
    static float MotivationModifier(float motivation, float tired);
    static void AddTeamGoalProbability(MatchState& state, bool isTeam1, float addVal);
    static void AddTeamAttackProbability(MatchState& state, bool isTeam1, int addVal);
};

}  // namespace game
