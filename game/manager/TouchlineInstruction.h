#pragma once

#include <vector>

namespace game {

// The match numbers a touchline instruction may change, as views of the match's own fields.
struct TouchlineNumbers {
    std::vector<int>& mainProbabilies;
    float& team1GoalProbability;
    float& team2GoalProbability;
    float& positionPossibility;
    bool isPlayerT1 = true;
    int team1Score = 0;
    int team2Score = 0;
};

// What each of the six touchline buttons does to the event list and the goal chances. The changes
// last until the match next rebuilds the list and recomputes the chances.
class TouchlineInstruction {
public:
    static constexpr int kButtonCount = 6;
    static constexpr float kGoalMin = 0.05f;
    static constexpr float kGoalMax = 1.0f;

    // Button butN's effect; numbers outside 0..5 change nothing.
    static void Apply(int butN, TouchlineNumbers& numbers);

    // Appends n entries of code.
    static void AddEntries(std::vector<int>& list, int code, int n);
    // Removes up to n entries of code, each time the first one left.
    static void RemoveEntries(std::vector<int>& list, int code, int n);
    // A goal chance kept within 0.05 to 1.
    static float GoalClamp(float chance);
};

}  // namespace game
