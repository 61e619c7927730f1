#include <gtest/gtest.h>

#include <string>

#include "game/core/Autoplay.h"
#include "game/penalty/PenaltyBot.h"
#include "tests/game/frontend/MenuFixture.h"

namespace game::test {
namespace {

class PenaltyBotRun : public MenuFixture {
protected:
    // Quick matches from the menu until the bot quits or the virtual minutes run out.
    void PlayUntilQuit(float seconds) {
        PenaltyBot::finishedMatches = 0;
        Launch(2);
        for (int i = 0; i < static_cast<int>(seconds * 60.0f) && !run->QuitRequested(); ++i) run->Step(1);
    }
};

TEST_F(PenaltyBotRun, PlaysTheAskedNumberOfQuickMatchesWithTouchesThenQuits) {
    const struct {
        const char* retry;
        const char* aim;
        const char* dive;
        const char* curve;
        size_t shootouts;
    } cases[] = {
        {"yes", "random", "random", "random", 0},
        // Wide of the post every time and every free kick released over the stand, no retry: two
        // lost shoot-outs with the player in goal too.
        {"no", "5.5:1", "0", "0.5:0.5:0.5:0.98", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("retry ") + c.retry + ", aim " + c.aim + ", dive " + c.dive);
        Autoplay::Configure(true, {{"mode", "quick"},
                                   {"matches", "2"},
                                   {"retry", c.retry},
                                   {"aim", c.aim},
                                   {"hold", "0.4"},
                                   {"dive", c.dive},
                                   {"curve", c.curve}});
        PlayUntilQuit(60.0f * 20.0f);
        EXPECT_TRUE(run->QuitRequested());
        EXPECT_EQ(PenaltyBot::finishedMatches, 2);
        EXPECT_EQ(Events("quick_match").size(), 2u);
        EXPECT_EQ(Events("match_end").size(), 2u);
        EXPECT_EQ(Events("shootout_end").size(), c.shootouts);
        const auto kicks = Events("kick_result");
        ASSERT_FALSE(kicks.empty());
        // The bot swipes: none of its penalties runs out of time (a free kick released off the goal
        // is refused and may).
        for (const auto& kick : kicks) {
            if (kick.value("player", false) && kick.value("kind", "") == "penalty") {
                EXPECT_FALSE(kick.value("timeout", true)) << kick.dump();
            }
        }
    }
}

TEST_F(PenaltyBotRun, AHoldAskedForAnAgeStillEndsAndTheMatchGoesOn) {
    // Set straight, as a test or a bot of our own would, past the command line's check.
    Autoplay::Configure(true, {{"mode", "quick"}, {"matches", "1"}, {"retry", "no"}, {"hold", "1e9"}});
    PlayUntilQuit(60.0f * 6.0f);
    EXPECT_TRUE(run->QuitRequested());
    EXPECT_EQ(PenaltyBot::finishedMatches, 1);
}

}  // namespace
}  // namespace game::test
