#pragma once

#include <string>

namespace game {

// Registers every scene builder and template of the game with the engine. Call once at start-up.
void RegisterGameScenes();

// Starts making, on workers, what the first scenes would otherwise stop to make: the lawn and the
// menu's theme first, then the training theme. A windowed run calls it before it opens its window.
void PrepareSlowAssets();

// The scene a fresh start opens.
std::string FirstSceneName();

}  // namespace game
