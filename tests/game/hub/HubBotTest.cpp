// The hub's autoplay bot, through the same taps a player makes.
#include <gtest/gtest.h>

#include "HubFixture.h"
#include "game/core/Autoplay.h"

namespace game::test {
namespace {

class HubBotRun : public HubFixture {
protected:
    // `done` is checked before each step, so a condition already met costs no frame, and once more
    // at the end, so one met by the last step still counts. At 60 steps a second, 30 seconds
    // allows 1800 steps.
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f) && !done(); ++i) run->Step(1);
        return done();
    }
};

TEST_F(HubBotRun, CaresShopsAndPlaysTheRound) {
    Autoplay::Configure(true, {{"care", "yes"}, {"upgrades", "yes"}});
    save.gem = 10;
    // One speech at the base value of +20 lifts 30 to the 50 checked at the end.
    save.motivation = 30.0f;
    save.tired = 40.0f;
    LaunchHub();
    ASSERT_TRUE(StepUntilScene("PlayMode", 30.0f)) << "the bot pressed next round and played the match";
    const auto care = Events("care");
    ASSERT_FALSE(care.empty());
    EXPECT_EQ(care[0]["kind"], "speech");
    ASSERT_EQ(Events("upgrade").size(), 1u) << "ten gems buy one first level";
    const PlayerData saved = SavedNow();
    EXPECT_EQ(saved.gem, 0);
    EXPECT_GE(saved.motivation, 50.0f);
}

TEST_F(HubBotRun, TakesTheBoostThenContinues) {
    Autoplay::Configure(true, {{"ads", "complete"}});
    LaunchHub();
    LoadoutSc& hub = AfterMatch(1);
    ASSERT_TRUE(StepUntil([&] { return !Shown(hub.afterMatch); }, 30.0f));
    const auto after = Events("after_match");
    ASSERT_EQ(after.size(), 1u);
    EXPECT_FALSE(after[0]["boost"].is_null()) << "the advert's boost was taken before continuing";
    // The fixture's career starts at round 5, so 6 means the match was counted once and that count
    // reached the disk.
    EXPECT_EQ(SavedNow().currentRound, 6);
}

TEST_F(HubBotRun, RechargesARightWithTheWatchAdvertPanel) {
    Autoplay::Configure(true, {{"ads", "complete"}});
    // Both rights are used at the fixture's frozen time, so no wait can bring one back and only
    // the advert can.
    save.hak1 = save.hak2 = true;
    save.saveDate1 = save.saveDate2 = kNow;
    LaunchHub();
    ASSERT_TRUE(StepUntilScene("PlayMode", 40.0f));
    EXPECT_FALSE(Gm().hak1) << "the first right came back by the advert";
}

}  // namespace
}  // namespace game::test
