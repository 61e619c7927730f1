// Whole careers through the real scenes, played by the bots from the team screen to the end
// panel, and careers killed at chosen moments and started again from the save on the disk.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "HubFixture.h"
#include "engine/core/SceneManager.h"
#include "game/career/HubBot.h"
#include "game/core/Autoplay.h"
#include "game/core/TeamController.h"
#include "game/penalty/HudPlayManager.h"
#include "game/penalty/PlayManager.h"

namespace game::test {
namespace {

int Round() {
    return GameManager::manager ? GameManager::manager->currentRound : -1;
}
bool InScene(const char* name) {
    return engine::SceneManager::ActiveSceneName() == name;
}

class CareerRun : public HubFixture {
protected:
    CareerRun() {
        // A fresh career from the menu: nothing of the hub fixture's career stands.
        save = PlayerData{};
        save.tutoDone = true;
        save.loadoutTutoDone = true;
        HubBot::endedCareers = 0;
    }
    // A fresh career from the menu; the level and the gems buy a locked team.
    void NewCareer(int team) {
        save = PlayerData{};
        save.tutoDone = true;
        save.level = 10;
        save.gem = 1000;
        HubBot::endedCareers = 0;
        Play(team);
    }
    void Play(int team) {
        Autoplay::Configure(true, {{"mode", "career"}, {"team", std::to_string(team)}});
        Launch(1);
    }
    // Steps the run until `done` or the bot's end of the run (seconds of the game's clock).
    bool StepUntil(const std::function<bool()>& done, float seconds = 900.0f) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            if (done()) return true;
            if (run->QuitRequested()) return done();  // the bot ended the run
            run->Step(1);
        }
        return done();
    }
    bool Over() const { return run->QuitRequested(); }
    // Kills the game where it stands and starts it again with the bot, from what is on the disk;
    // the killed run's events are kept here (the new run writes its own log).
    void KillAndRestart(int team) {
        run.reset();
        killedRun = {Events("after_match"), Events("hub")};
        save = SavedOnDisk();
        Play(team);
    }
    struct {
        std::vector<nlohmann::json> afterMatch, hub;
    } killedRun;
};

TEST_F(CareerRun, PlaysToTheChampionOrTheEliminatedPanel) {
    const struct {
        int team;
        const char* result;
        int round;  // where career_end says the career stopped
    } cases[] = {{15, "champion", 11}, {7, "eliminated", 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.team);
        NewCareer(c.team);
        ASSERT_TRUE(StepUntil([&] { return Over(); })) << "the career reached its end panel";
        const auto end = Events("career_end");
        ASSERT_EQ(end.size(), 1u);
        EXPECT_EQ(end[0]["result"], c.result);
        EXPECT_EQ(end[0]["round"], c.round);
        const PlayerData saved = SavedNow();
        EXPECT_FALSE(saved.continueTour);
        // Every round was counted once, in order: skipped play-offs and played matches together.
        std::set<int> counted;
        for (const auto& r : Events("round")) EXPECT_TRUE(counted.insert(r["round"].get<int>()).second) << r;
        EXPECT_EQ(static_cast<int>(Events("after_match").size()), saved.playedMatchNum);
        if (std::string(c.result) == "champion") {
            EXPECT_EQ(saved.currentRound, 12);
            EXPECT_EQ(saved.champions[static_cast<size_t>(c.team)][0], 1) << "the title is in the table";
            ASSERT_EQ(Events("champion").size(), 1u);
            EXPECT_EQ(Events("champion")[0]["round"], 11);
        } else {
            ASSERT_FALSE(Events("eliminated").empty());
        }
    }
}

