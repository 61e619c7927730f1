#pragma once

#include <array>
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

// The America cup's fixture panel of a group stage: two matches in each group, one team of each
// resting, and the start button that decides the others and plays the player's match, or, when
// the player's team rests, moves the cup on at once.
class FixturesAmerica : public engine::Component {
public:
    GsAmerica* gs = nullptr;
    engine::Ref<engine::Text> roundName;
    std::vector<engine::Ref<engine::Text>>
        teamNames;  // A match 1 team 1, A match 1 team 2, ... B match 2 team 2
    std::vector<engine::Ref<FlagGraphic>> icons;
    engine::Ref<engine::Text> restingT;
    engine::Ref<TeamsList> teamsList;  // the cup's own list
    Matches matches;
    std::array<std::array<int, 4>, 4> match{};  // A match 1, A match 2, B match 1, B match 2
    int playerTeamN = 0;                        // the player's cup team
    int opponentNum = 0;                        // not used
    bool playerNotPassBuy = false;              // the player's team plays in this stage
    engine::Ref<AmericaCupSc> loadoutSc;

    void Awake() override;
    void OnEnable() override;

    void InitTeams();
    void SetStageTeams(int stageN);
    void GroupMatchStartButton();

private:
    bool started = false;  // one stage per tap
};

}  // namespace game
