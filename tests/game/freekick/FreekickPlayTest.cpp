#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/UiTest.h"
#include "game/core/Autoplay.h"
#include "game/core/GameManager.h"
#include "game/freekick/FreekickBall.h"
#include "game/freekick/FreekickBot.h"
#include "game/freekick/FreekickPlayManager.h"
#include "game/freekick/FreekickTemplates.h"
#include "game/freekick/Freekicker.h"
#include "game/freekick/HUDFreekick.h"
#include "game/penalty/HudPlayManager.h"
#include "game/penalty/PlayManager.h"
#include "tests/game/freekick/StrokeInput.h"
#include "tests/game/penalty/PlayModeFixture.h"

namespace game::test {
namespace {

constexpr int kCentral20m = FreekickTemplates::kLanes + 4;

// The play scene's elimination scenario with its decisive free kick from a chosen spot.
class FreekickPlay : public PlayModeScene {
protected:
    ~FreekickPlay() override { Autoplay::Configure(false, {}); }

    FreekickPlayManager& Freekick(int spot) {
        Play(true, false);
        return NextFreekick(spot);
    }

    // Whatever set piece the scenario drew or played, the next one is the free kick from `spot`.
    FreekickPlayManager& NextFreekick(int spot) {
        PlayManager& play = *PlayManager::playManager;
        engine::Time::SetTimeScale(1.0f);
        if (play.hudPlayManager) play.hudPlayManager->HideTryAgain();
        if (play.objectsPenalties) engine::Destroy(play.objectsPenalties.Get());
        if (play.objectsFreekick) engine::Destroy(play.objectsFreekick.Get());
        run->Step(1);
        play.isThereAFreekick = false;
        play.lastPositionFreekickPosNum = spot;
        play.StartFreekickMode(true, 85, 1, 1, "A", "B", {1, 0, 0, 1}, {0, 0, 1, 1});
        run->Step(1);
        EXPECT_NE(FreekickPlayManager::freekickPlayManager, nullptr);
        return *FreekickPlayManager::freekickPlayManager;
    }

    bool ToContact(FreekickPlayManager& kick) {
        EXPECT_TRUE(engine::UiTest::Click("FreekickTutorialButton"));
        run->Step(2);
        EXPECT_TRUE(engine::UiTest::Click("FreekickStartButton"));
        return StepUntil([&kick] { return kick.freekickStarted; }, 6.0f);
    }

    template <class Done>
    bool StepUntil(Done done, float seconds) {
        for (int frames = static_cast<int>(seconds * 60.0f); frames > 0; --frames) {
            run->Step(1);
            if (done()) return true;
        }
        return false;
    }

