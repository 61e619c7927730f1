/*
 * Follows the tutorial from its introduction scene into a lesson, checking what the scene shows
 * and what the save holds. The tests meet in tutoNum: it is set by hand, found at 1 on a fresh
 * launch or chosen by a menu button, and it goes with the text, the coach and the scene that the
 * next button opens. Scene changes and the fade take frames, so the engine is stepped between an
 * action and its check.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"
#include "game/scenes/TutoMainScene.h"
#include "game/training/MainTuto.h"
#include "tests/game/training/TrainingFixture.h"

namespace game::test {
namespace {

using TutorialFlow = TrainingFixture;

MainTuto& Intro() {
    MainTuto* intro = engine::FindObjectOfType<MainTuto>();
    EXPECT_NE(intro, nullptr);
    return *intro;
}

// An empty reference counts as not shown, and so does an active object under an inactive parent.
bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
}

TEST_F(TutorialFlow, TheIntroductionAnnouncesItsLessonAndOpensIt) {
    const struct {
        int tutoNum;
        const char* text;
        bool coach1;
        bool coach2;
        bool cover;  // right after the start
        const char* opens;
    } cases[] = {
        {1, "Next lesson: Freekicks", true, false, true, "tutoFreekick"},
        {4, "Next lesson: Penalties", false, true, false, "tutoPenalty"},
        {2, "", false, false, false, "tutoMain"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tutoNum);
        Launch(5);
        // Set before the load, so the introduction finds this number when it starts.
        Gm().tutoNum = c.tutoNum;
        run->LoadSceneNow("tutoMain");
        run->Step(2);
        MainTuto& intro = Intro();
        EXPECT_EQ(intro.lessonText->text(), c.text);
        EXPECT_EQ(Shown(intro.coach1), c.coach1);
        EXPECT_EQ(Shown(intro.coach2), c.coach2);
        EXPECT_EQ(intro.fadeScreen->gameObject().activeSelf(), c.cover);
        // The fade's last event takes the cover away.
        run->Step(100);
        // A cover that had turned clear but was still active would fail here.
        EXPECT_FALSE(intro.fadeScreen->gameObject().activeSelf());
        EXPECT_TRUE(engine::UiTest::Click(MainTuto::kNextButton));
        run->Step(2);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), c.opens);
    }
}

TEST_F(TutorialFlow, QuittingDuringTheTutorialStartsTheIntroductionAgainAtTheNextLaunch) {
    // Without a save the first pass starts as a new player, with tutoNum 1 and tutoDone false.
    std::filesystem::remove(GameManager::SaveFilePath());
    for (int launch = 0; launch < 2; ++launch) {
        SCOPED_TRACE(launch);
        // Destroys the old engine first. Assignment alone would build the new one while the old
        // one still lived.
        run.reset();
        run = std::make_unique<engine::Engine>(
            engine::EngineSettings{.headless = true, .seed = 7, .seeded = true});
        run->LoadSceneNow(FirstSceneName());
        EXPECT_TRUE(StepUntilScene("tutoMain", 2.0f));
        EXPECT_EQ(Gm().tutoNum, 1);
        EXPECT_FALSE(Gm().tutoDone);
        EXPECT_TRUE(Gm().trainingMusicO);
        run->Step(100);
        // Into the first lesson, then the app is closed.
        EXPECT_TRUE(engine::UiTest::Click(MainTuto::kNextButton));
        EXPECT_TRUE(StepUntilScene("tutoFreekick", 2.0f));
        // Progress inside the lessons: the second pass must find 1 again, not this 3.
        Gm().tutoNum = 3;
    }
    EXPECT_FALSE(SavedNow().tutoDone);
}

TEST_F(TutorialFlow, TheMenuReplaysTheLessonsThroughTheIntroductionAndKeepsTutoDone) {
    const struct {
        const char* button;
        int tutoNum;
        const char* lesson;
    } cases[] = {
        {"FreekickLessonsButton", 1, "tutoFreekick"},
        {"PenaltyTrainingButton", 4, "tutoPenalty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Launch();
        EXPECT_TRUE(engine::UiTest::Click(c.button));
        EXPECT_TRUE(StepUntilScene("tutoMain", 2.0f));
        EXPECT_EQ(Gm().tutoNum, c.tutoNum);
        run->Step(100);
        EXPECT_TRUE(engine::UiTest::Click(MainTuto::kNextButton));
        EXPECT_TRUE(StepUntilScene(c.lesson, 2.0f));
        // Replaying a lesson must not clear the flag, neither in memory nor in the save.
        EXPECT_TRUE(Gm().tutoDone);
        EXPECT_TRUE(SavedNow().tutoDone);
    }
}

}  // namespace
}  // namespace game::test
