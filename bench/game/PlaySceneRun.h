#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "game/penalty/PlayManager.h"
#include "game/scenes/GameScenes.h"
#include "tests/game/penalty/PlayModeMatch.h"

namespace bench {

// The play scene of a career knock-out in its own data folder, for the set-piece benchmarks to
// run their modes in. Headless unless the benchmark draws the frames itself.
class PlaySceneRun {
public:
    PlaySceneRun(unsigned seed, const std::string& folderName, bool headless = true)
        : eng(engine::EngineSettings{.headless = headless, .seed = seed, .seeded = true}),
          folder(std::filesystem::temp_directory_path() / folderName) {
        engine::Log::SetQuiet(true);
        std::filesystem::create_directories(folder);
        engine::Application::SetPersistentDataPath(folder.string().c_str());
        engine::Screen::SetSize(1280, 720, 96.0f);
        game::RegisterGameScenes();
        game::test::PlayModeMatch{}.Load(eng);
    }
    ~PlaySceneRun() { std::filesystem::remove_all(folder); }

    // Removes whatever set piece is on the pitch and its panels, at normal speed.
    game::PlayManager& ClearSetPieces() { return game::test::PlayModeMatch::ClearSetPieces(eng); }

    engine::Engine eng;
    std::filesystem::path folder;
};

}  // namespace bench
