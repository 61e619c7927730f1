/*
 * Runs the tactics panel in a headless engine over a save file in a temporary folder, and judges
 * it by what reaches the labels, the team, the disk and the event log. Launch writes the fixture's
 * save, or keeps the file already there, then loads a scene and returns its panel. The first two
 * tests tap objects by name, and a second Launch without writing shows that a line-up survives a
 * restart. The last test leaves the panel to the autoplay bot and reads the outcome from the
 * events file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/FileWriteQueue.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"
#include "game/core/Autoplay.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerDataFile.h"
#include "game/core/ShooterController.h"
#include "game/core/TeamController.h"
#include "game/scenes/GameScenes.h"
#include "game/squad/Tactics.h"
#include "game/squad/TempoSlider.h"
#include "tests/game/core/EventsFile.h"
#include "tests/game/core/TempFolder.h"

namespace game {
namespace {

// The hub's tactic panel in its own scene, over a real save.
class HubTactics : public ::testing::Test {
protected:
    // The data path, screen and autoplay settings belong to the process and not to an engine, so
    // they are in place before Launch creates one.
    HubTactics() {
        engine::Log::SetQuiet(true);
        engine::Application::SetPersistentDataPath(folder.path.string().c_str());
        engine::Screen::SetSize(2340, 1080, 400.0f);
        Autoplay::Configure(false, {});
        RegisterGameScenes();
        save.tutoDone = true;
        save.selectedCountry = 4;
    }
    // The engine goes first, while the temporary folder still exists and before the shared
    // settings change under it. The rest puts back what later tests in the same process would
    // otherwise inherit.
    ~HubTactics() override {
        run.reset();
        Autoplay::Configure(false, {});
        engine::Screen::SetSize(1280, 720, 96.0f);
        engine::Log::SetQuiet(false);
    }
    // writeSave false starts from what the last run left on the disk.
    Tactics& Launch(bool writeSave = true, const std::string& scene = "Tactics") {
        // Assigning a new engine to run would build it while the old one is still alive, so the
        // old one is ended first. A Tactics reference from an earlier Launch must not be used
        // after this.
        run.reset();
        std::string error;
        if (writeSave) {
            EXPECT_TRUE(PlayerDataFile::Save(GameManager::SaveFilePath(), save, error)) << error;
        }
        run = std::make_unique<engine::Engine>(
            engine::EngineSettings{.headless = true, .seed = 3, .seeded = true});
        // Opened before the scene loads, so that events sent while it starts are recorded too.
        EXPECT_TRUE(run->GetEvents().Open((folder.path / "events.jsonl").string(), &error)) << error;
        run->LoadSceneNow(scene);
        run->Step(3);
        Tactics* tactics = engine::FindObjectOfType<Tactics>();
        EXPECT_NE(tactics, nullptr);
        return *tactics;
    }
    // A failed ASSERT here leaves only Tap, not the test that called it; the test goes on and
    // reports its own failures as well.
    void Tap(const std::string& name) {
        engine::Canvas::ForceUpdateCanvases();
        ASSERT_TRUE(engine::UiTest::Click(name)) << name;
        run->Step(3);
    }
    // The order is that of shootersList, so an index in the result is a place in the line-up.
    static std::vector<int> Shirts(const TeamController& team) {
        std::vector<int> out;
        for (const auto& f : team.shootersList) out.push_back(f->num);
        return out;
    }
    PlayerData Saved() const {
        // A save may still be waiting in the write queue; without the flush the file could hold
        // older data.
        if (auto* disk = run->GetSystem<engine::FileWriteQueue>()) disk->Flush();
        PlayerData data;
        std::string error;
        EXPECT_TRUE(PlayerDataFile::Load(GameManager::SaveFilePath(), data, error)) << error;
        return data;
    }

    test::TempFolder folder;
    PlayerData save;
    std::unique_ptr<engine::Engine> run;
};

TEST_F(HubTactics, ClosingThePanelSavesTheLineUpFormationStyleAndTempoForTheNextTime) {
    Tactics& tactics = Launch();
    ASSERT_TRUE(tactics.IsOpen());
    TeamController& team = *tactics.teamController;
    // A copy, because the taps below reorder the team's own list.
    const std::vector<int> before = Shirts(team);
    Tap("TacticsListRow2");
    Tap("TacticsListRow13");
    Tap("TacticsListKeeper1");
    Tap("TacticsListKeeper0");
    Tap("TacticsFormation7");
    Tap("TacticsStyle5");
    tactics.tempoSlider->tempoSli->SetValue(0.8f);
    Tap("TacticsClose");
    EXPECT_FALSE(tactics.IsOpen());
    std::vector<int> expected = before;
    // Tapping row 2 and then row 13 exchanges just those two footballers; the other places must
    // stay as they were.
    std::swap(expected[2], expected[13]);
    const PlayerData data = Saved();
    EXPECT_EQ(std::vector<int>(data.shirtNumFormationSort.begin(), data.shirtNumFormationSort.end()),
              expected);
    EXPECT_EQ(data.formationSortNum, 7);
    EXPECT_EQ(data.playingStyleNum, 5);
    EXPECT_FLOAT_EQ(data.tempoValue, 0.8f);
    // Compared with whoever is in goal after the two keeper taps, so no shirt number is written
    // into the test.
    EXPECT_EQ(data.keeper1ShirtNum, team.keeper->num);

    // The next visit lays the squad out as it was left, and the slider starts from the saved tempo.
    Tactics& again = Launch(false);
    EXPECT_EQ(Shirts(*again.teamController), expected);
    EXPECT_EQ(again.teamController->formationSortNum, 7);
    EXPECT_FLOAT_EQ(again.tempoSlider->tempoSli->value(), 0.8f);
}

TEST_F(HubTactics, ASaveFromAnotherSquadStillShowsEveryFootballerOnce) {
    // Numbers this team may not have, one of them twice, and a formation out of range.
    save.shirtNumFormationSort = {7, 7, 99, 3, 40, 2};
    save.formationSortNum = 12;
    save.playingStyleNum = 0;
    Tactics& tactics = Launch();
    std::vector<int> shown = Shirts(*tactics.teamController);
    std::sort(shown.begin(), shown.end());
    // std::unique only finds neighbours that are equal, hence the sort. If the doubled 7 had come
    // through, it would return an iterator before the end.
    EXPECT_EQ(std::unique(shown.begin(), shown.end()), shown.end());
    EXPECT_EQ(shown.size(), 16u);
    // No formation places nobody and labels nothing; a tap on one puts everything in order.
    EXPECT_EQ(tactics.currentLineUpT->text(), "");
    Tap("TacticsFormation2");
    EXPECT_EQ(tactics.currentLineUpT->text(), "4-4-2");
}

TEST_F(HubTactics, TheTacticsBotPlaysThePanelsWithTapsAndDragsInAKickedOffMatch) {
    // Set before Launch, so the bot has its orders when the match scene starts. The takers value
    // "10:4" is read as 10 for penalties and 4 for free kicks, and seven substitutions are asked
    // for so that two go over the limit of five.
    Autoplay::Configure(
        true, {{"formation", "3"}, {"style", "2"}, {"tempo", "0.7"}, {"subs", "7"}, {"takers", "10:4"}});
    Tactics& tactics = Launch(true, "TacticsMatch");
    TeamController& team = *tactics.teamController;
    // 1200 frames, twenty seconds of play at 60 frames a second, for the bot to finish its whole
    // list.
    run->Step(60 * 20);
    const std::string events = (folder.path / "events.jsonl").string();
    EXPECT_EQ(team.formationSortNum, 3);
    EXPECT_EQ(team.playingStyle, 2);
    EXPECT_EQ(team.penaltyUserNum, 10);
    EXPECT_EQ(team.freekickUserNum, 4);
    EXPECT_FALSE(tactics.IsOpen());
    // Five swaps held and made on closing; the sixth and seventh were refused.
    const auto subs = test::EventsOfKind(events, "mm_sub");
    ASSERT_EQ(subs.size(), 5u);
    // The count is a running total, so the last event carries 5.
    EXPECT_EQ(subs.back()["count"], 5);
    const auto messages = test::MessagesIn(events);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "Sub Limit"), 2);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "Subtitution limit"), 1);
    EXPECT_EQ(test::EventsOfKind(events, "autoplay_done").size(), 1u);
}

}  // namespace
}  // namespace game
