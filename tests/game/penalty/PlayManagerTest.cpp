/*
 * Runs the match director headless and checks what it leaves behind: the modes it put up, the
 * HUD's texts, the player's gems and experience, the time scale and the logged events. The first
 * test samples the random draw with no scene at all. The rest load a match through the fixture's
 * Play or Shootout, push it on with direct calls, clicks or touches, and step frames where the
 * effect needs them before looking. Each Play replaces the engine, so a loop over cases must fetch
 * the director and its HUD anew on each pass.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/platform/AdvertService.h"
#include "engine/render/Camera.h"
#include "engine/render/CrowdRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiTest.h"
#include "game/core/GameManager.h"
#include "game/core/PitchGeometry.h"
#include "game/penalty/BallScript.h"
#include "game/penalty/Hud.h"
#include "game/penalty/HudPlayManager.h"
#include "game/penalty/MatchAwake.h"
#include "game/penalty/MatchScript.h"
#include "game/penalty/PlayManager.h"
#include "game/penalty/SwipeTrail.h"
#include "game/pitch/Speeker.h"
#include "game/pitch/TribunManager.h"
#include "game/pitch/TribunSound.h"
#include "game/scenes/GameScenes.h"
#include "game/ui/FlagGraphic.h"
#include "tests/game/core/HeardSounds.h"
#include "tests/game/penalty/PlayModeFixture.h"

namespace game::test {
namespace {

TEST(PlayManagerDraw, EliminationScenariosOverAThousandSeeds) {
    std::set<int> minutes, scores;
    int freekicks = 0;
    for (int seed = 1; seed <= 1000; ++seed) {
        // The engine carries the seed, so each pass needs its own. The same thousand seeds are
        // used on every run, which keeps the counts below repeatable.
        engine::Engine eng(engine::EngineSettings{
            .headless = true, .seed = static_cast<std::uint64_t>(seed), .seeded = true});
        const PlayManager::EliminationDraw draw = PlayManager::DrawElimination();
        ASSERT_GE(draw.minute, 75);
        ASSERT_LE(draw.minute, 89);
        ASSERT_GE(draw.score, 0);
        ASSERT_LE(draw.score, 3);
        minutes.insert(draw.minute);
        scores.insert(draw.score);
        if (draw.freekick) {
            ++freekicks;
            ASSERT_GE(draw.freekickSpot, 0);
            ASSERT_LE(draw.freekickSpot, 42);
        } else {
            // Without a free kick the spot must be -1, since 0 is already a valid spot.
            ASSERT_EQ(draw.freekickSpot, -1);
        }
    }
    // Both ends count: 75 to 89 is 15 different minutes and 0 to 3 is 4 scores, so each possible
    // value has to turn up at least once.
    EXPECT_EQ(minutes.size(), 15u);
    EXPECT_EQ(scores.size(), 4u);
    // At a true share of 0.75 the standard deviation over 1000 draws is about 0.014, so 0.04
    // allows nearly three of them: roughly 710 to 790 free kicks pass.
    EXPECT_NEAR(freekicks / 1000.0, 0.75, 0.04);
}

TEST_F(PlayModeScene, AnEliminationMatchStartsOneDecisivePenaltyAndIgnoresASecond) {
    PlayManager& director = Play(true, true);
    ASSERT_TRUE(director.objectsPenalties);
    EXPECT_TRUE(director.isThereAFreekick);
    // Kept only to compare identity: the second start, with its own minute and score, must leave
    // this very object in place.
    engine::GameObject* first = director.objectsPenalties.Get();
    director.StartSinglePenaltyMode(true, 80, 0, 0, "A", "B", {}, {});
    EXPECT_EQ(director.objectsPenalties.Get(), first);
    HudPlayManager& hud = *director.hudPlayManager;
    EXPECT_TRUE(hud.scorePanel->activeSelf());
    // The clock is compared in whole minutes, so a fraction that has already run does not matter.
    EXPECT_EQ(static_cast<int>(hud.timeMinutes), director.lastPositionTime);
    // One drawn number stands on both sides, so the match is level and the penalty can decide it.
    const std::string expectedScore =
        std::to_string(director.lastPositionScores) + " - " + std::to_string(director.lastPositionScores);
    EXPECT_EQ(hud.scoreT->text(), expectedScore);
    const std::string log = EventsText();
    // The event is matched as raw text, so this also pins the order of its first fields.
    EXPECT_NE(log.find(R"("event":"setpiece","kind":"penalty","minute":)" +
                       std::to_string(director.lastPositionTime)),
              std::string::npos)
        << log;
}

// Plays the whole path of a kick, from touches on the screen to the result, the end panel's text
// and the log, where other tests hand the director an outcome directly.
TEST_F(PlayModeScene, ThePlayersSwipeIntoTheTopCornerWinsTheMatch) {
    PlayManager& director = Play(true, false);
    ASSERT_TRUE(director.objectsPenalties);
    auto* swipe = director.objectsPenalties->GetComponentInChildren<SwipeTrail>(true);
    ASSERT_NE(swipe, nullptr);
    ASSERT_TRUE(swipe->canShoot);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // The target is a point in the world, 3 to the side and 2 up on the goal line. Projecting it
    // through the main camera keeps the swipe on the corner if the camera is moved.
    const engine::Vector3 corner = camera->WorldToScreenPoint({-3.0f, 2.0f, PitchGeometry::kGoalLineZ});
    const engine::Vector2 start{640.0f, 80.0f};
    const engine::Vector2 release{corner.x, corner.y};
    // A frame is stepped after the press and after each move, so that the swipe is seen as a path
    // over time and not as one jump.
    engine::Input::InjectTouch(0, engine::PointerAction::Down, start);
    run->Step(1);
    for (int i = 1; i <= 8; ++i) {
        // The moves cover ninths of the way: the eighth ends at 8/9, and the release itself makes
        // the last ninth.
        engine::Input::InjectTouch(0, engine::PointerAction::Move, start + (release - start) * (i / 9.0f));
        run->Step(1);
    }
    engine::Input::InjectTouch(0, engine::PointerAction::Up, release);
    // Six seconds at 60 frames each, enough for the flight, the outcome and the director's
    // clean-up.
    run->Step(60 * 6);
    EXPECT_FALSE(director.objectsPenalties);
    EXPECT_EQ(GameManager::manager->matchResult, 1);
    EXPECT_EQ(director.hudPlayManager->matchEndT->text(), "You Win");
    const std::string log = EventsText();
    EXPECT_NE(
        log.find(R"("event":"kick_result","kind":"penalty","shootout":false,"player":true,"goal":true)"),
        std::string::npos)
        << log;
    EXPECT_NE(log.find(R"("event":"match_end","result":1)"), std::string::npos);
    // The kick, the keeper's reaction to it and the reward, each logged once.
    std::map<std::string, std::vector<nlohmann::json>> byKind;
    std::istringstream lines(log);
    // The log holds one JSON object per line. A line that does not parse throws, which fails the
    // test.
    for (std::string line; std::getline(lines, line);) {
        nlohmann::json j = nlohmann::json::parse(line);
        byKind[j.value("event", "")].push_back(j);
    }
    // This has to be an ASSERT: the lines below take element 0, which an empty list does not have.
    for (const char* kind : {"shot", "keeper", "reward"}) ASSERT_EQ(byKind[kind].size(), 1u) << kind << log;
    const nlohmann::json& shot = byKind["shot"][0];
    const nlohmann::json& keeper = byKind["keeper"][0];
    const nlohmann::json& reward = byKind["reward"][0];
    EXPECT_EQ(shot.value("kind", ""), "penalty");
    EXPECT_EQ(shot.value("by", ""), "player");
    ASSERT_EQ(shot["aim"].size(), 2u);
    EXPECT_GT(shot.value("power", 0.0f), 0.0f);
    const int zone = shot.value("zone", -1);
    // The zone is worked out again from the logged direction and height, so the three fields have
    // to agree with each other.
    EXPECT_EQ(zone, BallScript::Zone(shot.value("dir", 0.0f), shot.value("height", 0.0f)));
    EXPECT_GT(zone, 0);
    // The keeper's event must name the same zone as the shot. The -1 fallbacks here and below lie
    // outside the accepted values, so a missing field fails too.
    EXPECT_EQ(keeper.value("ball_going", -1), zone);
    EXPECT_GE(keeper.value("side", -1), 0);
    EXPECT_LE(keeper.value("side", -1), 2);
    EXPECT_EQ(reward.value("gem", -1), HudPlayManager::kWinGems);
    EXPECT_EQ(reward.value("exp", -1), HudPlayManager::kWinExp);
}

TEST_F(PlayModeScene, AScoredEliminationPenaltyWinsTheMatch) {
    PlayManager& director = Play(true, true);
    GameManager& gm = *GameManager::manager;
    // The balances are noted before the win, so the checks below measure what was credited and do
    // not depend on the starting amounts.
    const int gems = gm.gem;
    const int exp = gm.exp;
    director.BackFromSinglePenaltyMode(true);
    run->Step(2);
    EXPECT_FALSE(director.objectsPenalties);
    EXPECT_EQ(gm.matchResult, 1);
    // The rating prompt is asked first, alone; the end panel follows its answer.
    EXPECT_FALSE(director.hudPlayManager->matchEndP->activeSelf());
    ASSERT_TRUE(engine::UiTest::Click("RateLaterButton"));
    run->Step(3);
    EXPECT_TRUE(director.hudPlayManager->matchEndP->activeSelf());
    EXPECT_EQ(director.hudPlayManager->matchEndT->text(), "You Win");
    EXPECT_EQ(gm.gem, gems + HudPlayManager::kWinGems);
    EXPECT_EQ(gm.exp, exp + HudPlayManager::kWinExp);
    // Nothing else can start once the match is won.
    director.StartPenaltyShootoutMode();
    EXPECT_FALSE(director.objectsPenalties);
}

// A win pays gems and experience, so both doubling offers show; after a loss only the experience
// offer does. The shoot-out line appears only when there was a shoot-out.
TEST_F(PlayModeScene, TheEndPanelShowsTheFinalScoreAndDoublesOnlyWhatWasPaid) {
    const struct {
        bool won;
        const char* result;
        bool gemsOffer;
        bool shootoutLine;
    } cases[] = {{true, "You Win", true, false}, {false, "You Lose", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        if (c.won) {
            Play(true, true).BackFromSinglePenaltyMode(true);
        } else {
            // The shoot-out is ended before a single kick, which is why its line reads 0 - 0.
            Shootout(true).MatchFinished(false);
        }
        run->Step(2);
        // The two branches start their match differently, so the director is fetched from its
        // static pointer, which serves both.
        HudPlayManager& hud = *PlayManager::playManager->hudPlayManager;
        ASSERT_TRUE(engine::UiTest::Click("RateLaterButton"));
        run->Step(3);
        ASSERT_TRUE(hud.matchEndP->activeSelf());
        EXPECT_EQ(hud.matchEndT->text(), c.result);
        EXPECT_EQ(hud.matchEndScoreT->text(), hud.scoreT->text());
        EXPECT_GT(hud.matchEndT1Flag->transform().childCount(), 0);
        EXPECT_GT(hud.matchEndT2Flag->transform().childCount(), 0);
        EXPECT_EQ(hud.meqGBut->activeSelf(), c.gemsOffer);
        EXPECT_TRUE(hud.meqEBut->activeSelf());
        EXPECT_EQ(hud.matchEndShootoutT->gameObject().activeSelf(), c.shootoutLine);
        if (c.shootoutLine) {
            EXPECT_EQ(hud.matchEndShootoutT->text(), "Penalties 0 - 0");
        }
    }
}

// The referee whistles for the deciding penalty, and blows the final whistle only when it wins
// the match; a miss goes to the try-again panel in silence.
TEST_F(PlayModeScene, TheRefereeWhistlesTheKickAndTheFinalWhistleOnlyForTheWinner) {
    for (const bool goal : {true, false}) {
        SCOPED_TRACE(goal ? "goal" : "miss");
        PlayManager& director = Play(true, false);
        HeardSounds sounds;
        // No frame is stepped here after loading, so the whistle has to come with the start of the
        // penalty.
        EXPECT_TRUE(sounds.Heard("whistle"));
        director.BackFromSinglePenaltyMode(goal);
        sounds.Step(*run, 3);
        // One check covers both cases: the final whistle must be heard after a goal and must be
        // absent after a miss.
        EXPECT_EQ(sounds.Heard("whistle_final"), goal);
    }
}

// A shoot-out: a whistle for each kick, the final whistle once it is decided.
TEST_F(PlayModeScene, TheRefereeWhistlesEachShootoutKickAndItsEnd) {
    MatchScript& match = Shootout(true);
    HeardSounds sounds;
    sounds.Step(*run, 60);  // the missed penalty's whistle dies away
    // The first second's sounds are dropped, so a whistle heard in the next one can only belong to
    // the shoot-out screen.
    sounds.Forget();
    sounds.Step(*run, 60);
    EXPECT_FALSE(sounds.Heard("whistle")) << "not while the taker order is read";
    ASSERT_TRUE(engine::UiTest::Click("ReadyButton"));
    // Steps through the sound listener and not through StepUntil, so that a short whistle between
    // frames is not missed. It stops once a taker stands and the shot clock runs, or after 600
    // frames.
    for (int i = 0; i < 60 * 10 && !(match.currentShooter && Hud::hud->shotClock.Running()); ++i)
        sounds.Step(*run);
    EXPECT_TRUE(sounds.Heard("whistle"));
    EXPECT_FALSE(sounds.Heard("whistle_final"));
    match.MatchFinished(true);
    sounds.Step(*run, 2);
    EXPECT_TRUE(sounds.Heard("whistle_final"));
}

TEST_F(PlayModeScene, AMissPausesWithTryAgainAndNoStartsAShootout) {
    PlayManager& director = Play(true, false);
    director.BackFromSinglePenaltyMode(false);
    run->Step(2);
    // The try-again question stops game time; answering it must bring the scale back to 1.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(director.hudPlayManager->tryAgainP->activeSelf());
    EXPECT_FALSE(director.isThereAFreekick);
    ASSERT_TRUE(engine::UiTest::Click("TryAgainNoButton"));
    run->Step(2);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(director.hudPlayManager->tryAgainP->activeSelf());
    ASSERT_TRUE(director.objectsPenalties);
    auto* match = director.objectsPenalties->GetComponentInChildren<MatchScript>(true);
    ASSERT_NE(match, nullptr);
    EXPECT_FALSE(match->isSinglePenalty);
    EXPECT_EQ(match->team1.Get(), director.team1.Get());  // the player is the home side here
    EXPECT_TRUE(match->isPlayerTeam1);
    ASSERT_TRUE(match->matchAwake);
    EXPECT_TRUE(match->matchAwake->gameObject().activeInHierarchy());
}

TEST_F(PlayModeScene, YesAfterTheAdvertRetriesTheSameScenario) {
    PlayManager& director = Play(true, false);
    // Noted before the miss: the retry must come back at this minute and not at a newly drawn one.
    const int minute = director.lastPositionTime;
    director.BackFromSinglePenaltyMode(false);
    run->Step(2);
    ASSERT_TRUE(engine::UiTest::Click("TryAgainYesButton"));
    HudPlayManager& hud = *director.hudPlayManager;
    // The fixture's advert lasts one second, about 60 frames. Frame 30 is therefore well inside
    // it, and 130 frames leave time for the darkness and the new kick.
    for (int frame = 0; frame < 130; ++frame) {
        run->Step(1);
        if (frame == 30) {
            EXPECT_FALSE(director.isThereAFreekick);  // the advert is still up
        }
        // The panel, the advert, then darkness until the retried kick stands: never the bare pitch.
        const bool covered = hud.tryAgainP->activeSelf() || engine::UiQuery::FindByName("Backdrop") ||
                             hud.curtain->activeSelf() || director.objectsPenalties;
        EXPECT_TRUE(covered) << "frame " << frame;
    }
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(hud.tryAgainP->activeSelf());
    EXPECT_TRUE(director.isThereAFreekick);
    ASSERT_TRUE(director.objectsPenalties);
    EXPECT_FALSE(director.hudPlayManager->curtain->activeSelf());
    EXPECT_EQ(static_cast<int>(director.hudPlayManager->timeMinutes), minute);
    auto* match = director.objectsPenalties->GetComponentInChildren<MatchScript>(true);
    ASSERT_NE(match, nullptr);
    EXPECT_TRUE(match->isSinglePenalty);
}

TEST_F(PlayModeScene, AQuickMatchThatLosesTheNetworkGoesBackToTheMenu) {
    Play(true, true);
    engine::Application::SetForcedOffline(true);
    // The match rides out a short loss: it is still up after four seconds offline and has gone to
    // the menu by six.
    run->Step(60 * 4);
    EXPECT_EQ(run->ActiveSceneName(), "PlayMode");
    run->Step(60 * 2);
    EXPECT_EQ(run->ActiveSceneName(), "MainMenu");
    EXPECT_EQ(GameManager::manager->errorMes, "No Internet Connection");
}

TEST_F(PlayModeScene, AGroupMatchStartsOnTheManagerModeScreen) {
    PlayManager& director = Play(false, false);
    ASSERT_TRUE(director.objectsManager);
    EXPECT_TRUE(director.objectsManager->activeSelf());
    EXPECT_TRUE(director.managerModeCont);
    EXPECT_FALSE(director.objectsPenalties);
    EXPECT_FALSE(director.objectsFreekick);
}

// The stadium's scenery is up only for pitch play; the manager-mode screen comes with the
// director's own camera.
TEST_F(PlayModeScene, TheStadiumsSceneryShowsAndHidesTogether) {
    PlayManager& director = Play(false, false);
    const engine::Ref<engine::GameObject> scenery[] = {director.stadiumSoundsO, director.stadiumTribunsO,
                                                       director.adBoardsO};
    // Asserted first, because the loops below reach through each reference.
    for (const auto& root : scenery) ASSERT_TRUE(root);
    // The roots hold the real pieces: the commentator and the crowd's voice, the fans and their
    // flags, the boards.
    EXPECT_NE(director.stadiumSoundsO->GetComponentInChildren<Speeker>(true), nullptr);
    EXPECT_NE(director.stadiumSoundsO->GetComponentInChildren<TribunSound>(true), nullptr);
    EXPECT_EQ(director.stadiumTribunsO->GetComponentsInChildren<engine::CrowdRenderer>(true).size(), 2u);
    EXPECT_NE(director.stadiumTribunsO->GetComponentInChildren<TribunManager>(true), nullptr);
    EXPECT_GT(director.adBoardsO->GetComponentsInChildren<engine::MeshRenderer>(true).size(), 20u);

    // A manager-mode match starts with its screen up and the scenery hidden.
    for (const auto& root : scenery) EXPECT_FALSE(root->activeSelf()) << root->name;
    // Ends on true, so the scenery is left up for the commentator check after the loop.
    for (const bool shown : {true, false, true}) {
        director.ActivateEnvsForPlayMode(shown);
        for (const auto& root : scenery) EXPECT_EQ(root->activeInHierarchy(), shown) << root->name;
    }
    EXPECT_TRUE(director.stadiumSoundsO->GetComponentInChildren<Speeker>()->isActiveAndEnabled());
}

TEST_F(PlayModeScene, StopManagerModeHidesTheScreenAndSetsTheDirectorsCamera) {
    struct Case {
        bool managerMatch;
        bool isCamOff;
    };
    // Two manager-mode matches, one for each camera choice, and a pitch match as the control,
    // where the call must change nothing.
    for (const Case c : {Case{true, true}, Case{true, false}, Case{false, false}}) {
        PlayManager& director = Play(!c.managerMatch, false);
        ASSERT_TRUE(director.playManagerCamera);
        engine::GameObject& camera = *director.playManagerCamera;
        EXPECT_NE(camera.GetComponent<engine::Camera>(), nullptr);
        EXPECT_NE(engine::Camera::main(), camera.GetComponent<engine::Camera>())
            << "the pitch modes and the bots keep the stadium's camera";
        // A pitch mode hides the director's camera; a manager-mode match shows it with its screen.
        EXPECT_EQ(camera.activeSelf(), c.managerMatch);
        EXPECT_EQ(static_cast<bool>(director.objectsManager), c.managerMatch);
        // A speed other than 1 makes the reset visible: 8 becomes 1 when a manager mode is stopped
        // and stays 8 when there is none.
        engine::Time::SetTimeScale(8.0f);  // the manager mode's fast speed
        director.StopManagerMode(c.isCamOff);
        if (!c.managerMatch) {
            // No manager-mode match: nothing to stop.
            EXPECT_EQ(engine::Time::timeScale(), 8.0f);
            EXPECT_FALSE(camera.activeSelf());
            // The call left the speed alone, so it is put back by hand.
            engine::Time::SetTimeScale(1.0f);
            continue;
        }
        EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "off " << c.isCamOff;
        EXPECT_FALSE(director.objectsManager->activeSelf());
        EXPECT_EQ(camera.activeSelf(), !c.isCamOff);
    }
}

TEST_F(PlayModeScene, TheDirectorsCameraComesBackWhenTheSetPieceIsOver) {
    PlayManager& director = Play(true, false);
    ASSERT_TRUE(director.isThereAFreekick);
    for (const auto& root : {director.stadiumSoundsO, director.stadiumTribunsO, director.adBoardsO})
        EXPECT_TRUE(root->activeSelf()) << root->name;
    EXPECT_FALSE(director.playManagerCamera->activeSelf());
    director.BackFromSinglePenaltyMode(false);
    // No frame is stepped in between: the camera must be back as soon as the call returns, since
    // the set piece it gave way to is over.
    EXPECT_TRUE(director.playManagerCamera->activeSelf());
    run->Step(2);
    ASSERT_TRUE(engine::UiTest::Click("TryAgainNoButton"));
    run->Step(2);
    EXPECT_FALSE(director.playManagerCamera->activeSelf()) << "the shoot-out has its own cameras";
}

}  // namespace
}  // namespace game::test
