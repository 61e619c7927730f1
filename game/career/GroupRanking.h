#pragma once

#include <array>
#include <memory>
#include <vector>

namespace game {

class TeamsScriptable;

// Ranks a group of four by points, goal difference and goals scored in five comparisons, two
// semi-finals of the pairs in slot order, then the losers, the winners and the middle pair. A
// team level on all three with the team it is compared to stays ahead of it.
class GroupRanking {
public:
    int low1 = 0, low2 = 0, high1 = 0, high2 = 0, lowest = 0, highest = 0, mid1 = 0, mid2 = 0, middle1 = 0,
        middle2 = 0;

    // Whether row x stays ahead of row y (a group-table row: played, won, drawn, lost, for,
    // against, difference, points).
    static bool IsAhead(const std::vector<int>& x, const std::vector<int>& y);

    // The four teams, given in slot order, best first into dizi.
    void Sort4Teams(std::array<int, 4>& dizi, int team1, int team2, int team3, int team4,
                    const std::vector<std::shared_ptr<TeamsScriptable>>& teams);

private:
    // Ahead first, behind second.
    static void Compare(int x, int y, int& ahead, int& behind,
                        const std::vector<std::shared_ptr<TeamsScriptable>>& teams);
};

}  // namespace game
