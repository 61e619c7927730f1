#pragma once

#include <string>

namespace game {

// Registers every scene builder and template of the game with the engine. Call once at start-up.
void RegisterGameScenes();

// Starts making, on workers, what the first scene would otherwise stop to make: the lawn and the
// menu's theme. A windowed run calls it before it opens its window. (The training theme is made
// when the training ground first opens, or read from the disk cache: kept from the start, it
// would hold 4 MB for every run that never goes there.)
void PrepareSlowAssets();

// The scene a fresh start opens.
std::string FirstSceneName();

}  // namespace game
