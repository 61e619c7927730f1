/*
 * Orders four teams by their group-table rows without changing the rows. Sort4Teams feeds pairs to
 * Compare, which fetches the rows and asks IsAhead, and the fields carry the outcome of one
 * comparison into the next. A missing team or a short row counts as zeros.
 */
#include "game/career/GroupRanking.h"

#include "game/core/TeamsScriptable.h"

namespace game {

namespace {
constexpr int kFor = 4, kDifference = 6, kPoints = 7;

int At(const std::vector<int>& row, int column) {
    return column < static_cast<int>(row.size()) ? row[static_cast<size_t>(column)] : 0;
}

const std::vector<int>& RowOf(const std::vector<std::shared_ptr<TeamsScriptable>>& teams, int team) {
    static const std::vector<int> empty;
    if (team < 0 || team >= static_cast<int>(teams.size()) || !teams[static_cast<size_t>(team)]) return empty;
    return teams[static_cast<size_t>(team)]->groupScores;
}
}  // namespace

// The first column that differs decides. Level rows give true both ways round, so this is no
// strict ordering and must not be handed to std::sort; the argument order settles a tie.
bool GroupRanking::IsAhead(const std::vector<int>& x, const std::vector<int>& y) {
    for (const int column : {kPoints, kDifference, kFor}) {
        if (At(x, column) != At(y, column)) return At(x, column) > At(y, column);
    }
    return true;
}

void GroupRanking::Compare(int x, int y, int& ahead, int& behind,
                           const std::vector<std::shared_ptr<TeamsScriptable>>& teams) {
    const bool xAhead = IsAhead(RowOf(teams, x), RowOf(teams, y));
    ahead = xAhead ? x : y;
    behind = xAhead ? y : x;
}

// With points 4, 6, 3, 7 in slot order, the pairs put teams 2 and 4 high and 1 and 3 low. Team 3
// is then lowest, team 4 highest, and team 2 beats team 1 for the middle, giving 4, 2, 1, 3. Four
// level teams keep their slot order.
void GroupRanking::Sort4Teams(std::array<int, 4>& dizi, int team1, int team2, int team3, int team4,
                              const std::vector<std::shared_ptr<TeamsScriptable>>& teams) {
    Compare(team1, team2, high1, low1, teams);
    Compare(team3, team4, high2, low2, teams);
    Compare(low1, low2, mid1, lowest, teams);
    Compare(high1, high2, highest, mid2, teams);
    Compare(mid1, mid2, middle1, middle2, teams);
    dizi = {highest, middle1, middle2, lowest};
}

}  // namespace game
