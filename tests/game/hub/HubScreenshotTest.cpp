#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "HubFixture.h"
#include "tests/game/frontend/WindowFrames.h"

namespace game::test {
namespace {

struct ShotCase {
    const char* name;
    int width, height;
    float dpi;
};

// Draws the hub in a real (hidden) window: the main page, the after-match panel, the shop and the
// watch-advert panel. Skipped where no window opens; run under xvfb-run. Pictures go to
// ST_UI_SCREENSHOT_DIR when set.
class HubScreenshot : public HubFixture, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(HubScreenshot, DrawsEveryPanelForTheDevice) {
    const ShotCase& c = GetParam();
    save.gem = 26;
    save.exp = 900;
    save.level = 3;
    save.cash = 1450;
    save.hak1 = true;
    save.saveDate1 = DeviceClock::AddSeconds(kNow, -500);
    save.formationSortNum = 2;
    save.playingStyleNum = 1;
    save.motUpLvl = 1;
    save.tirCostLvl = 2;
    std::string error;
    ASSERT_TRUE(PlayerDataFile::Save(GameManager::SaveFilePath(), save, error)) << error;
    run = std::make_unique<engine::Engine>(engine::EngineSettings{.headless = false, .seed = 7, .seeded = true});
    WindowFrames shots;
    if (!shots.Open(c.width, c.height, c.dpi, error)) GTEST_SKIP() << "no window here: " << error;
    const auto frame = [&](const std::string& page) {
        run->Step(4);
        EXPECT_GT(shots.Frame(std::string("hub_") + c.name + "_" + page).CountDistinctColors(), 30) << page;
    };
    run->LoadSceneNow("Loadout");
    run->Step(90);
    frame("main");

    Tap(LoadoutSc::kShopButton);
    Tap("MarketButton2");
    frame("shop");
    Tap("UpgradeBackButton");

    Tap(LoadoutSc::kNextRoundButton);
    frame("next-round");
    run->Step(static_cast<int>(LoadoutSc::kNextRoundSeconds * 60));
    frame("round");
    // The match-day panel of a knock-out round, over the page.
    Hub().MatchDay(Gm().selectedCountry, 9);
    frame("match-day");
    Gm().LoadSceneWithName("Loadout");  // back without playing
    run->Step(90);

    Gm().hak2 = true;
    Gm().saveDate2 = kNow;
    Tap(LoadoutSc::kNextRoundButton);
    frame("watch-advert");
    Tap("WatchAdsClose");

    Gm().afterGame = true;
    Gm().matchResult = 1;
    run->LoadSceneNow("Loadout");
    run->Step(90);
    frame("after-match");
}

INSTANTIATE_TEST_SUITE_P(HubDevices, HubScreenshot,
                         ::testing::Values(ShotCase{"phone", 2340, 1080, 400.0f},
                                           ShotCase{"tablet", 2048, 1536, 264.0f},
                                           ShotCase{"desktop", 1280, 720, 96.0f}),
                         [](const ::testing::TestParamInfo<ShotCase>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
}  // namespace game::test
