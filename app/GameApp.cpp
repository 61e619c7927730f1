/*
 * Takes a run from parsed options to its exit code. Settings go into the engine first, then output
 * files and the data folder are checked, then the scenes are registered and the first one chosen,
 * and last a headless or windowed runner takes over. Bad input found on the way returns 2 before a
 * runner starts.
 */
#include "app/GameApp.h"

#include <cstdio>
#include <string>

#include "app/Runners.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Printable.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Reachability.h"
#include "game/core/Autoplay.h"
#include "game/core/CareerMatchLaunch.h"
#include "game/scenes/GameScenes.h"

namespace app {

int RunGame(const LaunchOptions& options) {
    engine::EngineSettings settings;
    settings.headless = options.headless;
    settings.seeded = options.seed.has_value();
    // A seed of 0 is a valid choice, so the seeded flag, not this value, tells it from no seed at
    // all.
    settings.seed = options.seed.value_or(0);
    // Lives on this stack frame until the runner returns; the runners and startScene hold only
    // references to it.
    engine::Engine engine(settings);

    if (!options.eventsFile.empty()) {
        std::string error;
        if (!engine.GetEvents().Open(options.eventsFile, &error)) {
            std::fprintf(stderr, "stoppage-time: %s\n", error.c_str());
            return 2;
        }
    }
    // Found now rather than when the shot is taken, frames and seconds later (headless runs take none).
    if (!options.screenshotFile.empty() && !options.headless) {
        std::string why;
        if (!engine::AtomicFile::CanWrite(options.screenshotFile, why)) {
            std::fprintf(stderr, "stoppage-time: cannot write the screenshot '%s': %s\n",
                         engine::Printable(options.screenshotFile).c_str(), why.c_str());
            return 2;
        }
    }
    std::string error;
    if (!engine::DataFolder::Prepare(options.dataDir, nullptr, &error)) {
        std::fprintf(stderr, "stoppage-time: %s\n", error.c_str());
        return 2;
    }

    engine::Application::SetForcedOffline(options.offline);
    engine::Reachability::InstallAsApplicationCheck();
    game::Autoplay::Configure(options.autoplayEnabled, options.autoplay);
    // Set before any scene loads, since the first scene is started only later, through startScene.
    if (options.teams) game::CareerMatchLaunch::Set(options.teams->first, options.teams->second);
    game::RegisterGameScenes();
    const std::string first = options.scene.empty() ? game::FirstSceneName() : options.scene;
    // Has to follow RegisterGameScenes, which supplies the names. An unknown name is answered with
    // the list of those that exist.
    if (!engine::SceneManager::Has(first)) {
        std::string names;
        for (const std::string& n : engine::SceneManager::Names()) names += " " + n;
        std::fprintf(stderr, "stoppage-time: unknown scene '%s'; scenes:%s\n", first.c_str(), names.c_str());
        return 2;
    }
    engine::Log::Info("Stoppage Time ", options.headless ? "headless" : "windowed", ", data in ",
                      engine::Application::persistentDataPath());

    // Loading is handed over as a callback because the runner must set the screen size first. The
    // scene name is copied into it, the engine is not.
    const auto startScene = [&engine, first] { engine.LoadSceneNow(first); };
    return options.headless ? RunHeadless(options, engine, startScene)
                            : RunWindowed(options, engine, startScene);
}

}  // namespace app
