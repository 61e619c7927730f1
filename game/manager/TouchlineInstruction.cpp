#include "game/manager/TouchlineInstruction.h"

#include <algorithm>

namespace game {

namespace {

// Event codes of the list: 1 and 2 attacks of team 1 and 2, 3 and 4 their fouls.
int AttackCode(bool team1) {
    return team1 ? 1 : 2;
}
int FoulCode(bool team1) {
    return team1 ? 3 : 4;
}

void AddGoal(float& chance, float change) {
    chance = TouchlineInstruction::GoalClamp(chance + change);
}

}  // namespace

void TouchlineInstruction::Apply(int butN, TouchlineNumbers& n) {
    const bool own1 = n.isPlayerT1;
    const int ownGoals = own1 ? n.team1Score : n.team2Score;
    const int otherGoals = own1 ? n.team2Score : n.team1Score;
    std::vector<int>& list = n.mainProbabilies;
    switch (butN) {
        case 0:  // keep going: more of what works when ahead, less when it does not
            if (ownGoals > otherGoals)
                AddEntries(list, AttackCode(own1), 5);
            else if (ownGoals < otherGoals)
                RemoveEntries(list, AttackCode(own1), 10);
            break;
        case 1:  // push up when behind, hold back when ahead
            if (ownGoals < otherGoals)
                AddEntries(list, AttackCode(own1), 5);
            else if (ownGoals > otherGoals)
                RemoveEntries(list, AttackCode(own1), 10);
            break;
        case 2:  // sit deep: the opponent scores less but has the ball more
            AddGoal(own1 ? n.team2GoalProbability : n.team1GoalProbability, -0.2f);
            RemoveEntries(list, AttackCode(own1), 10);
            AddEntries(list, AttackCode(!own1), 5);
            break;
        case 3:  // open game: more goals at both ends, more of them ours
            AddGoal(n.team1GoalProbability, 0.15f);
            AddGoal(n.team2GoalProbability, 0.15f);
            AddEntries(list, AttackCode(own1), 10);
            AddEntries(list, AttackCode(!own1), 5);
            break;
        case 4:  // get stuck in: fouls on both sides, more of them ours
            AddEntries(list, FoulCode(own1), 10);
            AddEntries(list, FoulCode(!own1), 5);
            break;
        case 5:  // slow it down: fewer events and fewer goals for everyone
            AddGoal(n.team1GoalProbability, -0.15f);
            AddGoal(n.team2GoalProbability, -0.15f);
            n.positionPossibility -= 0.25f;
            RemoveEntries(list, 1, 10);
            RemoveEntries(list, 2, 10);
            break;
        default:
            break;
    }
}

void TouchlineInstruction::AddEntries(std::vector<int>& list, int code, int n) {
    if (n > 0) list.insert(list.end(), static_cast<size_t>(n), code);
}

void TouchlineInstruction::RemoveEntries(std::vector<int>& list, int code, int n) {
    for (int i = 0; i < n; ++i) {
        const auto first = std::find(list.begin(), list.end(), code);
        if (first == list.end()) return;
        list.erase(first);
    }
}

float TouchlineInstruction::GoalClamp(float chance) {
    return std::clamp(chance, kGoalMin, kGoalMax);
}

}  // namespace game
