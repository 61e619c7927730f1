#pragma once

namespace game {

class GameManager;

// A career played by the tournament's own rules up to a round, the player's team winning each of
// its matches: what the developer scenes of the tournament screens show when no career is at
// their rounds. Only the game manager's memory changes; nothing is saved here.
class TourDemo {
public:
    static constexpr int kDefaultTeam = 2;

    static void PlayTo(GameManager& gm, int player, int round);
    // Keeps a running career inside [firstRound, lastRound]; otherwise plays one to demoRound.
    static void Ensure(GameManager& gm, int firstRound, int lastRound, int demoRound,
                       int defaultTeam = kDefaultTeam);
};

}  // namespace game
