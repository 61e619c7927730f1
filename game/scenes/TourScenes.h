#pragma once

namespace game {

// The tournament screens on their own, for developers and screenshots: "ZuvoPlayoffs",
// "Fixtures", "Groups" and "Playoffs". Each shows the running career when it is at the screen's
// rounds, and otherwise one played by the rules up to them (in memory only).
class TourScenes {
public:
    static void Register();
};

}  // namespace game
