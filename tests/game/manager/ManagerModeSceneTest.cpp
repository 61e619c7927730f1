/*
 * Runs career matches in the real match scene without a window, from kick-off through set pieces,
 * an app pause and the end panel, and also a launch that has to be refused. `Play` builds a fresh
 * engine and loads the scene, `Screen` finds the match screen in it, and `KickOff` closes the
 * tactic panel and starts play; the tests then step frames and read the match state. The log's
 * quiet mode, the autoplay settings and the chosen teams outlive an engine, so the destructor puts
 * them back. Events go to a file that is read only after it has been closed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/platform/AdvertService.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Autoplay.h"
#include "game/core/CareerMatchLaunch.h"
#include "game/core/GameManager.h"
#include "game/core/ShooterController.h"
#include "game/core/TeamController.h"
#include "game/manager/ManagerModeCont.h"
#include "game/manager/ManagerModeMatch.h"
#include "game/manager/TextSpeeker.h"
#include "game/penalty/PlayManager.h"
#include "game/scenes/GameScenes.h"
#include "game/squad/Tactics.h"
#include "tests/game/core/TempFolder.h"
#include "tests/game/penalty/PlayModeMatch.h"

namespace game::test {

namespace {

// A career group match in the real "PlayMode" scene, headless: team 2 (the player's) at home to
// team 7.
class ManagerModeScene : public ::testing::Test {
protected:
    ManagerModeScene() {
        engine::Log::SetQuiet(true);
        // Points saved data at the temporary folder before an engine exists, so a run starts
        // without a save and leaves nothing behind.
        engine::Application::SetPersistentDataPath(folder.path.string().c_str());
        engine::Screen::SetSize(1280, 720, 96.0f);
        engine::AdvertSettings adverts;
        // A one-second advert keeps the number of stepped frames small.
        adverts.houseAdvertSeconds = 1.0f;
        engine::AdvertService::SetSettings(adverts);
        RegisterGameScenes();
    }
    ~ManagerModeScene() override {
        // The engine goes first, while the settings and the folder it was run with are still in
        // place.
        run.reset();
        Autoplay::Configure(false, {});
        CareerMatchLaunch::Clear();
        engine::Log::SetQuiet(false);
    }
    PlayManager& Play(std::uint64_t seed) {
        // `make_unique` builds the new engine before the assignment drops the old one, so without
        // this reset two engines would exist at once.
        run.reset();
        run = std::make_unique<engine::Engine>(
            engine::EngineSettings{.headless = true, .seed = seed, .seeded = true});
        // Opened before the scene loads, so that events sent during loading are recorded too.
        run->GetEvents().Open(events);
        PlayManager* play = PlayModeMatch{false, false}.Load(*run);
        EXPECT_NE(play, nullptr);
        GameManager::manager->managerTutoDone = true;
        return *play;
    }
    ManagerModeCont& Screen(PlayManager& play) {
        auto* cont = play.objectsManager->GetComponentInChildren<ManagerModeCont>(true);
        EXPECT_NE(cont, nullptr);
        return *cont;
    }
    // Kicks off once the start-up steps are done (the list is built half a second after them).
    // The tactic panel shown before kick-off is closed as it is.
    void KickOff(ManagerModeCont& cont) {
        // One second of frames, which covers the half-second wait for the list; closing the panel
        // earlier would find no tactics object.
        run->Step(60);
        ASSERT_TRUE(cont.tactics);
        cont.tactics->TacticExitButton();
        EXPECT_FALSE(cont.tacticOpen);
        cont.PlayButton();
    }
    // Gives up silently after `maxFrames`, so the caller has to check for itself that the
    // condition was reached.
    void StepUntil(const std::function<bool()>& done, int maxFrames) {
        for (int frame = 0; !done() && frame < maxFrames; ++frame) run->Step(1);
    }
    // Closing the file first gets buffered events onto the disk. It also ends recording for this
    // run, so call it once the events of interest have happened.
    std::string EventsText() {
        run->GetEvents().Close();
        std::ifstream in(events);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // The order matters: `events` is built from `folder`, and `run`, declared last, is destroyed
    // before the folder.
    TempFolder folder;
    std::string events = (folder.path / "events.jsonl").string();
    std::unique_ptr<engine::Engine> run;
};

}  // namespace

// The bot is configured before each scene is loaded and plays with no help from the test. A limit
// of 60 * 600 = 36000 frames, ten minutes at 60 a second, keeps a stuck match from hanging the
// run.
TEST_F(ManagerModeScene, TheBotPlaysWholeMatchesToTheEndPanel) {
    for (std::uint64_t seed : {3u, 11u}) {
        Autoplay::Configure(true, {{"speed", "8"}, {"touchline", "7"}});
        PlayManager& play = Play(seed);
        ManagerModeCont& cont = Screen(play);
        MatchState& state = *cont.managerModeMatch->State();
        // The set pieces are the penalty and free-kick bots'; a real kick takes a few seconds.
        StepUntil(
            [&] { return play.hudPlayManager->matchEndP && play.hudPlayManager->matchEndP->activeSelf(); },
            60 * 600);
        ASSERT_TRUE(cont.matchFinish) << "seed " << seed;
        EXPECT_GT(state.timeCount, 90.0f);
        const GameManager& gm = *GameManager::manager;
        EXPECT_EQ(gm.team1GoalsForGroup, state.team1Score);
        EXPECT_EQ(gm.team2GoalsForGroup, state.team2Score);
        // The career's result code is 0 for a draw, 1 when team 1 wins and 2 when team 2 does, so
        // 2:1 gives 1.
        const int expected =
            state.team1Score == state.team2Score ? 0 : (state.team1Score > state.team2Score ? 1 : 2);
        EXPECT_EQ(gm.matchResult, expected);
        // The feed (hidden with the screen under the end panel) keeps the three newest lines, the
        // newest on top, each stamped with its minute.
        const TextSpeeker& feed = *cont.textSpeeker;
        ASSERT_TRUE(cont.textSpeeker);
        ASSERT_EQ(feed.talkBars.size(), TextSpeeker::kMaxBars);
        for (const auto& bar : feed.talkBars) {
            ASSERT_TRUE(bar);
            ASSERT_NE(bar->GetComponent<engine::RectTransform>(), nullptr);
            ASSERT_NE(bar->GetComponentInChildren<engine::Text>(true), nullptr);
        }
        // The bars in the list must be the only children: a line pushed out has to be destroyed,
        // not just forgotten.
        EXPECT_EQ(feed.transform().childCount(), static_cast<int>(TextSpeeker::kMaxBars));
        const auto y = [](const engine::Ref<engine::GameObject>& bar) {
            return bar->GetComponent<engine::RectTransform>()->anchoredPosition().y;
        };
        // The list runs from oldest to newest, and a larger y is higher on the screen, so index 2
        // must lie above 1 and 1 above 0.
        EXPECT_GT(y(feed.talkBars[2]), y(feed.talkBars[1]));
        EXPECT_GT(y(feed.talkBars[1]), y(feed.talkBars[0]));
        const std::string newest = feed.talkBars[2]->GetComponentInChildren<engine::Text>(true)->text();
        // The five characters are the minute and its separator, so the newest line dates from
        // minute 90.
        EXPECT_EQ(newest.substr(0, 5), "90 - ") << newest;
        const std::string log = EventsText();
        EXPECT_NE(log.find("\"event\":\"mm_end\""), std::string::npos);
        EXPECT_NE(log.find("\"phase\":\"halftime\""), std::string::npos);
        EXPECT_NE(log.find("\"event\":\"mm_button\""), std::string::npos);
        EXPECT_NE(log.find("\"event\":\"match_end\""), std::string::npos);
    }
}

// Even kicks are free kicks and odd ones penalties; from kick 3 on the match runs fast, kick 4
// belongs to the opponent and kick 1 misses. Kicks 0, 2, 3 and 5 therefore give the player 4
// goals, and kick 4 gives the opponent 1.
TEST_F(ManagerModeScene, SetPiecesGoToThePitchAndBackManyTimes) {
    PlayManager& play = Play(5);
    ManagerModeCont& cont = Screen(play);
    ManagerModeMatch& match = *cont.managerModeMatch;
    MatchState& state = *match.State();
    KickOff(cont);
    TeamController& player = *play.team1;  // team 2 is the player's country and plays at home
    // Fixed takers make the scorer in the event log predictable: a free-kick goal must name slot
    // 8.
    player.freekickUserNum = 8;
    player.penaltyUserNum = 9;
    int playerGoals = 0, opponentGoals = 0;
    for (int kick = 0; kick < 6; ++kick) {
        const bool fast = kick >= 3;
        // The button toggles, so it is pressed only when the wanted speed differs, which happens
        // once, before kick 3.
        if (fast != cont.doubleSpeed) cont.SpeedButton();
        const bool freekick = kick % 2 == 0;
        const bool playerKicks = kick != 4;
        state.isPlayerUsing = playerKicks;
        state.isMatchInPosition = true;
        if (freekick) {
            match.StartFreekick();
        } else {
            match.StartSinglePenalty();
        }
        // The change to the pitch is not complete inside the call, so two frames pass before it is
        // checked.
        run->Step(2);
        ASSERT_TRUE(play.isThereAFreekick) << "kick " << kick;
        EXPECT_FALSE(play.objectsManager->activeSelf());
        EXPECT_EQ(static_cast<bool>(play.objectsFreekick), freekick) << "kick " << kick;
        const bool goal = kick != 1;
        // No ball is kicked: the result is handed straight to the return path, which makes goal
        // and miss certain.
        if (freekick) {
            play.BackFromFreekickMode(goal);
        } else {
            play.BackFromSinglePenaltyMode(goal);
        }
        // The conditional picks the counter itself, not a copy, so the addition lands in the right
        // one.
        if (goal) (playerKicks ? playerGoals : opponentGoals) += 1;
        run->Step(1);
        EXPECT_FALSE(play.isThereAFreekick);
        EXPECT_TRUE(play.objectsManager->activeSelf());
        // Coming back must restore the speed chosen before the kick, 8 or 1, whatever the pitch
        // ran at.
        EXPECT_EQ(engine::Time::timeScale(), fast ? 8.0f : 1.0f) << "kick " << kick;
        // The goal's show holds the match for its five seconds, then it runs on.
        StepUntil([&] { return !cont.IsScoreboardShowing(); }, 60 * 6);
        EXPECT_TRUE(state.matchPlaying) << "kick " << kick;
        EXPECT_FALSE(state.isMatchInPosition);
    }
    EXPECT_EQ(state.team1Score, playerGoals);
    EXPECT_EQ(state.team2Score, opponentGoals);
    const std::string log = EventsText();
    // The name is looked up from the same slot, so number and name in the event must belong to one
    // footballer.
    EXPECT_NE(
        log.find("\"scorer\":8,\"name\":\"" + player.shootersList[8]->actorName + "\",\"from\":\"freekick\""),
        std::string::npos);
    EXPECT_NE(log.find("\"from\":\"penalty\""), std::string::npos);
}

TEST_F(ManagerModeScene, ASetPieceThatCannotStartLetsTheMatchGoOn) {
    PlayManager& play = Play(8);
    ManagerModeCont& cont = Screen(play);
    ManagerModeMatch& match = *cont.managerModeMatch;
    KickOff(cont);
    // Emptying the template leaves nothing to build the pitch from, so the start fails. The match
    // screen must stay active and the waiting position be cleared, or play would not go on.
    for (const bool freekick : {true, false}) {
        (freekick ? play.freekicksP : play.penaltiesP) = engine::Template{};
        match.State()->isMatchInPosition = true;
        if (freekick) {
            match.StartFreekick();
        } else {
            match.StartSinglePenalty();
        }
        run->Step(2);
        EXPECT_FALSE(play.isThereAFreekick);
        EXPECT_TRUE(play.objectsManager->activeSelf());
        EXPECT_TRUE(match.State()->matchPlaying);
        EXPECT_FALSE(match.State()->isMatchInPosition);
    }
    // The flags alone could look right with a frozen clock, so two more seconds must really move
    // the minute.
    const float minute = match.GetTimeCount();
    run->Step(60 * 2);
    EXPECT_GT(match.GetTimeCount(), minute);
}

TEST_F(ManagerModeScene, SendingTheAppAwayPausesTheMatchAndLosesNothing) {
    PlayManager& play = Play(6);
    ManagerModeCont& cont = Screen(play);
    MatchState& state = *cont.managerModeMatch->State();
    KickOff(cont);
    // Twelve seconds of play first, so the minute and the score being kept are those of a match
    // under way.
    run->Step(60 * 12);
    const float minute = state.timeCount;
    const int score1 = state.team1Score, score2 = state.team2Score;
    run->SendApplicationPause(true);
    // Five seconds away and five after the return are both stepped, because coming back must not
    // restart play on its own; only the play button does.
    run->Step(60 * 5);
    run->SendApplicationPause(false);
    run->Step(60 * 5);
    EXPECT_FLOAT_EQ(state.timeCount, minute) << "the match waits for the play button";
    EXPECT_EQ(state.team1Score, score1);
    EXPECT_EQ(state.team2Score, score2);
    EXPECT_TRUE(cont.playB->activeSelf());
    cont.PlayButton();
    run->Step(60 * 3);
    EXPECT_GT(state.timeCount, minute);
}

TEST_F(ManagerModeScene, AStartWhoseTeamsLeaveOutThePlayersTeamExitsWithTwo) {
    run =
        std::make_unique<engine::Engine>(engine::EngineSettings{.headless = true, .seed = 1, .seeded = true});
    // Neither 4 nor 5 is the save's team 0, so there is no side for the player. `Play` is not used
    // here, since it expects a loaded match.
    CareerMatchLaunch::Set(4, 5);  // a fresh save's team is 0
    run->LoadSceneNow("PlayMode");
    run->Step(3);
    EXPECT_TRUE(run->QuitRequested());
    EXPECT_EQ(run->ExitCode(), 2);
    // The refusal has to come before the match objects are built, not after.
    EXPECT_FALSE(PlayManager::playManager && PlayManager::playManager->objectsManager);
}

}  // namespace game::test
