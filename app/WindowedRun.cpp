#include "app/Runners.h"

#include "engine/core/Log.h"

namespace app {

int RunWindowed(const LaunchOptions&, engine::Engine&, const std::function<void()>&) {
    engine::Log::Error("this build has no window yet; run with --headless");
    return 1;
}

}  // namespace app
