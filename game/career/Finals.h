#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace game {

class FlagGraphic;
class TeamsList;

// The final's banner on the bracket: the two finalists by their full names and flags.
class Finals : public engine::Component {
public:
    engine::Ref<engine::Text> team1Text;
    engine::Ref<engine::Text> team2Text;
    engine::Ref<FlagGraphic> team1I;
    engine::Ref<FlagGraphic> team2I;
    engine::Ref<TeamsList> teamsList;

    void InitTheFinals(int team1, int team2);
};

}  // namespace game
