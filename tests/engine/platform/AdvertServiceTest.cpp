/*
 * Drives the advert service through a listener that records what it is told, and checks that a bad
 * settings file gives the built-in settings. The fixture sets a 2 second house advert; its tests
 * ask for a load or a show, step frames where time has to pass, and compare the recorded
 * callbacks. The frame counts decide how much of the advert has run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../core/EngineTestSupport.h"
#include "engine/core/AssetPath.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/AdvertService.h"
#include "engine/ui/UiTest.h"
#include "tests/BadDataFiles.h"

namespace enginetest {
namespace {

using engine::AdvertCompletion;
using engine::AdvertService;

// A screen asking for a rewarded advert, noting what it hears.
class Asker : public engine::Component, public engine::AdvertListener {
public:
    std::vector<std::string> heard;
    // Stays empty until a show completes, so a test can tell an advert still running from one that
    // has ended.
    std::optional<AdvertCompletion> completion;
    void OnAdvertLoaded(const std::string& unit) override { heard.push_back("loaded " + unit); }
    void OnAdvertShowStart(const std::string& unit) override { heard.push_back("start " + unit); }
    void OnAdvertShowFailed(const std::string& unit, const std::string& error, const std::string&) override {
        heard.push_back("failed " + unit + " " + error);
    }
    void OnAdvertShowClick(const std::string& unit) override { heard.push_back("click " + unit); }
    void OnAdvertShowComplete(const std::string&, AdvertCompletion c) override { completion = c; }
};

class AdvertServiceTest : public EngineTest {
protected:
    AdvertServiceTest() {
        engine::AdvertSettings settings;
        // At 60 frames a second this advert ends after about 120 frames.
        settings.houseAdvertSeconds = 2.0f;
        AdvertService::SetSettings(settings);
        asker = engine::GameObject::Create("asker")->AddComponent<Asker>();
    }
    Asker* asker = nullptr;
};

TEST_F(AdvertServiceTest, LoadAnswersOnTheNextFrame) {
    AdvertService::Load("Rewarded_Android", *asker);
    // The answer must not come from inside Load itself, so nothing is heard before a frame is
    // stepped.
    EXPECT_TRUE(asker->heard.empty());
    eng.Step(2);
    EXPECT_EQ(asker->heard, (std::vector<std::string>{"loaded Rewarded_Android"}));
}

TEST_F(AdvertServiceTest, WatchedToTheEndCompletesInRealTimeWhilePaused) {
    const std::string path = ::testing::TempDir() + "advert_events.jsonl";
    eng.GetEvents().Open(path);
    // With scaled time stopped, the advert can finish only if it counts real time.
    engine::Time::SetTimeScale(0.0f);
    AdvertService::Show("Rewarded_Android", *asker, 99);
    EXPECT_TRUE(AdvertService::IsShowing());
    eng.Step(110);  // 1.83 s
    EXPECT_FALSE(asker->completion.has_value());
    // The total is now 125 frames, about 2.08 s, just past the 2 s advert.
    eng.Step(15);
    ASSERT_TRUE(asker->completion.has_value());
    EXPECT_EQ(*asker->completion, AdvertCompletion::Completed);
    EXPECT_FALSE(AdvertService::IsShowing());
    // Closed before reading, so that the event line is in the file.
    eng.GetEvents().Close();
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    EXPECT_NE(line.find(R"("event":"advert","reward":99,"completed":true)"), std::string::npos) << line;
}

TEST_F(AdvertServiceTest, SkipButtonGivesSkippedAndATapOnTheAdvertIsAClick) {
    AdvertService::Show("Rewarded_Android", *asker, 6);
    // The whole test steps 9 frames, 0.15 s, so the advert cannot run out by itself before the
    // skip.
    eng.Step(3);
    ASSERT_TRUE(engine::UiTest::Click("AdvertBody"));
    eng.Step(3);
    EXPECT_EQ(asker->heard.back(), "click Rewarded_Android");
    ASSERT_TRUE(engine::UiTest::Click("SkipButton"));
    eng.Step(3);
    ASSERT_TRUE(asker->completion.has_value());
    EXPECT_EQ(*asker->completion, AdvertCompletion::Skipped);
}

TEST_F(AdvertServiceTest, ASecondShowWhileOneIsUpFails) {
    AdvertService::Show("Rewarded_Android", *asker);
    AdvertService::Show("Rewarded_Android", *asker);
    // No frame is stepped here, so the refusal has to reach the listener during the second Show.
    EXPECT_EQ(asker->heard.back(), "failed Rewarded_Android ALREADY_SHOWING");
}

TEST_F(AdvertServiceTest, AListenerGoneMidShowIsNotCalled) {
    AdvertService::Show("Rewarded_Android", *asker);
    // The 200 frames below are 3.3 s, longer than the advert, so its end falls after the listener
    // was destroyed.
    engine::Destroy(&asker->gameObject());
    eng.Step(200);  // would call a dead listener if it were kept as a raw pointer
    EXPECT_FALSE(AdvertService::IsShowing());
}

TEST(AdvertSettingsFile, EveryKindOfBadFileGivesTheBuiltInSettings) {
    engine::Log::SetQuiet(true);
    const std::string good = testdata::ReadText(engine::AssetPath::Resolve("settings/adverts.json"));
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "st-bad-advert-settings";
    const engine::AdvertSettings builtIn;
    for (const testdata::BadDataFile& bad : testdata::BadDataFiles()) {
        SCOPED_TRACE(bad.kind);
        // Emptied for each kind, so no file left by the last one can be read instead.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        const std::filesystem::path path = folder / "adverts.json";
        // When make returns false the kind is skipped, not failed.
        if (!bad.make(path, good)) continue;
        const engine::AdvertSettings read = AdvertService::ReadSettings(path.string());
        EXPECT_EQ(read.androidGameId, builtIn.androidGameId);
        EXPECT_EQ(read.iosUnitId, builtIn.iosUnitId);
        EXPECT_EQ(read.testMode, builtIn.testMode);
        EXPECT_EQ(read.houseAdvertSeconds, builtIn.houseAdvertSeconds);
    }
    std::filesystem::remove_all(folder);
    engine::Log::SetQuiet(false);
}

}  // namespace
}  // namespace enginetest
