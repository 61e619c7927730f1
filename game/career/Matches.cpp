/*
 * Resolves matches by lottery: Weights turns both teams' ratings into two whole numbers, Draw
 * picks a winner in proportion to them, and GroupMatch then picks a score line, which may still be
 * level. Draw leaves its weights in team1chances and team2chances, where Report reads them, so
 * Report has to follow the Draw it describes. The winner is drawn before the score line, and
 * swapping those random calls would change seeded results.
 */
#include "game/career/Matches.h"

#include "engine/core/Events.h"
#include "engine/core/Random.h"
#include "game/core/TeamsScriptable.h"

namespace game {

namespace {

// Score lines when the first team wins the draw; rows 13 to 16 are draws, so the drawn winner
// does not always win. The second team's table is the same with the columns swapped.
constexpr Matches::ScoreTable kTeam1WinScores{{
    {1, 0},
    {2, 0},
    {2, 0},
    {2, 1},
    {1, 0},
    {2, 0},
    {2, 0},
    {2, 1},
    {3, 1},
    {3, 0},
    {3, 2},
    {4, 0},
    {4, 2},
    {0, 0},
    {1, 1},
    {2, 2},
    {3, 3},
}};

// These positions are the layout of a team's groupScores row; kColumns comes last so that it
// equals the row width.
enum Column { kPlayed, kWon, kDrawn, kLost, kFor, kAgainst, kDifference, kPoints, kColumns };

// An empty or short row is first padded with zeros, so a team's first match needs no separate
// setup.
void Add(std::vector<int>& row, int column, int amount) {
    if (row.size() < kColumns) row.resize(kColumns, 0);
    row[static_cast<size_t>(column)] += amount;
}

}  // namespace

Matches::Matches() : team1WinScores(kTeam1WinScores) {
    for (int i = 0; i < kScoreLines; ++i) {
        team2WinScores[static_cast<size_t>(i)] = {kTeam1WinScores[static_cast<size_t>(i)][1],
                                                  kTeam1WinScores[static_cast<size_t>(i)][0]};
    }
}

Matches::Matches(std::vector<std::shared_ptr<TeamsScriptable>> teams) : Matches() {
    teamsList = std::move(teams);
}

// For 85/80 against 75/70 the bases are 7 + 6 = 13 and 5 + 4 = 9. The first side gains 15 for an
// overall of at least 83, the second loses 8 for experience of at most 74, giving 28 to 1. The
// divisions drop remainders, so 84 counts as 80 in the base.
std::pair<int, int> Matches::Weights(int o1, int e1, int o2, int e2) {
    int w1 = (o1 / 5 - 10) + (e1 / 5 - 10);
    int w2 = (o2 / 5 - 10) + (e2 / 5 - 10);
    if (o1 >= 83) w1 += 15;
    if (o2 >= 83) w2 += 15;
    if (e1 >= 81) {
        w1 += 10;
        w2 -= 5;
    }
    if (e2 >= 81) {
        w1 -= 5;
        w2 += 10;
    }
    // This adds to the bonus for 83 and above, so an overall of 91 gains 45 in total.
    if (o1 >= 91) {
        w1 += 30;
        w2 -= 20;
    }
    if (o2 >= 91) {
        w1 -= 20;
        w2 += 30;
    }
    if (o1 <= 74) w1 -= 15;
    if (o2 <= 74) w2 -= 15;
    if (e1 <= 74) w1 -= 8;
    if (e2 <= 74) w2 -= 8;
    // The floor comes after every adjustment; applied earlier, later penalties could leave a
    // negative count for Draw to insert.
    if (w1 < 0) w1 = 1;
    if (w2 < 0) w2 = 1;
    return {w1, w2};
}

TeamsScriptable* Matches::Team(int teamNum) const {
    if (teamNum < 0 || teamNum >= static_cast<int>(teamsList.size())) return nullptr;
    return teamsList[static_cast<size_t>(teamNum)].get();
}

// An unknown team is rated 0/0, which always ends at weight 1, so it keeps a small chance.
int Matches::Draw(int teamNum1, int teamNum2) {
    AiMatchChances.clear();
    const TeamsScriptable* t1 = Team(teamNum1);
    const TeamsScriptable* t2 = Team(teamNum2);
    const auto [w1, w2] =
        Weights(t1 ? t1->overall : 0, t1 ? t1->exp : 0, t2 ? t2->overall : 0, t2 ? t2->exp : 0);
    team1chances = static_cast<float>(w1);
    team2chances = static_cast<float>(w2);
    // Two empty weights leave nothing to draw from: then the match is a coin toss, fair to both.
    if (w1 + w2 == 0) return engine::Random::Range(0, 2) == 0 ? teamNum1 : teamNum2;
    // With weights 28 and 1 the list holds 29 entries, and a uniform pick gives the first team 28
    // chances in 29.
    AiMatchChances.insert(AiMatchChances.end(), static_cast<size_t>(w1), 0);
    AiMatchChances.insert(AiMatchChances.end(), static_cast<size_t>(w2), 1);
    const int pick = engine::Random::Range(0, static_cast<int>(AiMatchChances.size()));
    return AiMatchChances[static_cast<size_t>(pick)] == 0 ? teamNum1 : teamNum2;
}

int Matches::AiMatch(int teamNum1, int teamNum2) {
    const int winner = Draw(teamNum1, teamNum2);
    Report(teamNum1, teamNum2, winner, nullptr);
    return winner;
}

std::array<int, 4> Matches::GroupMatch(int teamNum1, int teamNum2) {
    TeamsScriptable* t1 = Team(teamNum1);
    TeamsScriptable* t2 = Team(teamNum2);
    std::array<int, 4> result{t1 ? t1->teamNum : teamNum1, t2 ? t2->teamNum : teamNum2, 0, 0};
    const int winner = Draw(teamNum1, teamNum2);
    const int row = engine::Random::Range(0, kScoreLines);
    // Both tables hold the first team's goals first. Row 3 reads 2-1 when teamNum1 wins the draw
    // and 1-2 when teamNum2 does.
    const auto& line = (winner == teamNum1 ? team1WinScores : team2WinScores)[static_cast<size_t>(row)];
    result[2] = line[0];
    result[3] = line[1];
    // Both records are needed; with one missing, neither group row changes, though a score is
    // still returned.
    if (t1 && t2) ApplyGroupResult(t1->groupScores, t2->groupScores, result[2], result[3]);
    Report(teamNum1, teamNum2, winner, &result);
    return result;
}

void Matches::Report(int teamNum1, int teamNum2, int winner, const std::array<int, 4>* groupResult) const {
    if (!engine::Events::Enabled()) return;
    engine::EventJson line{{"event", "ai_match"},
                           {"round", round},
                           {"team1", teamNum1},
                           {"team2", teamNum2},
                           {"w1", static_cast<int>(team1chances)},
                           {"w2", static_cast<int>(team2chances)},
                           {"winner", winner}};
    if (cup) line["cup"] = cup;
    if (groupResult) {
        line["goals1"] = (*groupResult)[2];
        line["goals2"] = (*groupResult)[3];
    }
    engine::Events::Emit(std::move(line));
}

// A 2-1 result gives row1 a difference of +1 and 3 points, and row2 a difference of -1 and a loss.
void Matches::ApplyGroupResult(std::vector<int>& row1, std::vector<int>& row2, int goals1, int goals2) {
    Add(row1, kPlayed, 1);
    Add(row2, kPlayed, 1);
    Add(row1, kFor, goals1);
    Add(row2, kFor, goals2);
    Add(row1, kAgainst, goals2);
    Add(row2, kAgainst, goals1);
    Add(row1, kDifference, goals1 - goals2);
    Add(row2, kDifference, goals2 - goals1);
    if (goals1 > goals2) {
        Add(row1, kWon, 1);
        Add(row2, kLost, 1);
        Add(row1, kPoints, 3);
    } else if (goals2 > goals1) {
        Add(row2, kWon, 1);
        Add(row1, kLost, 1);
        Add(row2, kPoints, 3);
    } else {
        Add(row1, kDrawn, 1);
        Add(row2, kDrawn, 1);
        Add(row1, kPoints, 1);
        Add(row2, kPoints, 1);
    }
}

}  // namespace game
