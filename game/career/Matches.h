#pragma once

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace game {

class TeamsScriptable;

// Decides every tournament match the player's team does not play: a weighted lottery for the
// winner and, for a group match, a score line from a fixed table, written into both group rows.
// Plain code: a test drives it with a seeded engine and a list of team records.
class Matches {
public:
    static constexpr int kScoreLines = 17;
    using ScoreTable = std::array<std::array<int, 2>, kScoreLines>;

    // The team records, by the numbers the draws are given.
    std::vector<std::shared_ptr<TeamsScriptable>> teamsList;
    float team1chances = 0.0f;
    float team2chances = 0.0f;
    std::vector<int> AiMatchChances;  // one 0 per unit of the first weight, then one 1 per unit of the second
    ScoreTable team1WinScores{};
    ScoreTable team2WinScores{};
    // The career round the draws belong to, and the cup when it is not the world's, for the events log.
    int round = 0;
    const char* cup = nullptr;

    Matches();
    explicit Matches(std::vector<std::shared_ptr<TeamsScriptable>> teams);

    // The two whole-number weights from each side's overall and experience, every adjustment
    // applied in order; a negative weight becomes 1, a weight of exactly 0 stays 0.
    static std::pair<int, int> Weights(int overall1, int exp1, int overall2, int exp2);

    // The winner of a knock-out match: teamNum1 or teamNum2.
    int AiMatch(int teamNum1, int teamNum2);
    // A group match: both team numbers, then their goals; both group rows are updated.
    std::array<int, 4> GroupMatch(int teamNum1, int teamNum2);

    // A group result into the two rows: played, won/drawn/lost, goals, difference and points.
    static void ApplyGroupResult(std::vector<int>& row1, std::vector<int>& row2, int goals1, int goals2);

private:
    // The lottery alone, without a line in the events log.
    int Draw(int teamNum1, int teamNum2);
    TeamsScriptable* Team(int teamNum) const;
    // One ai_match line in the events log; a group match adds its goals.
    void Report(int teamNum1, int teamNum2, int winner, const std::array<int, 4>* groupResult) const;
};

}  // namespace game
