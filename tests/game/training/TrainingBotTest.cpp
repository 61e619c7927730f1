/*
 * Lets the autoplay bot play the training ground one frame at a time until the scene changes, then
 * checks the event log and the save.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "tests/game/training/TrainingFixture.h"

namespace game::test {
namespace {

using TrainingBotRun = TrainingFixture;

TEST_F(TrainingBotRun, PlaysTheTrainingGroundThroughItsTargetsToWellDoneAndTheMenu) {
    Open("tutoPenalty", true);
    bool wellDone = false;
    // At most 7200 frames, two minutes at 60 a second.
    for (int i = 0; i < 60 * 120 && engine::SceneManager::ActiveSceneName() == "tutoPenalty"; ++i) {
        run->Step(1);
        if (TrainingManager* manager = engine::FindObjectOfType<TrainingManager>()) {
            // Remembered once seen, because the text is gone when the menu replaces the scene.
            wellDone = wellDone || (manager->tutText && manager->tutText->text() == "Well done");
        }
    }
    EXPECT_TRUE(wellDone);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainMenu");
    const auto hits = Events("target_hit");
    ASSERT_EQ(hits.size(), 3u);
    // The default of -1 makes an event without a number fail.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(hits[static_cast<size_t>(i)].value("num", -1), i);
    const auto lessons = Events("lesson");
    ASSERT_EQ(lessons.size(), 1u);
    EXPECT_EQ(lessons[0].value("scene", ""), "tutoPenalty");
    EXPECT_EQ(lessons[0].value("result", ""), "hit");
    EXPECT_TRUE(SavedNow().tutoDone);
}

}  // namespace
}  // namespace game::test
