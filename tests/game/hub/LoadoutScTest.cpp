// The hub through its widgets: the next-round checks, team care, match rights, the after-match
// step and what survives a restart.
#include <gtest/gtest.h>

#include "HubFixture.h"
#include "engine/ui/UiQuery.h"
#include "game/career/MatchRights.h"
#include "game/career/Upgrade.h"
#include "game/core/GsWorld.h"

namespace game::test {
namespace {

// Each test edits `save` before the launch, since the hub starts from it; `Gm()` then gives the
// running career and `SavedNow()` the stored one, and several checks depend on the two differing.
class Hub : public HubFixture {};

// Both limits belong to the fit side: motivation 20.0 with tiredness 80.0 starts the round at
// once, while 19.9 or 80.1 brings up the question. The two asking cases each break one limit only,
// so the text shows which check fired.
TEST_F(Hub, FitnessCheckAsksBeforeAnUnfitTeamPlays) {
    const struct {
        float motivation, tired;
        const char* question;  // "" when the round starts at once
    } cases[] = {{20.0f, 80.0f, ""},
                 {19.9f, 50.0f, "Your team need some motivation"},
                 {50.0f, 80.1f, "Your team too tired"}};
    for (const auto& c : cases) {
        save.motivation = c.motivation;
        save.tired = c.tired;
        LoadoutSc& hub = LaunchHub();
        Tap(LoadoutSc::kNextRoundButton);
        // An empty question in the table means the dialogue must stay hidden, so one line covers
        // both outcomes.
        EXPECT_EQ(Shown(hub.quesDialogueForMot), *c.question != '\0') << c.motivation << "/" << c.tired;
        if (*c.question) {
            EXPECT_EQ(TextOf(hub.quesDialogueMotT), c.question);
            EXPECT_FALSE(Shown(hub.nextRound));
            Tap(LoadoutSc::kMotYes);  // yes still plays the round
        }
        EXPECT_TRUE(Shown(hub.nextRound));
        EXPECT_EQ(TextOf(hub.nextRoundText), "Group Stage Round 1");
        // The animation's length is turned into frames at 60 a second, with 5 spare so that
        // rounding cannot leave it one frame short.
        run->Step(static_cast<int>(LoadoutSc::kNextRoundSeconds * 60) + 5);
        EXPECT_TRUE(Shown(hub.tours)) << "the animation ends on the tour page";
        EXPECT_NE(engine::UiQuery::FindByName("GroupMatchStartButton"), nullptr) << "match-day 1's fixtures";
    }
}

// A refusal comes either from the price or from a value already at its end: 199 is one short of
// the massage's 200, tiredness 0 cannot fall and motivation 100 cannot rise. The last part then
// pays for a massage with exactly 200.
TEST_F(Hub, TeamCareThroughItsButtons) {
    const struct {
        const char* button;
        int cash;
        float motivation, tired;
        const char* dialog;  // the refusal, or "" when the question is asked
    } refusals[] = {{LoadoutSc::kMassageButton, 199, 50, 50, "Not enough money!"},
                    {LoadoutSc::kMassageButton, 5000, 50, 0, "No need to do this"},
                    {LoadoutSc::kSpeechButton, 5000, 100, 50, "No need to do this"},
                    {LoadoutSc::kSpeechButton, 150, 10, 50, "Not enough money!"}};
    for (const auto& c : refusals) {
        save.cash = c.cash;
        save.motivation = c.motivation;
        save.tired = c.tired;
        LoadoutSc& hub = LaunchHub();
        Tap(c.button);
        EXPECT_TRUE(Shown(hub.dialogue)) << c.button << " " << c.cash;
        // A refusal goes straight to the plain dialogue; the yes/no question must not open behind
        // it, or the player could still confirm.
        EXPECT_FALSE(Shown(hub.quesDialogue));
        EXPECT_EQ(TextOf(hub.dialogueText), c.dialog);
        EXPECT_EQ(Gm().cash, c.cash);
    }
    // Exactly the price: the massage is given and leaves no cash.
    save.cash = 200;
    save.tired = 50.0f;
    LoadoutSc& hub = LaunchHub();
    Tap(LoadoutSc::kMassageButton);
    // The question only quotes the cost and the effect. Cash and tiredness change on the yes tap
    // below: 200 - 200 = 0 and 50 - 15 = 35.
    ASSERT_TRUE(Shown(hub.quesDialogue));
    EXPECT_EQ(TextOf(hub.quesDialogueCost), " Cost : 200");
    EXPECT_EQ(TextOf(hub.quesDialogueValue), " Tiredness : -15");
    Tap(LoadoutSc::kQuesYes);
    EXPECT_EQ(Gm().cash, 0);
    EXPECT_FLOAT_EQ(Gm().tired, 35.0f);
    EXPECT_EQ(TextOf(hub.dialogueText), "-15 Tiredness");
    // The purchase is stored at once, without leaving the hub, so closing the game cannot bring
    // the cash back.
    EXPECT_EQ(SavedNow().cash, 0);
    const auto care = Events("care");
    ASSERT_EQ(care.size(), 1u);
    EXPECT_EQ(care[0]["kind"], "massage");
    EXPECT_EQ(care[0]["cost"], 200);
    EXPECT_EQ(care[0]["value"], 15);
}

// A used right comes back after 30 minutes, 1800 seconds. The label's seconds run from 60 down to
// 1, not 59 to 0: at 0 s it reads 29:60, at 59 s 29:1 and at 60 s 28:60. At exactly 1800 s it
// reads 0:0 and the right is still used; it is free one second later.
TEST_F(Hub, MatchRightCountsDownByTheDeviceClock) {
    save.hak1 = true;
    save.saveDate1 = kNow;
    LoadoutSc& hub = LaunchHub();
    const struct {
        double seconds;
        const char* text;
    } steps[] = {{0, "29:60"}, {59, "29:1"}, {60, "28:60"}, {-4000, "29:60"}, {1800, "0:0"}, {1801, "Active"}};
    // One hub lives through all the steps. The 1801 step has to stay last, because it frees the
    // right and nothing in the loop uses it again.
    for (const auto& s : steps) {
        DeviceClock::Set(DeviceClock::AddSeconds(kNow, s.seconds));
        run->Step(2);
        EXPECT_EQ(TextOf(hub.hak1text), s.text) << s.seconds;
        EXPECT_EQ(Gm().hak1, s.seconds <= 1800) << "a clock set back keeps the right used";
    }
    // The second right was never used, so its label has no countdown whatever the clock did.
    EXPECT_EQ(TextOf(hub.hak2text), "Active");
}

TEST_F(Hub, RightsAndTheirDatesSurviveARestart) {
    LoadoutSc& hub = AfterMatch(1);
    (void)hub;
    // Continuing is what stores the used right and its date; a restart before this tap would bring
    // back the career from before the match.
    Tap(LoadoutSc::kAfterMatchContinue);
    DeviceClock::Set(DeviceClock::AddSeconds(kNow, 600));
    LoadoutSc& again = Restart();
    EXPECT_TRUE(Gm().hak1);
    // 1800 - 600 leaves 1200 seconds, 20 full minutes, which the label writes as 19:60.
    EXPECT_EQ(TextOf(again.hak1text), "19:60") << "ten minutes of the wait passed while the game was closed";
}

// The panel shows the shorter of the two waits. Right 1 was used 100 s ago, so 1800 - 100 = 1700
// s, or 28:20; right 2, used 40 s ago, would read 29:20.
TEST_F(Hub, BothRightsUsedOpensTheWatchAdvertPanel) {
    save.hak1 = save.hak2 = true;
    save.saveDate1 = DeviceClock::AddSeconds(kNow, -100);
    save.saveDate2 = DeviceClock::AddSeconds(kNow, -40);
    LoadoutSc& hub = LaunchHub();
    Tap(LoadoutSc::kNextRoundButton);
    ASSERT_TRUE(Shown(hub.watchAdsP));
    EXPECT_FALSE(Shown(hub.nextRound));
    EXPECT_EQ(TextOf(hub.watchAdWaitTimeT), "28:20") << "the right used first comes back first";
    hub.GiveReward(1);  // what a watched advert sends
    // The reward frees the first right in the running career and in the save, and closes the
    // panel. One free right is enough for the next tap to start the round.
    EXPECT_FALSE(Gm().hak1);
    EXPECT_FALSE(Shown(hub.watchAdsP));
    EXPECT_FALSE(SavedNow().hak1);
    Tap(LoadoutSc::kNextRoundButton);
    EXPECT_TRUE(Shown(hub.nextRound));
}

// At round 0 both values are set to 50 whatever the save holds, and the result is stored. The
// second visit starts from that stored career with motivation forced to 0 and must give 50 again.
TEST_F(Hub, FirstVisitOfACareerStartsHalfFresh) {
    save.currentRound = 0;
    save.motivation = 5.0f;
    save.tired = 95.0f;
    for (int visit = 0; visit < 2; ++visit) {
        LaunchHub();
        EXPECT_FLOAT_EQ(Gm().motivation, 50.0f);
        EXPECT_FLOAT_EQ(SavedNow().tired, 50.0f);
        save = SavedNow();
        save.motivation = 0.0f;
    }
}

TEST_F(Hub, AfterMatchPaysAdvancesAndSavesOnce) {
    // The argument is the result: 1 is a win for the player here, and 2 gives the defeat in the
    // knockout test.
    LoadoutSc& hub = AfterMatch(1);
    ASSERT_TRUE(Shown(hub.afterMatch));
    EXPECT_EQ(TextOf(hub.afterRes), "You Win!");
    EXPECT_EQ(TextOf(hub.afterMCT), "300");
    EXPECT_EQ(TextOf(hub.afterMGT), "6");
    EXPECT_EQ(TextOf(hub.afterMET), "300");
    EXPECT_EQ(TextOf(hub.afterMotDownT), "Motivation: -35");
    EXPECT_EQ(TextOf(hub.afterTirDownT), "Tiredness: +50");
    // The match's toll is already in the running career while the panel is open (60 - 35 = 25),
    // but the rewards are only shown; they are paid on continue.
    EXPECT_FLOAT_EQ(Gm().motivation, 25.0f);
    EXPECT_FLOAT_EQ(Gm().tired, 90.0f);
    EXPECT_TRUE(Gm().hak1) << "the match used a right";
    int offers = 0;
    // `Shown` gives a bool, so the sum counts the visible offers; exactly one of them may be on
    // screen.
    for (const auto& offer : hub.doubles) offers += Shown(offer);
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(SavedNow().currentRound, 5) << "nothing of the match is on the disk before continuing";

    Tap(LoadoutSc::kAfterMatchContinue);
    // Calls the handler directly, as a late tap would. It must neither pay nor advance again: cash
    // goes from 1000 to 1300, not 1600, and the round from 5 to 6, not 7.
    hub.AfterMatchButton();  // a second tap that slipped through
    const PlayerData saved = SavedNow();
    EXPECT_EQ(saved.currentRound, 6);
    EXPECT_EQ(saved.playedMatchNum, 1);
    EXPECT_EQ(saved.cash, 1300);
    EXPECT_EQ(saved.gem, 6);
    EXPECT_EQ(saved.exp, 300);
    EXPECT_EQ(saved.level, 2);
    EXPECT_TRUE(saved.hak1);
    EXPECT_FLOAT_EQ(saved.tired, 90.0f);
    EXPECT_EQ(TextOf(hub.roundName), "Group Stage Round 2");
    const auto after = Events("after_match");
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0]["cash"], 300);
    // The event carries a null boost when no reward was taken, which keeps it apart from a boost
    // with a number.
    EXPECT_TRUE(after[0]["boost"].is_null());
    ASSERT_EQ(Events("round").size(), 1u);
    EXPECT_EQ(Events("round")[0]["round"], 6);
    EXPECT_EQ(Events("hub").back()["cash"], 1300);
}

