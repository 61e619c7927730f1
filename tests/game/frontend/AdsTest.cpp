/*
 * Checks what a watched rewarded advert pays out. A test puts fake screens into the scene, asks
 * the manager for an advert by number and steps the engine past its end; the fakes write what
 * reached them into one shared list, which the test compares. The number and the screens present
 * decide the receiver, and a skipped advert or a report for another unit pays nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/AdvertService.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiTest.h"
#include "game/frontend/AdsManager.h"
#include "game/frontend/HubRewardReceiver.h"
#include "game/frontend/PlayModeRewardReceiver.h"
#include "game/frontend/RewardedAdsButton.h"
#include "game/scenes/FrontendTemplates.h"

namespace game::test {
namespace {

// Shared by the fakes and the tests. The fixture empties it before each test, so a case sees just
// its own calls.
std::vector<std::string> calls;

class FakeDirector : public engine::Component, public PlayModeRewardReceiver {
public:
    void TryAgainYesButtonClicked() override { calls.push_back("retry"); }
    void QuickMatchDoubleAdsButtons(int n) override { calls.push_back("double " + std::to_string(n)); }
};

class FakeHub : public engine::Component, public HubRewardReceiver {
public:
    void GiveReward(int n) override { calls.push_back("hub " + std::to_string(n)); }
};

// The advert object as the game manager makes it, a short house advert, and the screens present.
class AdsRouting : public ::testing::Test {
protected:
    AdsRouting() {
        engine::Log::SetQuiet(true);
        calls.clear();
        engine::AdvertSettings settings;
        settings.houseAdvertSeconds = 0.5f;
        // Set before the advert object exists, so the half-second advert is in force from its
        // first frame.
        engine::AdvertService::SetSettings(settings);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::Instantiate(FrontendTemplates::Adverts());
        eng.Step(2);
    }
    ~AdsRouting() override { engine::Log::SetQuiet(false); }

    void AddScreens(bool director, bool hub) {
        if (director) engine::GameObject::Create("Director")->AddComponent<FakeDirector>();
        if (hub) engine::GameObject::Create("Hub")->AddComponent<FakeHub>();
        eng.Step(1);
    }
    // Lets the house advert run to its end.
    void WatchToTheEnd() { eng.Step(60); }
    static RewardedAdsButton& Controller() { return *AdsManager::instance->rewardedAdsButton; }

    // As a member it is built before the constructor's body runs, so the objects created there
    // already have an engine to live in.
    engine::Engine eng{engine::EngineSettings{.headless = true, .seed = 1, .seeded = true}};
};

// One row of the routing table: the number asked for, the screens present and the single call
// expected. With just the director, 5 gives nothing while 6 gives "double 6"; with both screens, 0
// goes to the hub and 120 to the director.
struct RouteCase {
    int reward;
    bool director, hub;
    const char* expected;  // null: nothing
};

class AdsRoutingTable : public AdsRouting, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(AdsRoutingTable, RoutesAWatchedAdvertByItsNumber) {
    const RouteCase& c = GetParam();
    AddScreens(c.director, c.hub);
    ASSERT_NE(AdsManager::instance, nullptr);
    AdsManager::instance->ShowRewardAd(c.reward);
    EXPECT_TRUE(engine::AdvertService::IsShowing());
    WatchToTheEnd();
    EXPECT_FALSE(engine::AdvertService::IsShowing());
    if (c.expected) {
        EXPECT_EQ(calls, std::vector<std::string>{c.expected});
    } else {
        // The message after << is evaluated only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(calls.empty()) << calls.front();
    }
}

INSTANTIATE_TEST_SUITE_P(
    AdsNumbers, AdsRoutingTable,
    ::testing::Values(RouteCase{100, true, true, nullptr}, RouteCase{99, true, false, "retry"},
                      RouteCase{3, false, true, "hub 3"}, RouteCase{0, true, true, "hub 0"},
                      RouteCase{5, true, false, nullptr},  // below 6 outside the hub
                      RouteCase{6, true, false, "double 6"}, RouteCase{120, true, true, "double 120"},
                      RouteCase{99, false, true, nullptr}));

TEST_F(AdsRouting, TheLaterOfTwoRequestsWins) {
    AddScreens(true, true);
    AdsManager::instance->ShowRewardAd(99);
    AdsManager::instance->ShowRewardAd(7);  // refused by the service: one advert is up already
    // Even a refused request replaces the number. The advert started for 99 therefore pays out as
    // 7: one "double 7" and no "retry".
    EXPECT_EQ(Controller().rewardNum, 7);
    WatchToTheEnd();
    EXPECT_EQ(calls, std::vector<std::string>{"double 7"});
}

TEST_F(AdsRouting, SkippedOrForeignAdvertsGiveNothing) {
    AddScreens(true, true);
    AdsManager::instance->ShowRewardAd(99);
    eng.Step(5);
    ASSERT_TRUE(engine::UiTest::Click("SkipButton"));
    eng.Step(5);
    EXPECT_FALSE(engine::AdvertService::IsShowing());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Controller().rewardNum, 99) << "the number stays until the next request";

    // Completion reports are now made by hand. A foreign unit and an unknown outcome are dropped;
    // the last report matches on both counts and pays for the 99 kept from the skipped advert.
    Controller().OnAdvertShowComplete("Another_Unit", engine::AdvertCompletion::Completed);
    Controller().OnAdvertShowComplete(Controller()._adUnitId, engine::AdvertCompletion::Unknown);
    EXPECT_TRUE(calls.empty());
    Controller().OnAdvertShowComplete(Controller()._adUnitId, engine::AdvertCompletion::Completed);
    EXPECT_EQ(calls, std::vector<std::string>{"retry"});
}

TEST_F(AdsRouting, UsesTheAndroidUnitAndHasNoBannersOrInterstitials) {
    EXPECT_EQ(Controller()._adUnitId, engine::AdvertService::Settings().androidUnitId);
    EXPECT_TRUE(engine::AdvertService::isInitialized());
    AdsManager::instance->ShowBanner();
    AdsManager::instance->ShowInterAd();
    eng.Step(2);
    EXPECT_FALSE(engine::AdvertService::IsShowing());
}

}  // namespace
}  // namespace game::test
