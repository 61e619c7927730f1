#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/FileWriteQueue.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "game/core/Autoplay.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerDataFile.h"
#include "game/frontend/MenuScript.h"
#include "game/scenes/GameScenes.h"
#include "tests/game/core/EventsFile.h"
#include "tests/game/core/TempFolder.h"

namespace game::test {

// A headless game with its own data folder and events log, started on the main menu with a save
// that has the tutorial done (the fresh-install path goes to the tutorial instead).
class MenuFixture : public ::testing::Test {
protected:
    MenuFixture() {
        engine::Log::SetQuiet(true);
        engine::Application::SetPersistentDataPath(folder.path.string().c_str());
        engine::Application::SetForcedOffline(false);
        engine::Screen::SetSize(1280, 720, 96.0f);
        Autoplay::Configure(false, {});
        RegisterGameScenes();
        save.tutoDone = true;
    }
    ~MenuFixture() override {
        run.reset();
        engine::Log::SetQuiet(false);
        engine::Application::SetForcedOffline(false);
        engine::Screen::SetSize(1280, 720, 96.0f);
        Autoplay::Configure(false, {});
    }

    // Writes `save`, then launches as the app does and lets the menu settle past its start cover.
    MenuScript& Launch(int frames = 70) {
        run.reset();  // first, so that the last run's saves are on the disk before this one's
        std::string error;
        EXPECT_TRUE(PlayerDataFile::Save(GameManager::SaveFilePath(), save, error)) << error;
        run = std::make_unique<engine::Engine>(
            engine::EngineSettings{.headless = true, .seed = 7, .seeded = true});
        EXPECT_TRUE(run->GetEvents().Open(EventsPath(), &error)) << error;
        run->LoadSceneNow(FirstSceneName());
        run->Step(frames);
        return Menu();
    }
    static MenuScript& Menu() {
        MenuScript* menu = engine::FindObjectOfType<MenuScript>();
        EXPECT_NE(menu, nullptr);
        return *menu;
    }
    static GameManager& Gm() { return *GameManager::manager; }
    std::string EventsPath() const { return (folder.path / "events.jsonl").string(); }

    std::vector<nlohmann::json> Events(const std::string& kind) const { return EventsOfKind(EventsPath(), kind); }
    std::vector<std::string> Messages() const { return MessagesIn(EventsPath()); }
    // The save file as it is on disk once the saves asked for so far are written.
    PlayerData SavedNow() const {
        if (auto* disk = run->GetSystem<engine::FileWriteQueue>()) disk->Flush();
        PlayerData data;
        std::string error;
        EXPECT_TRUE(PlayerDataFile::Load(GameManager::SaveFilePath(), data, error)) << error;
        return data;
    }
    // Runs frames until the active scene is `name` or the virtual seconds run out.
    bool StepUntilScene(const std::string& name, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            if (engine::SceneManager::ActiveSceneName() == name) return true;
            run->Step(1);
        }
        return engine::SceneManager::ActiveSceneName() == name;
    }

    TempFolder folder;
    PlayerData save;
    std::unique_ptr<engine::Engine> run;
};

}  // namespace game::test
