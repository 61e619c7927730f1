#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "game/core/FlagDesign.h"
#include "game/core/SquadData.h"

namespace game {

// One national team's record: name, flag, strength, price, its squad template and the
// tournament's bookkeeping. The designer's records are never written; the career works on its own
// copies, whose isOpened, groupOppos and groupScores the menu and the tournament write.
class TeamsScriptable {
public:
    static constexpr int kGroupMatchDays = 3;
    static constexpr int kGroupScoreColumns =
        8;  // played, won, drawn, lost, for, against, difference, points

    int openLevel = 0;  // player level needed; 0 or less means free
    int teamNum = 0;    // index in TeamsList::teams
    int fanColor1 = 0;
    int fanColor2 = 0;
    std::string flagName;
    std::string flagNameShort;
    FlagDesign flagImage;
    int overall = 0;
    int exp = 0;
    int coachNum = 0;
    int buyGems = 0;
    bool playoffTeam = false;
    bool isOpened = false;  // worked out by the menu
    engine::Template teamPrefab;
    // What teamPrefab builds, for reading a squad without spawning it.
    std::shared_ptr<const SquadData> squad;
    int groupNum = 0;
    std::vector<int> groupOppos = std::vector<int>(kGroupMatchDays, 0);
    std::vector<int> groupScores = std::vector<int>(kGroupScoreColumns, 0);
    // Its place 0 to 9 among the America cup's entrants, or -1 when it does not play the cup.
    int americaCupNum = -1;

    // Sets the squad and the template that spawns it.
    void SetSquad(std::shared_ptr<const SquadData> data);
};

}  // namespace game
