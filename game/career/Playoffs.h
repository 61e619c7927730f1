#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/career/Matches.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class Finals;
class FlagGraphic;
class GsWorld;
class TeamsList;
class TourHub;

// The world bracket from the Last 16 to the final, filled anew from the lists each time it opens;
// the OK button decides the round's other matches and shows the player's match-day.
class Playoffs : public engine::Component {
public:
    GsWorld* gs = nullptr;
    engine::Ref<TourHub> loadoutSc;
    engine::Ref<TeamsList> teamsList;
    Matches matches;
    engine::Ref<Finals> finalsSc;
    engine::Ref<engine::GameObject> finalsBanner;  // shown for the final
    int opponentTeamNum = 0;
    std::vector<engine::Ref<engine::Text>> GFoText;      // Last 16, groupWinners order
    std::vector<engine::Ref<engine::Text>> GFiText;      // quarter-finalists, quarterFinals order
    std::vector<engine::Ref<engine::Text>> WinnersText;  // semi-finalists
    std::vector<engine::Ref<FlagGraphic>> GFoI;
    std::vector<engine::Ref<FlagGraphic>> GFiI;
    std::vector<engine::Ref<FlagGraphic>> WinnerI;
    engine::Ref<engine::GameObject> ok;

    void Awake() override;
    void OnEnable() override;

    void SetTeams();
    void DisableOtherTeamNames(bool disableFiTeams);
    void Init16();
    void InitQuarter();
    void InitSemi();
    void OkButton();
    void IsItMenu(bool menu);

private:
    // One round's slots from its list; the player's team is marked and its partner noted when
    // `mark` is set. Returns whether the player's team is in the list.
    bool Fill(const std::vector<std::int32_t>& list, const std::vector<engine::Ref<engine::Text>>& names,
              const std::vector<engine::Ref<FlagGraphic>>& flags, bool mark);
};

}  // namespace game
