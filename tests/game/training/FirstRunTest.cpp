#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/core/Autoplay.h"
#include "game/freekick/FreekickBot.h"
#include "game/training/TrainingLobut.h"
#include "tests/game/training/TrainingFixture.h"

namespace game::test {
namespace {

using FirstRun = TrainingFixture;

// From an empty data folder the bots play the introduction and the three free-kick lessons
// (missing the first one once when asked) and stop in the main menu with the tutorial saved as done.
TEST_F(FirstRun, TheBotsPlayTheWholeTutorialFromAnEmptyFolderAndStopInTheMenu) {
    const struct {
        const char* tutorial;
        std::vector<int> lessons;  // tutoNum at each load of the lesson scene
    } cases[] = {
        {"", {1, 2, 3}},
        {"miss1", {1, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tutorial);
        std::filesystem::remove(GameManager::SaveFilePath());
        Autoplay::Configure(true, {{"mode", "menu"}, {"tutorial", c.tutorial}});
        FreekickBot::missedLessons = 0;
        run.reset();
        run = std::make_unique<engine::Engine>(
            engine::EngineSettings{.headless = true, .seed = 5, .seeded = true});
        run->LoadSceneNow(FirstSceneName());
        ASSERT_TRUE(StepUntilScene("tutoMain", 2.0f));
        std::vector<int> lessons;
        // A reloaded lesson is a new scene under the same name, with a new target.
        engine::Ref<TrainingLobut> target;
        std::string scene = "tutoMain";
        for (int i = 0; i < 60 * 240 && scene != "MainMenu"; ++i) {
            run->Step(1);
            scene = engine::SceneManager::ActiveSceneName();
            if (scene != "tutoFreekick" || target) continue;
            if (TrainingLobut* shown = engine::FindObjectOfType<TrainingLobut>()) {
                target = shown;
                lessons.push_back(Gm().tutoNum);
                EXPECT_EQ(shown->lobutNum, Gm().tutoNum - 1);
            }
        }
        EXPECT_EQ(scene, "MainMenu");
        EXPECT_EQ(lessons, c.lessons);
        EXPECT_EQ(Gm().tutoNum, 4);
        EXPECT_TRUE(Gm().tutoDone);
        EXPECT_FALSE(Gm().trainingMusicO);
        EXPECT_TRUE(SavedNow().tutoDone);
        // It stays there.
        run->Step(60 * 5);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainMenu");
    }
}

}  // namespace
}  // namespace game::test