TEST_F(Hub, OneBoostAPanelAndItIsPaidWithTheRound) {
    // A win in round 11 takes the title: the round moves on to 12, the tour stops and the champion
    // panel opens.
    save.currentRound = 11;
    LoadoutSc& hub = AfterMatch(1);
    // Only the first of these three rewards may count. The repeat must not raise the cash a second
    // time, and the gem boost must leave the gems at 18.
    hub.GiveReward(HubRewards::kCashBoost);
    hub.GiveReward(HubRewards::kCashBoost);
    hub.GiveReward(HubRewards::kGemBoost);
    EXPECT_EQ(TextOf(hub.afterMCT), "2700");
    EXPECT_EQ(TextOf(hub.afterMGT), "18") << "only one boost a panel";
    for (const auto& offer : hub.doubles) EXPECT_FALSE(Shown(offer));
    EXPECT_EQ(Gm().cash, 1000) << "the boost is paid when the player continues";
    Tap(LoadoutSc::kAfterMatchContinue);
    // The boosted 2700 is added to the 1000 already held.
    EXPECT_EQ(Gm().cash, 3700);
    EXPECT_TRUE(Shown(hub.champion));
    const PlayerData saved = SavedNow();
    EXPECT_EQ(saved.currentRound, 12);
    EXPECT_FALSE(saved.continueTour);
    EXPECT_TRUE(saved.championed);
    EXPECT_EQ(saved.champions[7][0], 1);
    EXPECT_FALSE(saved.hak1 || saved.hak2) << "a title frees both rights";
    EXPECT_EQ(TextOf(hub.roundName), "");
    EXPECT_EQ(Events("after_match")[0]["boost"], HubRewards::kCashBoost);
}

