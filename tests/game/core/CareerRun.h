#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerDataFile.h"
#include "game/core/TeamsList.h"
#include "tests/game/core/TempFolder.h"

namespace game::test {

// Runs of the game, one engine each, with a bare game manager and a save past the tutorial.
class CareerRun : public ::testing::Test {
protected:
    CareerRun() {
        engine::Log::SetQuiet(true);
        engine::Application::SetPersistentDataPath(folder.path.string().c_str());
        PlayerData saved;
        saved.tutoDone = true;
        std::string error;
        EXPECT_TRUE(PlayerDataFile::Save(GameManager::SaveFilePath(), saved, error)) << error;
        engine::SceneManager::Register("Later", [] {});  // an empty stand-in: only the scene change matters
    }
    ~CareerRun() override {
        run.reset();
        engine::Log::SetQuiet(false);
    }

    GameManager& Start() {
        run.reset();  // one engine at a time: the first run ends before the next begins
        run = std::make_unique<engine::Engine>(
            engine::EngineSettings{.headless = true, .seed = 1, .seeded = true});
        engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        run->Step(1);
        EXPECT_NE(GameManager::manager, nullptr);
        return *GameManager::manager;
    }
    TeamsList& List() {
        auto* list = engine::GameObject::Create("Teams")->AddComponent<TeamsList>();
        run->Step(1);
        EXPECT_EQ(list->teams.size(), 37u);
        return *list;
    }
    static const TeamsScriptable& Designed(int team) {
        return *TeamsList::DesignerRecords().at(static_cast<size_t>(team));
    }

    TempFolder folder;
    std::unique_ptr<engine::Engine> run;
    const std::vector<int> noScores = std::vector<int>(8, 0);
};

}  // namespace game::test
