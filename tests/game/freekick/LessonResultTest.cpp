/*
 * Walks the tutorial's lesson counter through hits and misses and checks which scene follows. Each
 * case sets the lesson on the manager, gives a fresh ball its outcome by hand and asks it to
 * report, so no shot is simulated. The last case also has to reach the save file.
 */
#include <gtest/gtest.h>

#include <string>

#include "../core/TempFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerDataFile.h"
#include "game/freekick/FreekickBall.h"

namespace game::test {
namespace {

using engine::SceneManager;

TEST(LessonResult, AHitMovesOnAMissRepeatsAndTheThirdHitEndsTheLessons) {
    engine::Log::SetQuiet(true);
    TempFolder folder;
    engine::Application::SetPersistentDataPath(folder.path.string().c_str());
    // Empty stand-ins: only which scene is asked for matters here.
    for (const char* scene : {"tutoMain", "tutoFreekick", "MainMenu"}) SceneManager::Register(scene, [] {});
    engine::Engine eng(engine::EngineSettings{.headless = true, .seed = 1, .seeded = true});
    engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    eng.Step(2);
    // The reference is used across scene loads, so the manager object has to survive them.
    GameManager& gm = *GameManager::manager;
    struct Case {
        int lesson;
        bool hit;
        int next;
        bool done;
        const char* scene;
    };
    const Case cases[] = {
        {1, true, 2, false, "tutoFreekick"}, {1, false, 1, false, "tutoFreekick"},
        {2, true, 3, false, "tutoFreekick"}, {3, false, 3, false, "tutoFreekick"},
        {3, true, 4, true, "MainMenu"},
    };
    for (const Case& c : cases) {
        // Starting from tutoMain makes the scene change visible: several cases end in
        // tutoFreekick, and without this a report that loads nothing would still pass.
        SceneManager::LoadScene("tutoMain");
        eng.Step(1);
        gm.tutoNum = c.lesson;
        gm.tutoDone = false;
        auto* ball = engine::GameObject::Create("Ball")->AddComponent<FreekickBall>();
        ball->tutoBall = true;
        ball->targetHited = c.hit;
        ball->TutoResult();
        // The release and a save may both report; the lesson ends once.
        ball->TutoResult();
        eng.Step(1);
        // A double count would show here, as lesson 1 with a hit would end at 3 and not 2.
        EXPECT_EQ(gm.tutoNum, c.next) << "lesson " << c.lesson << (c.hit ? " hit" : " missed");
        EXPECT_EQ(gm.tutoDone, c.done) << "lesson " << c.lesson;
        EXPECT_EQ(SceneManager::ActiveSceneName(), c.scene) << "lesson " << c.lesson;
    }
    PlayerData saved;
    std::string error;
    // Reading the file back shows that finishing the lessons was written to disk, not just set in
    // memory.
    ASSERT_TRUE(PlayerDataFile::Load(GameManager::SaveFilePath(), saved, error)) << error;
    EXPECT_TRUE(saved.tutoDone);
    engine::Log::SetQuiet(false);
}

}  // namespace
}  // namespace game::test
