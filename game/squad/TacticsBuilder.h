#pragma once

#include <functional>
#include <string>

namespace engine {
class Transform;
}

namespace game {

class Tactics;

// Builds the tactic panel over the whole of parent (a canvas): the pitch picture with the eleven
// and the bench of seven, the formation buttons "<name>Formation1".."8", the playing-style buttons
// "<name>Style1".."5", the tempo slider "<name>Tempo", the panel's list "<name>List" and the close
// button "<name>Close"; the board's buttons are "<name>Button0".."17". With onTakers set, a
// "<name>Takers" button opens the set-piece taker panel. Built hidden.
class TacticsBuilder {
public:
    static Tactics* Build(engine::Transform& parent, const std::string& name, std::function<void()> onTakers = {});
};

}  // namespace game
