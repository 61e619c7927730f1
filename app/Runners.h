#pragma once

#include <functional>

#include "app/LaunchOptions.h"

namespace engine {
class Engine;
}

namespace app {

// Both runners set up their side of the platform, call startScene once the screen size is known,
// then run frames until the game quits or --max-seconds runs out. They return the exit code.
int RunHeadless(const LaunchOptions& options, engine::Engine& engine,
                const std::function<void()>& startScene);
int RunWindowed(const LaunchOptions& options, engine::Engine& engine,
                const std::function<void()>& startScene);

}  // namespace app
