#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerDataFile.h"

namespace game::bench {

// A bot's long headless run starts here: quiet, an empty data folder whose save has the tutorial
// done, the desktop's screen and no synthesised sound.
class BotRun {
public:
    static std::filesystem::path FreshFolder(const std::string& name) {
        engine::Log::SetQuiet(true);
        // One folder a process: two benchmarks run side by side must not share a save.
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Application::SetPersistentDataPath(folder.string().c_str());
        engine::Screen::SetSize(1280, 720, 96.0f);
        engine::AudioClip::SetSynthesisEnabled(false);
        PlayerData saved;
        saved.tutoDone = true;
        std::string error;
        PlayerDataFile::Save(PlayerDataFile::PathIn(folder), saved, error);
        return folder;
    }
};

}  // namespace game::bench
