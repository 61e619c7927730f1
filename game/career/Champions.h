#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class TeamsList;
class UiTable;

// The main menu's champions table: every team with a title, in team-number order, and how many.
class Champions : public engine::Component {
public:
    // Rows of the table: the team's full name, then its titles.
    engine::Ref<UiTable> rows;
    engine::Ref<engine::GameObject> noTitles;  // shown while the table is empty
    engine::Ref<TeamsList> teamsList;
    int counter = 0;  // rows filled

    void OnEnable() override;
};

}  // namespace game