TEST_F(CareerRun, KilledAnywhereItGoesOnFromItsLastSaveCountingEachRoundOnce) {
    constexpr int kTeam = 15;
    const auto onPitch = [](int round) {
        return [round] { return Round() == round && InScene("PlayMode"); };
    };
    const struct {
        const char* where;
        std::function<bool()> at;
        std::function<bool()> then;  // when set, the kill waits for this too, later in the same match
    } cases[] = {
        // Mid-group: the day's other matches decided, the player's match on the pitch.
        {"group match on the pitch", onPitch(6), nullptr},
        // After a match, before the hub's continue step saves it.
        {"after-match panel",
         [] {
             LoadoutSc* hub = engine::FindObjectOfType<LoadoutSc>();
             return Round() == 7 && hub && hub->AfterMatchPending();
         },
         nullptr},
        // Mid-knock-out: the bracket decided and saved before the player's match.
        {"knock-out on the pitch", onPitch(9), nullptr},
        // The match's end panel has paid its reward, the hub has not counted the match.
        {"knock-out's end panel", onPitch(9),
         [] {
             const PlayManager* director = PlayManager::playManager;
             const HudPlayManager* hud = director ? director->hudPlayManager.Get() : nullptr;
             return hud && hud->matchEndP && hud->matchEndP->activeInHierarchy();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        NewCareer(kTeam);
        ASSERT_TRUE(StepUntil(c.at)) << "the kill point was reached";
        const PlayerData atKickOff = SavedNow();
        if (c.then) {
            ASSERT_TRUE(StepUntil(c.then)) << "the match reached its end panel";
        }
        const int round = Round();
        KillAndRestart(kTeam);
        EXPECT_EQ(save.currentRound, round) << "the match in hand was not counted";
        EXPECT_EQ(save.gem, atKickOff.gem) << "nor paid: it is played again";
        EXPECT_EQ(save.exp, atKickOff.exp);
        EXPECT_TRUE(save.continueTour);
        ASSERT_TRUE(StepUntil([&] { return Over(); })) << "the career went on to its end";
        std::vector<nlohmann::json> counted = killedRun.afterMatch;
        for (const auto& a : Events("after_match")) counted.push_back(a);
        std::set<int> rounds;
        ASSERT_FALSE(killedRun.hub.empty());
        int cash = killedRun.hub.front()["cash"].get<int>();
        for (const auto& a : counted) {
            const int r = a["round"].get<int>();
            EXPECT_TRUE(rounds.insert(r).second) << "round " << r << " was counted twice";
            const int boost = a["boost"].is_null() ? 0 : a["boost"].get<int>();
            cash += a["cash"].get<int>() * (boost == HubRewards::kCashBoost ? 3 : 1);
        }
        const PlayerData saved = SavedNow();
        EXPECT_EQ(saved.playedMatchNum, static_cast<int>(counted.size()));
        EXPECT_EQ(saved.cash, cash) << "each counted match paid once, and nothing else paid cash";
        EXPECT_EQ(Events("career_end").size(), 1u);
    }
}

using HubRounds = HubFixture;

TEST_F(HubRounds, ALaterRoundOpensFromTheSaveFile) {
    save.currentRound = 6;
    LaunchHub();
    Gm().cash = 99999;  // changed in memory, never saved
    Gm().currentRound = 6;
    Reopen();
    EXPECT_EQ(Gm().cash, 1000) << "the hub read the stored career";
}

TEST_F(HubRounds, AfterAWonSemiFinalTheBoxShowsTheOtherFinalist) {
    for (const bool playerFirst : {true, false}) {
        SCOPED_TRACE(playerFirst);
        save.currentRound = 10;
        save.finalTeams = playerFirst ? std::vector<std::int32_t>{7, 22} : std::vector<std::int32_t>{22, 7};
        LoadoutSc& hub = AfterMatch(1);
        Tap(LoadoutSc::kAfterMatchContinue);
        EXPECT_EQ(hub.NextOpponentTeam(), 22);
        EXPECT_EQ(TextOf(hub.roundName), "Final");
        run.reset();
    }
}

TEST_F(HubRounds, ALostPlayoffOrKnockoutEndsTheCareerOnce) {
    const struct { int team, round; } cases[] = {{6, 2}, {7, 8}, {7, 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.round);
        save.selectedCountry = c.team;
        save.currentRound = c.round;
        LoadoutSc& hub = AfterMatch(2);
        Tap(LoadoutSc::kAfterMatchContinue);
        EXPECT_TRUE(Shown(hub.eliminated));
        EXPECT_FALSE(SavedNow().continueTour);
        // The next round's check shows the panel again without a second end.
        hub.NextRoundDone();
        const auto out = Events("eliminated");
        const auto end = Events("career_end");
        ASSERT_EQ(out.size(), 1u);
        ASSERT_EQ(end.size(), 1u);
        EXPECT_EQ(out[0]["round"], c.round);
        EXPECT_EQ(end[0]["result"], "eliminated");
        EXPECT_EQ(end[0]["round"], c.round);
        EXPECT_EQ(SavedNow().champions[static_cast<size_t>(c.team)][0], 0);
        run.reset();
    }
}

TEST_F(HubRounds, TacticsFromTheLineupAreaAreSavedOnClosing) {
    LoadoutSc& hub = LaunchHub();
    ASSERT_NE(hub.teamController.Get(), nullptr) << "the squad was created when the hub opened";
    Tap(LoadoutSc::kOpenTactics);
    Tap(std::string(LoadoutSc::kTacticsPanel) + "Formation3");
    Tap(std::string(LoadoutSc::kTacticsPanel) + "Style2");
    EXPECT_NE(SavedNow().formationSortNum, 3) << "nothing is saved while the panel is open";
    Tap(std::string(LoadoutSc::kTacticsPanel) + "Close");
    const PlayerData saved = SavedNow();
    EXPECT_EQ(saved.formationSortNum, 3);
    EXPECT_EQ(saved.playingStyleNum, 2);
    EXPECT_EQ(TextOf(hub.currentLineUpT), "4-3-3");
    EXPECT_EQ(TextOf(hub.currentPlStyleT), "Stay back and counterattack");
    // The next visit lines the squad up as saved.
    LoadoutSc& again = Reopen();
    ASSERT_NE(again.teamController.Get(), nullptr);
    EXPECT_EQ(again.teamController->formationSortNum, 3);
    EXPECT_EQ(TextOf(again.currentLineUpT), "4-3-3");
}

}  // namespace
}  // namespace game::test