TEST_F(Hub, LostKnockoutEndsTheCareer) {
    // Round 8 is a knockout, so a defeat closes the tour. The round counter still moves on to 9
    // and the 100 experience is still paid.
    save.currentRound = 8;
    LoadoutSc& hub = AfterMatch(2);
    EXPECT_EQ(TextOf(hub.afterRes), "You Lose!");
    EXPECT_TRUE(Shown(hub.doubles[2])) << "only experience was paid, so only it can be boosted";
    Tap(LoadoutSc::kAfterMatchContinue);
    EXPECT_TRUE(Shown(hub.eliminated));
    const PlayerData saved = SavedNow();
    EXPECT_FALSE(saved.continueTour);
    EXPECT_EQ(saved.exp, 100);
    EXPECT_EQ(saved.currentRound, 9);
}

// The match is made durable by the continue tap alone. A restart before it drops the result, the
// boost, the used right and the toll together; a restart after it keeps them all, once.
TEST_F(Hub, KilledOnTheAfterMatchPanelTheMatchCountsOnce) {
    LoadoutSc& hub = AfterMatch(1);
    hub.GiveReward(HubRewards::kExpBoost);
    // Killed before continuing: the career is as it was before the match, nothing half done.
    LoadoutSc& back = Restart();
    EXPECT_FALSE(Shown(back.afterMatch));
    EXPECT_EQ(Gm().currentRound, 5);
    EXPECT_EQ(Gm().cash, 1000);
    EXPECT_EQ(Gm().exp, 0);
    EXPECT_FALSE(Gm().hak1);
    EXPECT_FLOAT_EQ(Gm().motivation, 60.0f);
    // Played again and continued, then killed: paid and advanced exactly once.
    LoadoutSc& panel = AfterMatch(1);
    Tap(LoadoutSc::kAfterMatchContinue);
    (void)panel;
    // No second payment may come from loading: 1000 + 300 stays 1300 and motivation stays 60 - 35
    // = 25.
    Restart();
    EXPECT_EQ(Gm().currentRound, 6);
    EXPECT_EQ(Gm().cash, 1300);
    EXPECT_EQ(Gm().playedMatchNum, 1);
    EXPECT_FLOAT_EQ(Gm().motivation, 25.0f);
}

TEST_F(Hub, NextOpponentBox) {
    const struct {
        int team, round;
        const char* opponent;  // "?" while unknown, else the start of the box's text
    } cases[] = {{7, 5, "|"}, {1, 0, "|"}, {20, 0, "?"}, {36, 3, "?"}};
    for (const auto& c : cases) {
        save.selectedCountry = c.team;
        save.currentRound = c.round;
        LoadoutSc& hub = LaunchHub();
        // Built into a string first, because comparing two `const char*` would compare addresses
        // and not text.
        if (std::string(c.opponent) == "?") {
            EXPECT_EQ(TextOf(hub.nextOpponentText), "?") << c.team;
            EXPECT_EQ(hub.NextOpponentTeam(), -1);
        } else {
            // For a known opponent the test only asks for the separator somewhere in the text, so
            // the names around it may change freely.
            EXPECT_NE(TextOf(hub.nextOpponentText).find(" | "), std::string::npos) << c.team;
        }
    }
}

}  // namespace
}  // namespace game::test
