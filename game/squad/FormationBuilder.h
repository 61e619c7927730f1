#pragma once

#include <string>

namespace engine {
class Transform;
}

namespace game {

class Formation;

// Builds a line-up list's rows inside parent (which it fills): the keeper in goal and the ten
// starters, then the reserve keeper and the bench, each row tappable, and draggable on the match
// screen's main list. Rows are "<name>Keeper<k>" and "<name>Row<slot>".
class FormationBuilder {
public:
    static constexpr int kRows = 18;

    static Formation* Build(engine::Transform& parent, const std::string& name, bool mainList);
};

}  // namespace game
