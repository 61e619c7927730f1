/*
 * Fills the champions table anew each time the component is enabled. It walks the title counts and
 * the team list side by side, since one index stands for the same team in both, and adds a row for
 * each team with a title.
 */
#include "game/career/Champions.h"

#include <string>

#include "game/core/GameManager.h"
#include "game/core/TeamsList.h"
#include "game/ui/UiKit.h"
#include "game/ui/UiTable.h"

namespace game {

void Champions::OnEnable() {
    counter = 0;
    const GameManager* gm = GameManager::manager;
    if (!gm || !teamsList || !rows) return;
    const auto& teams = teamsList->teams;
    // The save counts titles for teams 0 to 35.
    rows->SetRowCount(0);
    // Stops at the shorter list. counter, not i, is the row: with titles 0, 2, 0, 1 teams 1 and 3
    // fill rows 0 and 1.
    for (size_t i = 0; i < gm->champions.size() && i < teams.size(); ++i) {
        const int titles = gm->champions[i].empty() ? 0 : gm->champions[i][0];
        if (titles <= 0 || !teams[i]) continue;
        rows->SetRowCount(counter + 1);
        rows->SetRow(counter, {teams[i]->flagName, std::to_string(titles)});
        ++counter;
    }
    UiKit::Show(noTitles, counter == 0);
}

}  // namespace game
