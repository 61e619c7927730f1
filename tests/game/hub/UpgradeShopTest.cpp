// The upgrade shop through its level buttons.
#include <gtest/gtest.h>

#include "HubFixture.h"
#include "game/career/Upgrade.h"

namespace game::test {
namespace {

// `Open` reaches the shop the way a player does, through the hub's button, so `save` must be
// filled in before it is called. `Select` forms the button's name from its number.
class Shop : public HubFixture {
protected:
    Upgrade& Open() {
        LoadoutSc& hub = LaunchHub();
        Tap(LoadoutSc::kShopButton);
        EXPECT_TRUE(hub.upgrade && hub.upgrade->isUpgradeActive);
        return *hub.upgrade;
    }
    void Select(int button) { Tap("MarketButton" + std::to_string(button)); }
};

// Button 1 is the first level of the speech line, raising the value from 20 to 30 for 10 gems.
// With exactly 10 held, the purchase must go through and leave 0, without the refusal panel.
TEST_F(Shop, BuyingWithExactlyThePriceLeavesNoGems) {
    save.gem = 10;
    Upgrade& shop = Open();
    EXPECT_FALSE(Shown(shop.way1[0]));
    Select(1);
    EXPECT_EQ(shop.selectedUp, 1);
    EXPECT_TRUE(Shown(shop.selectedP));
    EXPECT_EQ(TextOf(shop.selButNameT), "Increase +Value Per Speech");
    EXPECT_EQ(TextOf(shop.oldValueT), "20");
    EXPECT_EQ(TextOf(shop.newValueT), "30");
    EXPECT_EQ(TextOf(shop.costText), "10");
    Tap("UpgradeBuyButton");
    EXPECT_EQ(Gm().gem, 0);
    EXPECT_EQ(Gm().motUpLvl, 1);
    EXPECT_EQ(shop.motUp, 30) << "the speech adds more at once";
    EXPECT_FALSE(Shown(shop.neg));
    EXPECT_TRUE(Shown(shop.way1[0]));
    EXPECT_FALSE(Shown(shop.way2[0]));
    EXPECT_TRUE(Shown(shop.mark2[0]));
    // The new level is in the save straight after the tap, before the shop is closed.
    EXPECT_EQ(SavedNow().motUpLvl, 1);
    const auto bought = Events("upgrade");
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0]["button"], 1);
    EXPECT_EQ(bought[0]["level"], 1);
    EXPECT_EQ(bought[0]["gems"], 0);
}

// The buttons used here run three to a line, so button n is level (n - 1) % 3 + 1: 2 is level 2 of
// the first line, 9 is level 3 of the third and 12 level 3 of the fourth.
TEST_F(Shop, LevelsAreBoughtInOrderAndForTheirPrice) {
    save.gem = 5;
    save.tirUpLvl = 2;
    save.motDownLvl = 3;
    Upgrade& shop = Open();
    Select(2);  // level 2 of a line at level 0
    // -1 means no selection. The title still changes, so the player sees which line was tapped.
    EXPECT_EQ(shop.selectedUp, -1);
    EXPECT_EQ(TextOf(shop.selButNameT), "Increase +Value Per Speech");
    EXPECT_FALSE(Shown(shop.selectedP));
    shop.BuyButtonClick();  // nothing selected: nothing bought, nothing refused
    EXPECT_FALSE(Shown(shop.neg));
    EXPECT_EQ(Gm().gem, 5);
    Select(9);  // a line at its top level shows its title only
    EXPECT_EQ(shop.selectedUp, -1);
    EXPECT_EQ(TextOf(shop.selButNameT), "Deacrease -Value After A Game");
    EXPECT_FALSE(Shown(shop.mark3[2]));
    // This line stands at level 2, so its level 3 is next in order and can be selected; only the
    // price stops it. The refusal must leave level and gems alone and log no event.
    Select(12);
    EXPECT_EQ(TextOf(shop.oldValueT), "30");
    EXPECT_EQ(TextOf(shop.newValueT), "45");
    Tap("UpgradeBuyButton");  // 5 gems for a level of 35
    EXPECT_TRUE(Shown(shop.neg));
    EXPECT_EQ(Gm().tirUpLvl, 2);
    EXPECT_EQ(Gm().gem, 5);
    EXPECT_TRUE(Events("upgrade").empty());
    Tap("UpgradeBackButton");
    EXPECT_FALSE(shop.isUpgradeActive);
}

}  // namespace
}  // namespace game::test
