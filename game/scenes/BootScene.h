#pragma once

namespace game {

// The first scene until the game manager takes over start-up: it only shows that the game runs.
class BootScene {
public:
    static constexpr const char* kName = "Boot";
    static void Build();
};

}  // namespace game
