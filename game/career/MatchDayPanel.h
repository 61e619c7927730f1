#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace game {

class FlagGraphic;
class TeamsScriptable;

// The player's coming knock-out match: the round's name, the two teams, and the play button
// that starts it as a last-minutes scenario. Sits on the panel's object.
class MatchDayPanel : public engine::Component {
public:
    engine::Ref<engine::Text> mDRoundName;
    std::array<engine::Ref<engine::Text>, 2> mDTeamT;
    std::array<engine::Ref<FlagGraphic>, 2> mDTeamI;

    // Opens the panel for team1 against team2 (world team numbers) and writes them into the game
    // manager's playing teams.
    void Open(int team1Num, int team2Num, const std::string& roundName,
              const std::vector<std::shared_ptr<TeamsScriptable>>& teams);
    // The play button: the player's team first, saved, then to the pitch.
    void PlayMatchButton();
};

}  // namespace game
