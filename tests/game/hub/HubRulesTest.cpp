// The hub's rules as plain code: rewards, boosts, the level, team care, match rights, the shop.
#include <gtest/gtest.h>

#include <string>

#include "game/career/HubRewards.h"
#include "game/career/MatchRights.h"
#include "game/career/PlayerLevel.h"
#include "game/career/TeamCare.h"
#include "game/career/UpgradeLines.h"
#include "game/core/DeviceClock.h"

namespace game {
namespace {

// `drawnOffer` is the boost handed in, while the last number of `expected` is the boost really
// offered. They differ after a loss, where 0 or 1 becomes 2.
struct RewardCase {
    int round, result, drawnOffer;
    HubRewards::Rewards expected;
};

// The numbers in `expected` are cash, gems, experience and the boost offered. A win pays 300 cash
// up to round 5 and 100 more for each round after it, so round 8 pays 300 + 3 * 100 = 600.
// Experience equals the cash, and gems are a fiftieth of it: 600 / 50 = 12.
TEST(HubRewards, PayByRoundAndResult) {
    const RewardCase cases[] = {
        {0, 1, 2, {"You Win!", 300, 6, 300, 2}},   // a play-off win
        {4, 1, 0, {"You Win!", 300, 6, 300, 0}},
        {5, 1, 1, {"You Win!", 300, 6, 300, 1}},   // match-day 1
        {6, 1, 1, {"You Win!", 400, 8, 400, 1}},
        {7, 1, 1, {"You Win!", 500, 10, 500, 1}},
        {8, 1, 0, {"You Win!", 600, 12, 600, 0}},  // Last 16
        {11, 1, 0, {"You Win!", 900, 18, 900, 0}},  // the final
        {2, 0, 1, {"Draw!", 100, 2, 150, 1}},
        {6, 0, 0, {"Draw!", 100, 2, 150, 0}},
        // A loss pays only experience, so only experience can be boosted.
        {8, 2, 0, {"You Lose!", 0, 0, 100, 2}},
        {3, 2, 1, {"You Lose!", 0, 0, 100, 2}},
    };
    for (const RewardCase& c : cases) {
        EXPECT_EQ(HubRewards::For(c.round, c.result, c.drawnOffer), c.expected)
            << "round " << c.round << " result " << c.result;
    }
}

// Cash is multiplied by three, gems by two and experience by five, so the final's 900, 18 and 900
// become 2700, 36 and 4500.
TEST(HubRewards, EachBoostMultipliesItsOwnReward) {
    const HubRewards::Rewards final = HubRewards::For(11, 1, 0);
    EXPECT_EQ(HubRewards::Boosted(final, HubRewards::kCashBoost).cash, 2700);
    EXPECT_EQ(HubRewards::Boosted(final, HubRewards::kGemBoost).gem, 36);
    EXPECT_EQ(HubRewards::Boosted(final, HubRewards::kExpBoost).exp, 4500);
    EXPECT_EQ(HubRewards::Boosted(HubRewards::For(8, 2, 0), HubRewards::kExpBoost).exp, 500);
    EXPECT_EQ(HubRewards::Boosted(final, 1), final) << "a match right is no boost";
    // Three times 2000000000 is 6000000000, more than a 32-bit int holds, so the product has to be
    // capped and not wrap to a wrong sum.
    const HubRewards::Rewards huge{"You Win!", 2000000000, 0, 0, 0};
    EXPECT_EQ(HubRewards::Boosted(huge, HubRewards::kCashBoost).cash, 2147483647) << "stays at the top";
}

// A band holds the level, the experience just below its start and the experience at which the next
// level begins. 300 is the first value of level 2, so its band runs from 299 to 700. Level 10 has
// no next level and keeps 10000 as its top however high the experience goes, and a negative value
// falls into the first band.
TEST(PlayerLevel, BandsAtTheirEdges) {
    const struct {
        int exp;
        PlayerLevel::Band band;
    } cases[] = {
        {0, {1, 0, 300}},       {299, {1, 0, 300}},     {300, {2, 299, 700}},     {699, {2, 299, 700}},
        {700, {3, 699, 1150}},  {1699, {4, 1149, 1700}}, {2500, {6, 2499, 3500}}, {6999, {8, 4999, 7000}},
        {9999, {9, 6999, 10000}}, {10000, {10, 9999, 10000}}, {250000, {10, 9999, 10000}}, {-5, {1, 0, 300}},
    };
    for (const auto& c : cases) EXPECT_EQ(PlayerLevel::For(c.exp), c.band) << c.exp;
}

// An empty string means there is nothing to ask. Both limits are strict: exactly 20 motivation and
// exactly 80 tiredness still pass.
TEST(TeamCare, FitnessCheckBounds) {
    EXPECT_EQ(TeamCare::FitnessQuestion(20.0f, 80.0f), "");
    EXPECT_EQ(TeamCare::FitnessQuestion(19.9f, 50.0f), "Your team need some motivation");
    EXPECT_EQ(TeamCare::FitnessQuestion(50.0f, 80.1f), "Your team too tired");
    EXPECT_EQ(TeamCare::FitnessQuestion(10.0f, 95.0f), "Your team need some motivation") << "motivation first";
}

// The numbers after the kind are the cash, the motivation and the tiredness. A massage is
// pointless at tiredness 0 and a speech at motivation 100; an empty answer means the care may go
// ahead.
TEST(TeamCare, RefusalsAndLines) {
    const UpgradeLines::Values base;
    using K = TeamCare::Kind;
    EXPECT_EQ(TeamCare::Refusal(K::Massage, 199, 50, 50, base), "Not enough money!");
    EXPECT_EQ(TeamCare::Refusal(K::Massage, 200, 50, 50, base), "") << "exactly the price is enough";
    EXPECT_EQ(TeamCare::Refusal(K::Massage, 5000, 50, 0, base), "No need to do this");
    EXPECT_EQ(TeamCare::Refusal(K::Speech, 5000, 100, 50, base), "No need to do this");
    EXPECT_EQ(TeamCare::Refusal(K::Speech, 0, 100, 50, base), "Not enough money!") << "money is asked first";
    EXPECT_EQ(TeamCare::CostLine(K::Massage, base), " Cost : 200");
    EXPECT_EQ(TeamCare::ValueLine(K::Massage, base), " Tiredness : -15");
    EXPECT_EQ(TeamCare::ValueLine(K::Speech, base), " Motivation : +20");
    EXPECT_EQ(TeamCare::DoneLine(K::Massage, base), "-15 Tiredness");
    EXPECT_EQ(TeamCare::DoneLine(K::Speech, base), "+20 Motivation");
}

// Minutes are 29 less the whole minutes passed, and seconds are 60 less the remainder, without
// padding. For 61 seconds that is 29 - 1 and 60 - 1, "28:59". A full minute therefore reads ":60",
// and values outside the half hour are held at its ends.
TEST(MatchRights, CountdownAsTheHubShowsIt) {
    const struct {
        // 64 bits wide because the 9000000000 case does not fit in 32.
        std::int64_t elapsed;
        const char* text;
    } cases[] = {{0, "29:60"}, {59, "29:1"}, {60, "28:60"}, {61, "28:59"}, {1799, "0:1"},
                 {1800, "0:0"}, {-3600, "29:60"}, {9000000000, "0:0"}};
    for (const auto& c : cases) EXPECT_EQ(MatchRights::Countdown(c.elapsed), c.text) << c.elapsed;
    // The text already reads "0:0" at 1800 seconds, but the right comes back only one second
    // later.
    EXPECT_FALSE(MatchRights::Recharged(1800));
    EXPECT_TRUE(MatchRights::Recharged(1801));
    EXPECT_FALSE(MatchRights::Recharged(-100000)) << "a clock set back keeps the right used";
}

// Rounding halves up would turn 2.5 into 3, so the pair 2.5 and 3.5 tells the two ways apart. A
// date before the use gives a negative count, which is not clamped here.
TEST(MatchRights, ElapsedRoundsHalvesToEven) {
    const engine::NrbfDateTime used(638000000000000000, engine::NrbfDateTime::Kind::Local);
    EXPECT_EQ(MatchRights::ElapsedSeconds(used, DeviceClock::AddSeconds(used, 2.5)), 2);
    EXPECT_EQ(MatchRights::ElapsedSeconds(used, DeviceClock::AddSeconds(used, 3.5)), 4);
    EXPECT_EQ(MatchRights::ElapsedSeconds(used, DeviceClock::AddSeconds(used, -30.0)), -30);
}

TEST(MatchRights, UseTakesTheFirstFreeRight) {
    bool hak1 = false, hak2 = false;
    engine::NrbfDateTime d1, d2;
    const engine::NrbfDateTime t1(1000, engine::NrbfDateTime::Kind::Local);
    const engine::NrbfDateTime t2(2000, engine::NrbfDateTime::Kind::Local);
    const engine::NrbfDateTime t3(3000, engine::NrbfDateTime::Kind::Local);
    MatchRights::Use(hak1, hak2, d1, d2, t1);
    EXPECT_TRUE(hak1);
    EXPECT_FALSE(hak2);
    MatchRights::Use(hak1, hak2, d1, d2, t2);
    EXPECT_TRUE(hak2);
    MatchRights::Use(hak1, hak2, d1, d2, t3);
    EXPECT_EQ(d1, t1);
    EXPECT_EQ(d2, t3) << "with both used the second's date moves to now";
    // The larger elapsed time decides, whichever right it belongs to: 100 seconds leave 29 - 1
    // minutes and 60 - 40 seconds. Once that right is back the text is a plain "0", not "0:0".
    EXPECT_EQ(MatchRights::FirstBack(100, 40), "28:20");
    EXPECT_EQ(MatchRights::FirstBack(40, 100), "28:20") << "the right used earlier comes back first";
    EXPECT_EQ(MatchRights::FirstBack(1801, 0), "0");
}

// Levels run from 0, nothing bought, to 3. The second argument supplies the value that stays when
// a line's level is outside that range, as with 7 here.
TEST(UpgradeLines, ButtonsLevelsAndValues) {
    EXPECT_EQ(UpgradeLines::ValuesFor({0, 0, 0, 0, 0, 0}, {}), (UpgradeLines::Values{200, 200, 15, 20, 50, 35}));
    EXPECT_EQ(UpgradeLines::ValuesFor({3, 3, 3, 3, 3, 3}, {}), (UpgradeLines::Values{60, 60, 45, 50, 15, 15}));
    UpgradeLines::Values kept;
    kept.motUp = 99;
    EXPECT_EQ(UpgradeLines::ValuesFor({7, 0, 0, 0, 0, 0}, kept).motUp, 99) << "an odd level leaves the value";
    // Three buttons belong to each line, in order of level: the line is (button - 1) / 3 and the
    // level is the remainder plus one. Button 12 gives 11 / 3 = 3 and 2 + 1 = 3. Numbers outside 1
    // to 18 give -1 for both.
    const struct {
        int button, line, level;
    } buttons[] = {{1, 0, 1}, {3, 0, 3}, {4, 1, 1}, {12, 3, 3}, {18, 5, 3}, {0, -1, -1}, {19, -1, -1}};
    for (const auto& b : buttons) {
        EXPECT_EQ(UpgradeLines::LineOf(b.button), b.line) << b.button;
        EXPECT_EQ(UpgradeLines::LevelOf(b.button), b.level) << b.button;
    }
    EXPECT_STREQ(UpgradeLines::Title(UpgradeLines::TirUp), "Increase -Value Per Massage");
    // The first number is the level owned and the second the level wanted, which must be exactly
    // the next one. A level already owned is refused as well.
    EXPECT_TRUE(UpgradeLines::CanSelect(0, 1));
    EXPECT_FALSE(UpgradeLines::CanSelect(0, 2)) << "levels are bought in order";
    EXPECT_FALSE(UpgradeLines::CanSelect(3, 3));
    EXPECT_TRUE(UpgradeLines::CanBuy(1, 2, 20, 20)) << "equal gems buy";
    EXPECT_FALSE(UpgradeLines::CanBuy(1, 2, 19, 20));
}

}  // namespace
}  // namespace game