    bool TryAgainShown() const {
        const PlayManager* play = PlayManager::playManager;
        return play && play->hudPlayManager && play->hudPlayManager->tryAgainP &&
               play->hudPlayManager->tryAgainP->activeSelf();
    }
};

TEST_F(FreekickPlay, ALessonOpensWithTheHowToPanelAndAMissSaysSoBeforeItStartsAgain) {
    run =
        std::make_unique<engine::Engine>(engine::EngineSettings{.headless = true, .seed = 5, .seeded = true});
    run->GetEvents().Open(events);
    run->LoadSceneNow("tutoMain");  // a first run: the game manager starts the tutorial here
    run->Step(2);
    run->LoadSceneNow("tutoFreekick");
    run->Step(2);
    ASSERT_NE(FreekickPlayManager::freekickPlayManager, nullptr);
    HUDFreekick& hud = *FreekickPlayManager::freekickPlayManager->hUDFreekick;
    // Frozen under the panel for as long as the player reads; the lessons have no countdown line.
    run->Step(60 * 15);
    EXPECT_TRUE(hud.tutorial->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(hud.tutorialTimeNote->activeSelf());
    ASSERT_TRUE(engine::UiTest::Click("FreekickTutorialButton"));
    run->Step(2);
    EXPECT_FALSE(hud.tutorial->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    // A missed target: the word first, then the lesson again.
    auto* ball = engine::GameObject::Create("LessonBall")->AddComponent<FreekickBall>();
    ball->tutoBall = true;
    ball->TutoResult();
    run->Step(30);
    EXPECT_TRUE(hud.lessonMissed->activeInHierarchy());
    const engine::Ref<HUDFreekick> missed = &hud;
    EXPECT_TRUE(StepUntil([&missed] { return !missed; }, 2.0f));
    run->Step(3);
    ASSERT_NE(FreekickPlayManager::freekickPlayManager, nullptr);
    EXPECT_FALSE(FreekickPlayManager::freekickPlayManager->hUDFreekick->lessonMissed->activeSelf());
    EXPECT_EQ(GameManager::manager->tutoNum, 1);
}

TEST_F(FreekickPlay, LessonsPassWithTheBotAimingAtEachTarget) {
    Autoplay::Configure(true, {{"tutorial", "miss1"}});
    run =
        std::make_unique<engine::Engine>(engine::EngineSettings{.headless = true, .seed = 5, .seeded = true});
    run->GetEvents().Open(events);
    run->LoadSceneNow("tutoFreekick");
    ASSERT_NE(GameManager::manager, nullptr);
    FreekickBot::missedLessons = 0;
    for (int i = 0; i < 60 * 200 && !GameManager::manager->tutoDone; ++i) run->Step(1);
    EXPECT_TRUE(GameManager::manager->tutoDone);
    const std::string log = EventsText();
    // Lesson 1 missed once on purpose, then the three targets hit, the last with the keeper back.
    EXPECT_NE(log.find("\"target_hit\""), std::string::npos);
    EXPECT_EQ(FreekickBot::missedLessons, 1);
    EXPECT_EQ(log.find("\"aim_across\""), std::string::npos);
}

TEST_F(FreekickPlay, StrokesScoreHitTheWallOrAreRefused) {
    struct Case {
        const char* name;
        engine::Vector3 middle, release;
        bool shot, goal, wall;
    };
    // The wall for a central spot covers the right half of the goal.
    const Case cases[] = {
        {"over the wall into the top corner", {1.3f, 1.0f, -5.0f}, {3.2f, 2.2f, 5.0f}, true, true, false},
        {"low into the wall", {1.3f, 0.5f, -5.0f}, {1.9f, 0.6f, 5.0f}, true, false, true},
        {"over the stand", {0.0f, 3.0f, -5.0f}, {0.0f, 12.0f, 5.0f}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreekickPlayManager& kick = Freekick(kCentral20m);
        ASSERT_TRUE(ToContact(kick));
        DrawStroke(*run, kick, c.middle, c.release);
        EXPECT_EQ(kick.freekickStarted, !c.shot);
        EXPECT_EQ(kick.aimAcrossCount, c.shot ? 0 : 1);
        if (!c.shot) {
            EXPECT_TRUE(kick.hUDFreekick->aimAcross->activeSelf());
            continue;
        }
        ASSERT_TRUE(StepUntil([&kick] { return kick.finalized; }, 6.0f));
        EXPECT_EQ(kick.isGoal, c.goal);
        const std::string log = EventsText();
        const size_t result = log.rfind("\"kick_result\"");
        ASSERT_NE(result, std::string::npos);
        const std::string line = log.substr(result, log.find('\n', result) - result);
        EXPECT_NE(line.find(std::string("\"goal\":") + (c.goal ? "true" : "false")), std::string::npos)
            << line;
        EXPECT_NE(line.find(std::string("\"wall\":") + (c.wall ? "true" : "false")), std::string::npos)
            << line;
        // The result animation hands back: a goal wins the match, a miss offers the retry.
        PlayManager& play = *PlayManager::playManager;
        ASSERT_TRUE(StepUntil([&play] { return !play.objectsFreekick; }, 12.0f));
        if (c.goal) {
            EXPECT_EQ(GameManager::manager->matchResult, 1);
            EXPECT_TRUE(play.isThereAFreekick);
        } else {
            EXPECT_TRUE(TryAgainShown());
            EXPECT_FALSE(play.isThereAFreekick);
        }
    }
}

// The bot's random strokes, from random spots, as a person plays: some score, some are saved, some
// hit the wall, some go wide or over. None of these may take over, nor vanish, as they once did
// (goals under a tenth, nothing ever wide).
TEST_F(FreekickPlay, RandomStrokesGiveAPlausibleMixOfOutcomes) {
    Play(true, false);
    FreekickBot::Add();
    constexpr int kKicks = 200;
    int goals = 0, saves = 0, walls = 0, wide = 0;
    for (int k = 0; k < kKicks; ++k) {
        engine::Ref<FreekickPlayManager> kick =
            &NextFreekick(engine::Random::Range(0, PlayManager::kFreekickSpots));
        ASSERT_TRUE(StepUntil([&kick] { return !kick || kick->finalized; }, 30.0f)) << "kick " << k;
        ASSERT_TRUE(kick && !kick->timedOut) << "kick " << k << " was never taken";
        switch (kick->Result()) {
            case FreekickPlayManager::Outcome::Goal:
                ++goals;
                break;
            case FreekickPlayManager::Outcome::Saved:
                ++saves;
                break;
            case FreekickPlayManager::Outcome::Wall:
                ++walls;
                break;
            case FreekickPlayManager::Outcome::Wide:
                ++wide;
                break;
            case FreekickPlayManager::Outcome::TimedOut:
                break;
        }
    }
    const auto share = [](int n) { return 100 * n / kKicks; };
    std::printf("%d free kicks: goals %d%%, saves %d%%, wall %d%%, wide or over %d%%\n", kKicks, share(goals),
                share(saves), share(walls), share(wide));
    SCOPED_TRACE(testing::Message() << "goals " << share(goals) << "%, saves " << share(saves) << "%, wall "
                                    << share(walls) << "%, wide or over " << share(wide) << "%");
    EXPECT_GE(share(goals), 15);
    EXPECT_LE(share(goals), 42);
    EXPECT_GE(share(saves), 15);
    EXPECT_LE(share(saves), 48);
    EXPECT_GE(share(walls), 10);
    EXPECT_LE(share(walls), 42);
    EXPECT_GE(share(wide), 4);
    EXPECT_LE(share(wide), 28);
}

TEST_F(FreekickPlay, HandsBackOnceWhicheverReportsFirst) {
    FreekickPlayManager& kick = Freekick(kCentral20m);
    PlayManager& play = *PlayManager::playManager;
    // The app goes away mid-kick: a miss, handed back at once.
    kick.hUDFreekick->OnApplicationPause(true);
    EXPECT_TRUE(kick.finalized);
    EXPECT_TRUE(kick.singleFreekickDone);
    EXPECT_TRUE(TryAgainShown());
    EXPECT_FALSE(play.isThereAFreekick);
    // The closing animation's hook and a late goal then change nothing.
    play.isThereAFreekick = true;
    GameManager::manager->isPlayResultGoal = true;
    kick.FinalizeFreekick(true);
    kick.DestroyFreekickSMB();
    EXPECT_FALSE(kick.isGoal);
    EXPECT_TRUE(play.isThereAFreekick);
    EXPECT_NE(GameManager::manager->matchResult, 1);
}

TEST_F(FreekickPlay, AGoalAfterATimeOutIsNotCounted) {
    FreekickPlayManager& kick = Freekick(kCentral20m);
    kick.TimeoutFreekick();
    // The ball rolls in afterwards and the closing animation hands back.
    GameManager::manager->isPlayResultGoal = true;
    kick.FinalizeFreekick(true);
    kick.DestroyFreekickSMB();
    run->Step(2);
    EXPECT_TRUE(TryAgainShown());
    EXPECT_NE(GameManager::manager->matchResult, 1);
    EXPECT_FALSE(GameManager::manager->isPlayResultGoal);
}

}  // namespace
}  // namespace game::test
