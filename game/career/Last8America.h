#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/career/Matches.h"

namespace engine {
class Text;
}

namespace game {

class AmericaCupSc;
class FlagGraphic;
class GsAmerica;
class TeamsList;

// The America cup's bracket: the eight quarter-finalists, the semi-finalists and the finalists;
// the OK button decides the round's other matches and shows the player's match-day.
class Last8America : public engine::Component {
public:
    engine::Ref<TeamsList> teamsList;  // the cup's own list
    GsAmerica* gs = nullptr;
    Matches matches;
    engine::Ref<AmericaCupSc> loadoutSc;
    std::vector<engine::Ref<engine::Text>> last8NameT;   // groupWinners entries 0, 7, 1, 6, 4, 3, 5, 2
    std::vector<engine::Ref<engine::Text>> last4NameT;   // semifinalTeams
    std::vector<engine::Ref<engine::Text>> finalsNameT;  // finalTeams
    std::vector<engine::Ref<FlagGraphic>> last8NameImg;
    std::vector<engine::Ref<FlagGraphic>> last4NameImg;
    std::vector<engine::Ref<FlagGraphic>> finalsNameImg;
    engine::Ref<engine::GameObject> ok;
    int opponentNum = 0;
    int matchNum = 0;

    void Awake() override;
    void OnEnable() override;

    void SetTeams();
    void OkButton();
};

}  // namespace game
