/*
 * Tests the services between the game and the operating system: the data folder and its lock,
 * network reachability, outbound links, vibration and frame pacing. Tests that need files or the
 * event log use a fixture with a scratch folder and a headless engine, and read the log back as
 * text. The rest check rules through tables or against the running machine. Several services keep
 * static state, such as the loaded links and the forced offline flag, so a test that changes it
 * affects what later calls see.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/platform/Browser.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/Vibration.h"
#include "tests/BadDataFiles.h"
#include "tests/WithoutRootRights.h"

namespace platformtest {
namespace {

namespace fs = std::filesystem;

// A scratch folder and a headless engine whose events go to a file there.
class PlatformTest : public ::testing::Test {
protected:
    PlatformTest() {
        engine::Log::SetQuiet(true);
        // The process id keeps test programs running at the same time out of each other's folders.
        dir = fs::temp_directory_path() / ("platform-test-" + std::to_string(::getpid()));
        // Clears what a crashed run with the same process id may have left, so each test starts
        // from an empty folder.
        fs::remove_all(dir);
        fs::create_directories(dir);
        eng.GetEvents().Open((dir / "events.jsonl").string());
    }
    // The log is closed before its folder is deleted. The engine itself is a member and goes after
    // this body has run.
    ~PlatformTest() override {
        eng.GetEvents().Close();
        fs::remove_all(dir);
        engine::Log::SetQuiet(false);
    }
    // Closes the log first so that what was written is in the file. A test therefore calls this
    // after the actions it wants to see logged.
    std::string Events() {
        eng.GetEvents().Close();
        std::ifstream in(dir / "events.jsonl");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    fs::path WriteFile(const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
        return dir / name;
    }

    fs::path dir;
    engine::Engine eng{engine::EngineSettings{.headless = true, .seed = 1, .seeded = true}};
};

TEST_F(PlatformTest, DataFolderIsCreatedAndBecomesThePersistentPath) {
    const fs::path wanted = dir / "a" / "b" / "data";
    std::string chosen, error;
    // The parents a and a/b do not exist either, so Prepare has to create the whole chain.
    ASSERT_TRUE(engine::DataFolder::Prepare(wanted.string() + "/", &chosen, &error)) << error;
    EXPECT_TRUE(fs::is_directory(wanted));
    EXPECT_EQ(chosen, wanted.string());  // no trailing slash: the save file name starts with one
    EXPECT_EQ(std::string(engine::Application::persistentDataPath()), wanted.string());
    // The write probe cleans up after itself; the lock stays while the game runs.
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(wanted)) left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{engine::FolderLock::kFileName});
}

TEST_F(PlatformTest, DataFolderThatCannotBeMadeSaysWhyAndKeepsThePreviousPath) {
    engine::Application::SetPersistentDataPath("/previous");
    // A plain file stands where a folder is needed. The first Prepare below fails because it
    // cannot create a folder under it, the second because the path itself is the file.
    WriteFile("blocker", "not a folder");
    std::string error;
    EXPECT_FALSE(engine::DataFolder::Prepare((dir / "blocker" / "data").string(), nullptr, &error));
    EXPECT_NE(error.find("cannot create data folder"), std::string::npos) << error;
    EXPECT_FALSE(engine::DataFolder::Prepare((dir / "blocker").string(), nullptr, &error));
    EXPECT_NE(error.find("blocker'"), std::string::npos) << error;  // names the path
    // A failed Prepare must not leave the game pointing at a folder it cannot use.
    EXPECT_STREQ(engine::Application::persistentDataPath(), "/previous");
}

TEST_F(PlatformTest, DataFolderThatCannotBeUsedIsAMessageNotACrash) {
    engine::Application::SetPersistentDataPath("/previous");
    const fs::path readOnly = dir / "read-only";
    fs::create_directories(readOnly);
    // This replaces the whole mode, leaving read and enter rights but no write right, so the
    // folder can be opened while creating a file in it fails.
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                  fs::perms::others_exec);
    // Linux file systems commonly allow 255 bytes in a name and 4096 in a path, so 300 and 5000
    // characters are past the limits and fail in the system call.
    const struct {
        const char* label;
        fs::path folder;
        const char* says;
    } cases[] = {
        {"a name longer than the system allows", dir / std::string(300, 'x'), "File name too long"},
        {"a path longer than the system allows", dir / fs::path(std::string(5000, 'y')) / "z",
         "File name too long"},
        {"a folder the player may not write to", readOnly, "is not writable: Permission denied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Root ignores permission bits, so the read-only case would succeed for it. The guard
        // lasts until the end of this round of the loop.
        testdata::WithoutRootRights asPlayer;
        std::string error;
        EXPECT_FALSE(engine::DataFolder::Prepare(c.folder.string(), nullptr, &error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    EXPECT_STREQ(engine::Application::persistentDataPath(), "/previous");
}

TEST_F(PlatformTest, DataFolderInUseByAnotherGameIsRefused) {
    const fs::path shared = dir / "shared";
    fs::create_directories(shared);
    // Another game holds the folder's lock (a lock of its own open file, as another process has).
    const int other = ::open((shared / engine::FolderLock::kFileName).c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(other, 0);
    // An flock lock belongs to the open file, not the process, so this one conflicts with the
    // game's own attempt although both run here. LOCK_NB makes the call fail at once rather than
    // hang if the lock is taken.
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    // The message checked below names the process by the number it finds in the lock file.
    ASSERT_EQ(::pwrite(other, "4242\n", 5, 0), 5);
    std::string error;
    EXPECT_FALSE(engine::DataFolder::Prepare(shared.string(), nullptr, &error));
    EXPECT_NE(error.find("the game is already running with it (process 4242)"), std::string::npos) << error;
    ::close(other);
    // Closing the descriptor released the lock, so the same folder is accepted now. The second
    // call must also pass, although this game already holds the lock.
    EXPECT_TRUE(engine::DataFolder::Prepare(shared.string(), nullptr, &error)) << error;
    EXPECT_TRUE(engine::DataFolder::Prepare(shared.string(), nullptr, &error)) << "this game's own lock";
}

TEST_F(PlatformTest, DefaultDataFolderFollowsTheXdgRules) {
    const char* home = std::getenv("HOME");
    ASSERT_NE(home, nullptr);
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied because the setenv calls below may invalidate the pointer. After that, saved is only
    // tested for null, to tell an unset variable from an empty one.
    const std::string keep = saved ? saved : "";
    const std::string underHome = std::string(home) + "/.local/share/stoppage-time";
    const std::string own = (dir / "xdg").string();
    const struct {
        const char* label;
        std::string value;
        std::string folder;
    } cases[] = {
        {"empty: ignored", "", underHome},
        {"relative: ignored", "data/here", underHome},
        {"absolute: used", own, own + "/stoppage-time"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ::setenv("XDG_DATA_HOME", c.value.c_str(), 1);
        EXPECT_EQ(engine::DataFolder::DefaultPath(), c.folder);
    }
    // The variable is put back because the environment is shared by the whole process, and later
    // tests ask for the default folder too.
    if (saved) {
        ::setenv("XDG_DATA_HOME", keep.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
}

TEST_F(PlatformTest, DefaultDataFolderIsThePerUserPreferenceFolder) {
    // The user's real environment applies here, so just the parts of the path that do not depend
    // on it are checked.
    const std::string path = engine::DataFolder::DefaultPath();
    EXPECT_NE(path.find("stoppage-time"), std::string::npos) << path;
    EXPECT_NE(path.back(), '/');
}

TEST(PlatformReachability, NeedsANonLoopbackInterfaceThatIsUpWithAnAddress) {
    using engine::NetworkInterface;
    using engine::NetworkReachability;
    struct Case {
        const char* name;
        // The three flags after the name are, in order, up, loopback and has an address. In the
        // "cable down" row eth0 keeps its address but is not up, and lo is up but loopback, so
        // neither counts.
        std::vector<NetworkInterface> interfaces;
        NetworkReachability expected;
    };
    const Case cases[] = {
        {"nothing", {}, NetworkReachability::NotReachable},
        {"loopback only", {{"lo", true, true, true}}, NetworkReachability::NotReachable},
        {"cable down",
         {{"lo", true, true, true}, {"eth0", false, false, true}},
         NetworkReachability::NotReachable},
        {"up, no address", {{"wlan0", true, false, false}}, NetworkReachability::NotReachable},
        {"wifi up",
         {{"lo", true, true, true}, {"wlan0", true, false, true}},
         NetworkReachability::ReachableViaLocalAreaNetwork},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::Reachability::FromInterfaces(c.interfaces), c.expected) << c.name;
}

TEST(PlatformReachability, OfflineFlagForcesNotReachable) {
    engine::Reachability::SetForcedOffline(true);
    EXPECT_FALSE(engine::Reachability::IsReachable());
    EXPECT_EQ(engine::Reachability::Current(), engine::NetworkReachability::NotReachable);
    // The flag is static, so leaving it set would make later checks in this process see no
    // network.
    engine::Reachability::SetForcedOffline(false);
    // Compared with the rule applied to this machine's own interfaces, so the test passes with or
    // without a network.
    EXPECT_EQ(engine::Reachability::Current(),
              engine::Reachability::FromInterfaces(engine::Reachability::Interfaces()));
}

TEST_F(PlatformTest, OnlyTheGamesOwnLinksOpenAndHeadlessRunsLogThem) {
    // Two names are enough to open one page by its address and the other by its name.
    const fs::path links = WriteFile("links.json", R"({"links": {"site": "https://example.com/game",
                                                               "store": "https://example.com/store"}})");
    std::string error;
    ASSERT_TRUE(engine::Browser::LoadLinks(links.string(), &error)) << error;
    EXPECT_TRUE(engine::Browser::OpenURL("https://example.com/game"));
    EXPECT_TRUE(engine::Browser::OpenLink("store"));
    EXPECT_FALSE(engine::Browser::OpenURL("https://evil.example.net/"));
    // It begins with a listed address but is not equal to it, so matching by prefix would wrongly
    // let it through.
    EXPECT_FALSE(engine::Browser::OpenURL("https://example.com/game/../../etc"));
    EXPECT_FALSE(engine::Browser::OpenLink("nope"));
    // Read once, after both the accepted and the refused calls, so the searches below also show
    // that refused addresses left no event.
    const std::string events = Events();
    EXPECT_NE(events.find(R"("event":"open_url","url":"https://example.com/game")"), std::string::npos)
        << events;
    EXPECT_NE(events.find(R"("url":"https://example.com/store")"), std::string::npos);
    EXPECT_EQ(events.find("evil"), std::string::npos);
    EXPECT_EQ(events.find("etc"), std::string::npos);
}

TEST_F(PlatformTest, BadLinksFilesAreRefusedWithAReasonAndOpenNothing) {
    struct Case {
        const char* name;
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"broken.json", "{\"links\": {", "not a links file"},
        {"array.json", "[1, 2]", "not a links file"},
        {"number.json", R"({"links": {"site": 7}})", "not an http or https address"},
        {"file.json", R"({"links": {"site": "file:///etc/passwd"}})", "not an http or https address"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(engine::Browser::LoadLinks(WriteFile(c.name, c.text).string(), &error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
        // A refused file leaves no links at all, so neither OpenURL nor OpenLink has anything to
        // match.
        EXPECT_TRUE(engine::Browser::Links().empty()) << c.name;
    }
    std::string error;
    // A missing file is told apart from a malformed one by its reason.
    EXPECT_FALSE(engine::Browser::LoadLinks((dir / "missing.json").string(), &error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
    EXPECT_FALSE(engine::Browser::OpenURL("file:///etc/passwd"));
}

TEST_F(PlatformTest, EveryKindOfBadLinksFileIsRefusedAndOpensNothing) {
    // The shipped file is the sound text that each kind of bad file is made from.
    const std::string good = testdata::ReadText(engine::Browser::DefaultLinksPath());
    for (const testdata::BadDataFile& bad : testdata::BadDataFiles()) {
        SCOPED_TRACE(bad.kind);
        // The kind is part of the name, so each bad file has its own path, and the error must
        // quote that path.
        const fs::path path = dir / (std::string("links, ") + bad.kind);
        if (!bad.make(path, good)) continue;
        std::string error;
        EXPECT_FALSE(engine::Browser::LoadLinks(path.string(), &error));
        EXPECT_NE(error.find(path.string()), std::string::npos) << error;
        EXPECT_TRUE(engine::Browser::Links().empty());
    }
}

TEST(PlatformBrowser, ShippedSettingsNameEveryOutboundPage) {
    std::string error;
    // ASSERT stops here on a load failure, since every name below would then fail as well and hide
    // the reason.
    ASSERT_TRUE(engine::Browser::LoadLinks(engine::Browser::DefaultLinksPath(), &error)) << error;
    for (const char* name : {"rateGame", "makerWebsite", "makerVideoChannel", "siblingGooglePlay",
                             "siblingAppStore", "siblingSteam"}) {
        EXPECT_TRUE(engine::Browser::Link(name).has_value()) << name;
    }
}

TEST_F(PlatformTest, VibrationWithoutADeviceIsLogged) {
    engine::Vibration::Vibrate();
    // Headless runs have nothing to vibrate, so the event in the log is the visible result.
    EXPECT_NE(Events().find(R"("event":"vibrate")"), std::string::npos);
}

// Under vsync the lower of target and refresh wins: 300 on a 60 Hz display gives 60, while 30
// stays 30. Without vsync the display does not limit it, but 5000 is cut to 1000. A target of -1
// follows the display, and a refresh of 0, meaning unknown, counts as 60.
TEST(PlatformFramePacer, RateFollowsTheGameCappedByTheDisplayUnderVsync) {
    struct Case {
        int target;
        bool vsync;
        int refresh;
        int expected;
    };
    const Case cases[] = {
        {300, true, 60, 60}, {300, true, 144, 144}, {30, true, 60, 30},      {300, false, 60, 300},
        {-1, false, 60, 60}, {-1, true, 75, 75},    {5000, false, 60, 1000}, {300, true, 0, 60},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::FramePacer::EffectiveRate(c.target, c.vsync, c.refresh), c.expected)
            << c.target << " " << c.vsync << " " << c.refresh;
    }
}

TEST(PlatformFramePacer, DeltasAddUpToRealTimeWithoutDrift) {
    engine::FramePacer pacer;
    const auto start = std::chrono::steady_clock::now();
    engine::Ticks total = 0;
    for (int i = 0; i < 20; ++i) {
        // Wait comes before NextDelta, so each delta covers the wait of its own frame. At 500
        // frames a second that is about 2 ms, or 40 ms for all 20.
        pacer.Wait(500);
        const engine::Ticks d = pacer.NextDelta();
        EXPECT_GE(d, 0);
        total += d;
    }
    const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The sum of the deltas is held to the clock, not to 40 ms, so a slow machine does not fail
    // the test. Time lost or counted twice between frames would add up and show here.
    EXPECT_NEAR(engine::TicksToSeconds(total), real, 0.002);
    // There is a lower bound alone, 0.04 - 0.001 = 0.039 s, because a busy system may wake the
    // thread late.
    EXPECT_GE(real, 20.0 / 500.0 - 0.001);  // it waited for each frame
}

}  // namespace
}  // namespace platformtest
