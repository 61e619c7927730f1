/*
 * Drives whole headless runs of the game through launch, saving, messages and scene changes. A
 * test typically writes a save into its own temporary folder, launches an engine on the first
 * scene, steps some frames and then looks at the manager, the active scene, the message boxes or
 * the files. Saves made by a running game go through a write queue, so Settle flushes it before a
 * test reads the disk. The folder outlives each engine, which lets a second launch act as a
 * restart.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "TempFolder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Engine.h"
#include "engine/core/FileWriteQueue.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/GsWorld.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerDataFile.h"
#include "game/core/SystemMessager.h"
#include "game/core/TeamController.h"
#include "game/scenes/GameScenes.h"
#include "tests/WithoutRootRights.h"

namespace game::test {
namespace {

using engine::Engine;
using engine::SceneManager;

// A headless run of the real scenes with its own data folder.
class GameManagerTest : public ::testing::Test {
protected:
    // The data path is set before any engine exists because tests write saves to SaveFilePath
    // ahead of the launch.
    GameManagerTest() {
        engine::Log::SetQuiet(true);
        engine::Application::SetPersistentDataPath(folder.path.string().c_str());
        engine::Application::SetForcedOffline(false);
        engine::Screen::SetSize(1280, 720, 96.0f);
        RegisterGameScenes();
    }
    // The engine ends first, while the log is still quiet and the folder still exists. The static
    // settings are then put back so that the next test does not inherit them.
    ~GameManagerTest() override {
        run.reset();
        engine::Log::SetQuiet(false);
        engine::Application::SetForcedOffline(false);
    }

    // Starts the game as a launch does: the first scene, then a few frames.
    GameManager& Launch() {
        // Ends the old engine before the new one is built; assigning alone would build the new one
        // first and have two alive at once.
        run.reset();
        run = std::make_unique<Engine>(engine::EngineSettings{.headless = true, .seed = 3, .seeded = true});
        run->LoadSceneNow(FirstSceneName());
        // Two frames are enough for the first scene to start and for a scene change it asks for,
        // such as the one to the tutorial, to take effect.
        run->Step(2);
        // The reference is good only until the next Launch, which destroys the engine behind it.
        return *GameManager::manager;
    }
    // A failed ASSERT leaves only this helper, not the calling test, and it needs a function that
    // returns void.
    void WriteSave(const PlayerData& data) {
        std::string error;
        ASSERT_TRUE(PlayerDataFile::Save(GameManager::SaveFilePath(), data, error)) << error;
    }
    // Waits for the saves asked for so far to reach the disk.
    void Settle() {
        // Needs a live run. An engine without a write queue has nothing to wait for.
        if (auto* disk = run->GetSystem<engine::FileWriteQueue>()) disk->Flush();
    }
    static int MessageBoxes() { return static_cast<int>(engine::FindObjectsOfType<SystemMessager>().size()); }

    // Declared before run and so destroyed after it: no engine outlives its data folder.
    TempFolder folder;
    std::unique_ptr<Engine> run;
};

TEST_F(GameManagerTest, FirstRunCreatesTheSaveAndGoesToTheTutorialWithMusic) {
    // The folder is empty at this point, so the launch finds no save and has to create one.
    GameManager& gm = Launch();
    EXPECT_TRUE(PlayerDataFile::Exists(GameManager::SaveFilePath()));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "tutoMain");
    EXPECT_EQ(gm.tutoNum, 1);
    ASSERT_TRUE(gm.trainingMusicO);
    EXPECT_TRUE(gm.trainingMusicO->transform().IsChildOf(gm.transform()))
        << "the music lives on with the manager";
    auto* music = gm.trainingMusicO->GetComponent<engine::AudioSource>();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->loop);
    EXPECT_EQ(engine::Application::targetFrameRate(), 300);
    EXPECT_TRUE(engine::Screen::neverSleep());
}

TEST_F(GameManagerTest, LaterRunsStayOnTheMainMenuAndKeepOneManager) {
    PlayerData saved;
    saved.tutoDone = true;
    // An unusual amount, so that finding it in the manager proves the save was read.
    saved.cash = 4321;
    WriteSave(saved);
    GameManager& gm = Launch();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MainMenu");
    EXPECT_EQ(gm.cash, 4321);
    // Leaving the menu and coming back loads the menu scene a second time, which is when a second
    // manager could appear.
    gm.LoadSceneWithName("Loadout", true);
    run->Step(2);
    gm.LoadSceneWithName("MainMenu", false);
    run->Step(2);
    EXPECT_EQ(GameManager::manager, &gm);
    EXPECT_EQ(engine::FindObjectsOfType<GameManager>().size(), 1u) << "each scene's copy removes itself";
}

TEST_F(GameManagerTest, BackKeyQuitsOnlyWhenPressedTwiceWithinTheWindow) {
    const struct {
        const char* label;
        int framesBetween;
        bool quits;
    } cases[] = {{"twice within 1.5 s", 60, true}, {"again after 2 s", 120, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A new engine for each case, so neither a quit request nor a message box carries over
        // from the case before.
        Launch();
        engine::Input::InjectBack();
        run->Step(2);
        EXPECT_EQ(MessageBoxes(), 1);
        // The window is checked at 60 frames a second: 2 + 60 frames are about 1.03 s, inside 1.5
        // s, and 2 + 120 are about 2.03 s, outside it.
        run->Step(c.framesBetween);
        engine::Input::InjectBack();
        run->Step(2);
        EXPECT_EQ(run->QuitRequested(), c.quits);
        // The first box lives three seconds and may still be up after two, so the check asks for
        // at least one box and not for an exact count.
        if (!c.quits) {
            EXPECT_GE(MessageBoxes(), 1) << "'Press again for quit' shows again";
        }
    }
}

TEST_F(GameManagerTest, SystemMessageVanishesAfterThreeSecondsEvenWhenPaused) {
    GameManager& gm = Launch();
    // With game time frozen, the box can count its three seconds only in unscaled time.
    engine::Time::SetTimeScale(0.0f);
    gm.ShowSystemMessege("Not enough gems");
    auto* messager = engine::FindObjectOfType<SystemMessager>();
    ASSERT_NE(messager, nullptr);
    ASSERT_TRUE(messager->messageBoxT);
    EXPECT_EQ(messager->messageBoxT->text(), "Not enough gems");
    // 175 frames are about 2.92 s, just short of the limit; the 10 after them make 185, about 3.08
    // s, just past it.
    run->Step(175);
    EXPECT_EQ(MessageBoxes(), 1);
    run->Step(10);
    EXPECT_EQ(MessageBoxes(), 0);
}

TEST_F(GameManagerTest, TirednessAndMotivationStayWithinZeroToHundred) {
    GameManager& gm = Launch();
    // The flag chooses which of the two values a row exercises. 80 + 30 is cut to 100 and 5 - 10
    // is raised to 0, while 99 + 1 lands exactly on the upper end.
    const struct {
        float start, add, expect;
        bool tired;
    } cases[] = {{80, 30, 100, true}, {5, -10, 0, false}, {40, 15, 55, true}, {99, 1, 100, false}};
    for (const auto& c : cases) {
        gm.tired = gm.motivation = c.start;
        if (c.tired) {
            gm.AddTired(c.add);
            EXPECT_FLOAT_EQ(gm.tired, c.expect);
        } else {
            gm.AddMotivation(c.add);
            EXPECT_FLOAT_EQ(gm.motivation, c.expect);
        }
    }
}

TEST_F(GameManagerTest, DeviceClassFromScreenSizeAndDpi) {
    const struct {
        int w, h;
        float dpi;
        bool phone;
    } cases[] = {
        {2340, 1080, 100, true},  // twice as long as wide: a phone whatever its size
        {2340, 1080, 500, true},  {2048, 1536, 264, false},  // 9.7 inches, 4:3
        {1280, 800, 320, true},                              // 4.7 inches
        {1536, 2048, 264, false},                            // portrait tablet
    };
    // 2340 / 1080 is about 2.17, so the shape alone decides, even at 100 dpi where the diagonal
    // would be near 26 inches. For the squarer screens the diagonal decides: 2048 by 1536 is 2560
    // pixels across, and 2560 / 264 gives 9.7 inches. Swapping width and height must not change
    // the answer.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << "@" << c.dpi);
        EXPECT_EQ(GameManager::IsPhone(c.w, c.h, c.dpi), c.phone);
    }
}

// Ways a save file is damaged on a device: each must be kept, and the career carried on.
std::vector<std::pair<const char*, std::string>> DamagedSaves() {
    // The cuts below count from the start of these bytes, so the serialised record must be at
    // least 200 bytes long.
    const auto good = PlayerData().Serialize();
    return {
        {"empty", ""},
        {"garbage", std::string(300, '\x7f')},
        {"truncated", std::string(good.begin(), good.begin() + 200)},
        {"damaged after the header", std::string(good.begin(), good.begin() + 40) + std::string(500, '\x01')},
    };
}

// Opened as binary so that bytes compare exactly. A file that cannot be opened reads as an empty
// string.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(GameManagerTest, EveryDamagedSaveIsKeptAndTheLastGoodSaveIsLoaded) {
    PlayerData saved;
    saved.tutoDone = true;
    saved.cash = 4321;
    // This one save must leave a backup as well, since the loop damages the main file straight
    // away and still expects 4321 back.
    WriteSave(saved);
    const std::string save = GameManager::SaveFilePath();
    int kept = 0;
    for (const auto& [label, bytes] : DamagedSaves()) {
        SCOPED_TRACE(label);
        // The previous engine has to end before the file is damaged, or a write it still had
        // queued could land on top of the damage.
        run.reset();
        std::ofstream(save, std::ios::binary | std::ios::trunc) << bytes;
        GameManager& gm = Launch();
        run->Step(3);
        EXPECT_EQ(gm.cash, 4321) << "the career goes on from the last good save";
        // The number goes up with each damaged file: the first case is kept as .bad1 and the
        // fourth as .bad4, without reusing a name already taken.
        const std::string aside = save + ".bad" + std::to_string(++kept);
        EXPECT_EQ(ReadAll(aside), bytes) << "kept byte for byte as " << aside;
        auto* box = engine::FindObjectOfType<SystemMessager>();
        ASSERT_TRUE(box && box->messageBoxT);
        EXPECT_EQ(box->messageBoxT->text(),
                  "Your saved game could not be read, so your last good save was loaded (the damaged file "
                  "is kept as playerInfo.dat.bad" +
                      std::to_string(kept) + ")");
        // The load below reads the file directly, so the save the game made after its recovery
        // must be on the disk first.
        Settle();
        PlayerData again;
        std::string error;
        EXPECT_TRUE(PlayerDataFile::Load(save, again, error)) << "written again whole: " << error;
    }
    // Looks again after the last case, because a later launch could have replaced a file kept by
    // an earlier one.
    for (int n = 1; n <= kept; ++n) {
        EXPECT_TRUE(std::filesystem::exists(save + ".bad" + std::to_string(n))) << "none is lost: " << n;
    }
}

TEST_F(GameManagerTest, WithTheLastGoodSaveDamagedTooANewCareerStartsAndBothAreKept) {
    PlayerData saved;
    saved.tutoDone = true;
    saved.cash = 4321;
    WriteSave(saved);
    const std::string save = GameManager::SaveFilePath();
    const std::string backup = PlayerDataFile::BackupOf(save).string();
    // Both files are damaged with different texts, so the checks can tell which one ended up under
    // which name.
    std::ofstream(save, std::ios::binary | std::ios::trunc) << "not a save";
    std::ofstream(backup, std::ios::binary | std::ios::trunc) << "not one either";
    GameManager& gm = Launch();
    run->Step(3);
    // Zero and not 4321: nothing of the old career is carried into the new one.
    EXPECT_EQ(gm.cash, 0);
    EXPECT_EQ(ReadAll(save + ".bad1"), "not a save");
    EXPECT_EQ(ReadAll(backup + ".bad1"), "not one either");
    auto* box = engine::FindObjectOfType<SystemMessager>();
    ASSERT_TRUE(box && box->messageBoxT);
    // The message names only the damaged save, although the backup is set aside too.
    EXPECT_EQ(box->messageBoxT->text(),
              "Your saved game could not be read, so a new one was started (the damaged file is kept as "
              "playerInfo.dat.bad1)");
    Settle();
    PlayerData fresh;
    std::string error;
    EXPECT_TRUE(PlayerDataFile::Load(save, fresh, error)) << error;
    // The new career's save must also renew the backup, so that there is a good copy to fall back
    // on again.
    EXPECT_TRUE(PlayerDataFile::Load(backup, fresh, error)) << error;
}

std::vector<std::string> Listing(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    // A directory is listed in no particular order, so the names are sorted to make two listings
    // comparable.
    std::sort(names.begin(), names.end());
    return names;
}

// A save the game cannot open, or a damaged one it cannot move out of the way, is the player's
// career as far as anyone knows: the game says so and stops, and leaves every file as it was.
TEST_F(GameManagerTest, ASaveThatCannotBeOpenedOrKeptStopsTheGameAndIsLeftAlone) {
    namespace fs = std::filesystem;
    const fs::path save = GameManager::SaveFilePath();
    const struct {
        const char* label;
        void (*arrange)(const fs::path& folder, const fs::path& save);
    } cases[] = {
        {"no permission to read it",
         [](const fs::path&, const fs::path& file) { fs::permissions(file, fs::perms::none); }},
        {"a folder where the file should be",
         [](const fs::path&, const fs::path& file) {
             fs::remove(file);
             // The inner folder keeps the outer one from being deleted the way an empty folder
             // could be.
             fs::create_directories(file / "inside");
         }},
        {"damaged, in a folder where nothing can be moved",
         [](const fs::path& dir, const fs::path& file) {
             std::ofstream(file, std::ios::binary | std::ios::trunc) << "damaged";
             // Without write permission on the folder, its entries cannot be created, renamed or
             // removed, though the files in it can still be read.
             fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                      fs::perms::others_exec);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        run.reset();
        // Gives back the rights an earlier case may have taken away; without them the clean-up and
        // the new save below would fail.
        fs::permissions(folder.path, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
        // An earlier case can leave a folder under this name, which a plain remove would not
        // delete while it has contents.
        fs::remove_all(save);
        PlayerData saved;
        saved.tutoDone = true;
        saved.cash = 4321;
        WriteSave(saved);
        c.arrange(folder.path, save);
        // Taken after the case is arranged, so the comparison covers only what the launch itself
        // does.
        const std::vector<std::string> before = Listing(folder.path);
        const std::string bytes = fs::is_regular_file(save) ? ReadAll(save) : "";
        // The backup is still readable in these cases, yet the game must stop rather than carry on
        // from it.
        const std::string backupBytes = ReadAll(PlayerDataFile::BackupOf(save));
        {
            // Root ignores permission bits and would open the file regardless. The block limits
            // the reduced rights to the launch, so the checks after it run with the usual ones.
            testdata::WithoutRootRights asPlayer;
            Launch();
        }
        EXPECT_TRUE(run->QuitRequested());
        EXPECT_EQ(run->ExitCode(), GameManager::kCannotStartExitCode);
        EXPECT_NE(SceneManager::ActiveSceneName(), "tutoMain") << "nothing new starts";
        EXPECT_EQ(Listing(folder.path), before) << "no file made, moved or removed";
        GameManager::manager->Save();
        EXPECT_EQ(Listing(folder.path), before) << "and no later save either";
        if (fs::is_regular_file(save)) {
            EXPECT_EQ(ReadAll(save), bytes) << "not written over";
        }
        EXPECT_EQ(ReadAll(PlayerDataFile::BackupOf(save)), backupBytes) << "nor its backup";
        // Adds the owner's rights without dropping other bits, so that the next case can delete
        // whatever is there.
        fs::permissions(save, fs::perms::owner_all, fs::perm_options::add);
    }
    // The last case leaves the folder locked; it has to be writable again before its files can be
    // removed.
    fs::permissions(folder.path, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
}

TEST_F(GameManagerTest, ASaveTheDiskRefusesIsToldToThePlayerAsBefore) {
    PlayerData saved;
    saved.tutoDone = true;
    WriteSave(saved);
    // Built by hand and not with Launch, because the failing writer has to be in place before the
    // first scene loads.
    run = std::make_unique<Engine>(engine::EngineSettings{.headless = true, .seed = 3, .seeded = true});
    // The worker's disk is full; the frame that asked for the save does not wait to find out.
    run->AddSystem<engine::FileWriteQueue>(
        true, [](const std::filesystem::path& file, std::span<const std::uint8_t>, std::string& error) {
            error = file.string() + ": cannot write: No space left on device";
            return false;
        });
    run->LoadSceneNow(FirstSceneName());
    run->Step(2);
    GameManager& gm = *GameManager::manager;
    gm.cash = 99;
    gm.Save();
    // Makes sure the write has already been refused, so that the check for no message is not just
    // a matter of timing.
    Settle();
    EXPECT_EQ(MessageBoxes(), 0) << "told on the main thread, with the next frame";
    run->Step(1);
    auto* box = engine::FindObjectOfType<SystemMessager>();
    ASSERT_TRUE(box && box->messageBoxT);
    EXPECT_EQ(box->messageBoxT->text(), "The game could not be saved");
}

TEST_F(GameManagerTest, ALoadReadsTheSaveStillOnItsWayToTheDisk) {
    PlayerData saved;
    saved.tutoDone = true;
    saved.cash = 4321;
    WriteSave(saved);
    run = std::make_unique<Engine>(engine::EngineSettings{.headless = true, .seed = 3, .seeded = true});
    run->AddSystem<engine::FileWriteQueue>(
        true, [](const std::filesystem::path& file, std::span<const std::uint8_t> bytes, std::string& error) {
            // The delay keeps the old file, with 4321 in it, on the disk while Load runs.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));  // a slow card
            return engine::AtomicFile::Write(file, bytes, error);
        });
    run->LoadSceneNow(FirstSceneName());
    run->Step(2);
    GameManager& gm = *GameManager::manager;
    gm.cash = 77;
    gm.Save();
    // Each wrong path gives its own number: 0 would mean that nothing was loaded, 4321 that the
    // old file was read. Only the save still in the queue holds 77.
    gm.cash = 0;
    gm.Load();  // as the hub does when it opens
    EXPECT_EQ(gm.cash, 77);
}

TEST_F(GameManagerTest, EveryCareerFieldSurvivesSaveAndLoad) {
    GameManager& gm = Launch();
    gm.currentRound = 7;
    gm.selectedCountry = 12;
    gm.exp = 900;
    gm.cash = 2500;
    gm.gem = 33;
    gm.level = 4;
    gm.motUpLvl = 1;
    gm.tirDownLvl = 2;
    gm.motivation = 61.5f;
    gm.tired = 12.25f;
    gm.hak2 = true;
    gm.tutoDone = true;
    gm.saveDate1 = engine::NrbfDateTime{638'000'000'000'000'000, engine::NrbfDateTime::Kind::Local};
    gm.buyedFlags[30] = true;
    gm.champions[4][0] = 2;
    gm.shirtNumFormationSort = {9, 10, 11};
    gm.keeper2ShirtNum = 23;
    gm.gs->grp[3][1] = 20;
    gm.gs->playoffWinners = {20, 6, 36};
    gm.gs->groupScores[31][7] = 9;
    gm.gs->quarterFinals[5] = 17;
    gm.Save();
    // Copied by value because the next Launch destroys gm together with its career.
    const GsWorld savedWorld = *gm.gs;
    const engine::NrbfDateTime savedDate = gm.saveDate1;

    *gm.gs = GsWorld();  // a restart: the record comes back as the asset ships it
    // There is no Settle before this, so the save has to be complete by the time the old engine
    // has ended.
    GameManager& again = Launch();
    EXPECT_EQ(again.currentRound, 7);
    EXPECT_EQ(again.cash, 2500);
    EXPECT_FLOAT_EQ(again.tired, 12.25f);
    EXPECT_TRUE(again.hak2);
    EXPECT_EQ(again.saveDate1.Ticks(), savedDate.Ticks());
    EXPECT_EQ(again.saveDate1.GetKind(), engine::NrbfDateTime::Kind::Local);
    EXPECT_TRUE(again.buyedFlags[30]);
    EXPECT_EQ(again.champions[4][0], 2);
    EXPECT_EQ(again.shirtNumFormationSort, (std::vector<int>{9, 10, 11}));
    EXPECT_EQ(again.keeper2ShirtNum, 23);
    EXPECT_EQ(again.gs->grp, savedWorld.grp);
    EXPECT_EQ(again.gs->playoffWinners, savedWorld.playoffWinners);
    EXPECT_EQ(again.gs->groupScores, savedWorld.groupScores);
    EXPECT_EQ(again.gs->quarterFinals[5], 17) << "the knock-out lists live beside the save";
}

TEST_F(GameManagerTest, NewCareerAfterAnEliminationStartsClean) {
    PlayerData saved;
    saved.tutoDone = true;
    saved.currentRound = 9;
    saved.cash = 50;
    WriteSave(saved);
    GameManager& gm = Launch();
    gm.eliminated = true;
    // Made outside any scene; it only carries the choices that NewGame reads.
    TeamController team;
    team.formationSortNum = 3;
    team.playingStyle = 4;
    gm.NewGame(team);
    run->Step(2);
    EXPECT_FALSE(gm.eliminated);
    // The starting cash replaces the old 50 and is not added to it.
    EXPECT_EQ(gm.cash, 1000);
    EXPECT_EQ(gm.currentRound, 0);
    EXPECT_TRUE(gm.continueTour);
    EXPECT_FLOAT_EQ(gm.tempoValue, 0.25f);
    EXPECT_EQ(gm.formationSortNum, 3);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Loadout");
}

TEST_F(GameManagerTest, LostNetworkReturnsToTheMenuWithTheMessage) {
    PlayerData saved;
    saved.tutoDone = true;
    WriteSave(saved);
    GameManager& gm = Launch();
    // Leaves the menu first, so that being back on it later proves a scene change.
    gm.LoadSceneWithName("PlayMode", false);
    run->Step(2);
    engine::Time::SetTimeScale(0.0f);
    // Switched off only after the match scene is up, so the launch and the scene load still ran
    // online.
    engine::Application::SetForcedOffline(true);
    gm.CheckInternetAndBackToMenu();
    run->Step(2);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MainMenu");
    EXPECT_EQ(gm.errorMes, "You lost connect") << "the menu shows it once it is up";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "a paused game does not stay frozen";
}

}  // namespace
}  // namespace game::test
