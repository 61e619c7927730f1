#pragma once

#include "app/LaunchOptions.h"

namespace app {

// Sets up the engine from the options, registers the game's scenes and runs the chosen runner.
// Returns the process exit code: 0 done, 1 runtime failure, 2 bad command line or input.
int RunGame(const LaunchOptions& options);

}  // namespace app
