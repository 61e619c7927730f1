#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/penalty/HudPlayManager.h"
#include "game/penalty/PlayManager.h"
#include "game/scenes/GameScenes.h"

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
        eng.LoadSceneNow("PlayMode");
        game::GameManager& gm = *game::GameManager::manager;
        gm.tutoDone = true;
        gm.isEliminationGame = true;
        gm.isItQuickMatch = false;
        gm.playingTeam1 = 2;
        gm.playingTeam2 = 7;
        gm.selectedCountry = 2;
        eng.Step(3);
    }
    ~PlaySceneRun() { std::filesystem::remove_all(folder); }

    // Removes whatever set piece is on the pitch and its panels, at normal speed.
    game::PlayManager& ClearSetPieces() {
        game::PlayManager& play = *game::PlayManager::playManager;
        if (play.objectsPenalties) engine::Destroy(play.objectsPenalties.Get());
        if (play.objectsFreekick) engine::Destroy(play.objectsFreekick.Get());
        eng.Step(1);
        engine::Time::SetTimeScale(1.0f);
        if (play.hudPlayManager) {
            play.hudPlayManager->HideTryAgain();
            if (play.hudPlayManager->matchEndP) play.hudPlayManager->matchEndP->SetActive(false);
        }
        play.isThereAFreekick = false;
        return play;
    }

    engine::Engine eng;
    std::filesystem::path folder;
};

}  // namespace bench
