#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace game {

// What the tournament screens ask of the hub that holds them: the match-day panel, the way back
// to its main page after a skipped round, the next-opponent box and the end of a career. The
// hub implements it; a developer scene has a small stand-in.
class TourHub : public engine::Component {
public:
    // Shows the player's coming match, team1 against team2 in the panel's order.
    virtual void MatchDay(int team1Num, int team2Num) = 0;
    // Back to the main page for the next round, without leaving the scene.
    virtual void SkipToMainMenu() = 0;
    // The next-opponent box from a list of pairs the player's team is in.
    virtual void NextOpponentFinder(const std::vector<std::int32_t>& dizi) = 0;
    // The player's team is out: the career ends.
    virtual void Eliminated() = 0;
};

}  // namespace game
