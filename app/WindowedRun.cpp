/*
 * Drives a WindowedRunner through the platform's main loop, handing it the step, the pacing and
 * the finish as callbacks.
 */
#include "app/Runners.h"
#include "app/WindowedRunner.h"
#include "engine/platform/MainLoop.h"

namespace app {

int RunWindowed(const LaunchOptions& options, engine::Engine& engine,
                const std::function<void()>& startScene) {
    WindowedRunner runner(options, engine);
    // After a failed Start, Finish skips its clean-up and returns the failure code.
    if (!runner.Start(startScene)) return runner.Finish();
    int code = 0;
    engine::MainLoop::Run([&runner] { return runner.Step(); }, [&runner] { runner.Pace(); },
                          [&runner, &code] { code = runner.Finish(); });
    return code;
}

}  // namespace app
