#pragma once

#include <string>

namespace game {

// A refusal or a note for the player as a system message; without a game manager (a panel in a
// test scene) it still reaches the events log.
class SquadMessage {
public:
    static void Show(const std::string& text);
};

}  // namespace game
