#pragma once

#include <string>

namespace game {

// Registers every scene builder and template of the game with the engine. Call once at start-up.
void RegisterGameScenes();

// The scene a fresh start opens.
std::string FirstSceneName();

}  // namespace game
