/*
 * Lets the autoplay work the menu by itself and checks where it ends: on the pitch, in the hub, or
 * still on the main menu with a logged reason. The save and the autoplay options are set before
 * the launch, because the launch writes the save and already runs frames of the menu. Results are
 * read from the active scene, the game manager and the events log.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "game/core/TeamsList.h"
#include "game/core/TeamsScriptable.h"

namespace game::test {
namespace {

class MenuBot : public MenuFixture {};

TEST_F(MenuBot, QuickMatchBuysTheAskedTeamAndReachesThePitch) {
    // Team 5 is locked: level 6 and 90 gems, exactly what the player has.
    save.level = 6;
    save.gem = 90;
    Autoplay::Configure(true, {{"mode", "quick"}, {"team", "5"}});
    Launch(2);
    ASSERT_TRUE(StepUntilScene("PlayMode", 40.0f));
    const auto draws = Events("quick_match");
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0]["player"], 5);
    // 90 gems less the price of 90, so the purchase was made and paid for.
    EXPECT_EQ(Gm().gem, 0);
    EXPECT_TRUE(Gm().buyedFlags[5]);
    EXPECT_TRUE(Gm().isItQuickMatch);
    EXPECT_EQ(Gm().playingTeam1, 5);
}

TEST_F(MenuBot, CareerWithARandomOpenTeamReachesTheHub) {
    // A fresh data folder: the only save is the one saying the tutorial is done.
    Autoplay::Configure(true, {{"mode", "career"}});
    Launch(2);
    ASSERT_TRUE(StepUntilScene("Loadout", 30.0f));
    EXPECT_TRUE(Gm().continueTour);
    const auto& team = *TeamsList::DesignerRecords()[static_cast<size_t>(Gm().selectedCountry)];
    EXPECT_LE(team.openLevel, 0) << "a level-0 player only has the free teams";
}

TEST_F(MenuBot, StopsWithAReasonWhenOfflineOrTheTeamIsOutOfReach) {
    struct Case {
        bool offline;
        std::string mode, team, reason;
    };
    for (const Case& c : {Case{true, "quick", "1", "no internet connection, so no quick match"},
                          Case{false, "career", "0", "team 0 is locked: it needs level 10 and 300 gems"},
                          Case{false, "career", "40", "there is no team 40"}}) {
        engine::Application::SetForcedOffline(c.offline);
        Autoplay::Configure(true, {{"mode", c.mode}, {"team", c.team}});
        // Launching again replaces the previous case's engine. 480 frames are eight virtual
        // seconds, enough for the autoplay to give up.
        Launch(60 * 8);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainMenu") << c.reason;
        const auto stops = Events("autoplay_stopped");
        // The count of one holds only if the launch starts with an events log free of the earlier
        // cases' stops.
        ASSERT_EQ(stops.size(), 1u) << c.reason;
        EXPECT_EQ(stops[0]["reason"], c.reason);
    }
}

}  // namespace
}  // namespace game::test
