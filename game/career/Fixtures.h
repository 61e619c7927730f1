#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/career/GroupStage.h"
#include "game/career/Matches.h"

namespace engine {
class Text;
}

namespace game {

class FlagGraphic;
class GsWorld;
class TeamsList;
class TourHub;

// The fixture panel of a world group match-day: the sixteen matches, group by group, and the
// start button that decides the fifteen without the player and sends the player to the pitch.
class Fixtures : public engine::Component {
public:
    static constexpr int kNames = 2 * GroupStage::kMatches;

    GsWorld* gs = nullptr;
    engine::Ref<engine::Text> roundName;
    // 4g and 4g + 1: group g's first match of the day; 4g + 2 and 4g + 3: its second.
    std::vector<engine::Ref<engine::Text>> teamNames;
    std::vector<engine::Ref<FlagGraphic>> icons;
    engine::Ref<TourHub> loadoutSc;
    engine::Ref<TeamsList> teamsList;
    Matches matches;
    // match[k] is the day's match k + 1: group g's first at 2g, its second at 2g + 1.
    GroupStage::Day match{};
    int opponentNum = 0;  // not used
    int playerTeamN = 0;

    void Awake() override;
    void OnEnable() override;

    void InitTeams();
    void GroupMatchStartButton();

private:
    bool started = false;  // a second tap before the scene changes must not decide the day again
};

}  // namespace game
