#pragma once

#include <optional>
#include <string>
#include <utility>

namespace game {

class GameManager;

// A developer's start straight into a career group match (--scene PlayMode --teams A:B): team A
// plays team B at the save's current round, and the player's team is the save's.
class CareerMatchLaunch {
public:
    static void Set(int team1, int team2);
    static void Clear();
    static bool Pending();
    static std::optional<std::pair<int, int>> Teams();
    // Writes the match into the game manager; "" or why it cannot be played.
    static std::string Apply(GameManager& gm);
};

}  // namespace game
