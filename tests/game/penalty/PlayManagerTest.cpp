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
#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"
#include "game/core/GameManager.h"
#include "game/penalty/BallScript.h"
#include "game/penalty/HudPlayManager.h"
#include "game/penalty/MatchAwake.h"
#include "game/penalty/MatchScript.h"
#include "game/penalty/PlayManager.h"
#include "game/penalty/SwipeTrail.h"
#include "game/pitch/Stadium.h"
#include "game/scenes/GameScenes.h"
#include "tests/game/penalty/PlayModeFixture.h"

namespace game::test {
namespace {

TEST(PlayManagerDraw, EliminationScenariosOverAThousandSeeds) {
    std::set<int> minutes, scores;
    int freekicks = 0;
    for (int seed = 1; seed <= 1000; ++seed) {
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
            ASSERT_EQ(draw.freekickSpot, -1);
        }
    }
    EXPECT_EQ(minutes.size(), 15u);
    EXPECT_EQ(scores.size(), 4u);
    EXPECT_NEAR(freekicks / 1000.0, 0.75, 0.04);
}

TEST_F(PlayModeScene, AnEliminationMatchStartsOneDecisivePenaltyAndIgnoresASecond) {
    PlayManager& director = Play(true, true);
    ASSERT_TRUE(director.objectsPenalties);
    EXPECT_TRUE(director.isThereAFreekick);
    engine::GameObject* first = director.objectsPenalties.Get();
    director.StartSinglePenaltyMode(true, 80, 0, 0, "A", "B", {}, {});
    EXPECT_EQ(director.objectsPenalties.Get(), first);
    HudPlayManager& hud = *director.hudPlayManager;
    EXPECT_TRUE(hud.scorePanel->activeSelf());
    EXPECT_EQ(static_cast<int>(hud.timeMinutes), director.lastPositionTime);
    const std::string expectedScore =
        std::to_string(director.lastPositionScores) + " - " + std::to_string(director.lastPositionScores);
    EXPECT_EQ(hud.scoreT->text(), expectedScore);
    const std::string log = EventsText();
    EXPECT_NE(log.find(R"("event":"setpiece","kind":"penalty","minute":)" +
                       std::to_string(director.lastPositionTime)),
              std::string::npos)
        << log;
}

TEST_F(PlayModeScene, ThePlayersSwipeIntoTheTopCornerWinsTheMatch) {
    PlayManager& director = Play(true, false);
    ASSERT_TRUE(director.objectsPenalties);
    auto* swipe = director.objectsPenalties->GetComponentInChildren<SwipeTrail>(true);
    ASSERT_NE(swipe, nullptr);
    ASSERT_TRUE(swipe->canShoot);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const engine::Vector3 corner = camera->WorldToScreenPoint({-3.0f, 2.0f, Stadium::kGoalLineZ});
    const engine::Vector2 start{640.0f, 80.0f};
    const engine::Vector2 release{corner.x, corner.y};
    engine::Input::InjectTouch(0, engine::PointerAction::Down, start);
    run->Step(1);
    for (int i = 1; i <= 8; ++i) {
        engine::Input::InjectTouch(0, engine::PointerAction::Move, start + (release - start) * (i / 9.0f));
        run->Step(1);
    }
    engine::Input::InjectTouch(0, engine::PointerAction::Up, release);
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
    for (std::string line; std::getline(lines, line);) {
        nlohmann::json j = nlohmann::json::parse(line);
        byKind[j.value("event", "")].push_back(j);
    }
    for (const char* kind : {"shot", "keeper", "reward"}) ASSERT_EQ(byKind[kind].size(), 1u) << kind << log;
    const nlohmann::json& shot = byKind["shot"][0];
    const nlohmann::json& keeper = byKind["keeper"][0];
    const nlohmann::json& reward = byKind["reward"][0];
    EXPECT_EQ(shot.value("kind", ""), "penalty");
    EXPECT_EQ(shot.value("by", ""), "player");
    ASSERT_EQ(shot["aim"].size(), 2u);
    EXPECT_GT(shot.value("power", 0.0f), 0.0f);
    const int zone = shot.value("zone", -1);
    EXPECT_EQ(zone, BallScript::Zone(shot.value("dir", 0.0f), shot.value("height", 0.0f)));
    EXPECT_GT(zone, 0);
    EXPECT_EQ(keeper.value("ball_going", -1), zone);
    EXPECT_GE(keeper.value("side", -1), 0);
    EXPECT_LE(keeper.value("side", -1), 2);
    EXPECT_EQ(reward.value("gem", -1), HudPlayManager::kWinGems);
    EXPECT_EQ(reward.value("exp", -1), HudPlayManager::kWinExp);
}

TEST_F(PlayModeScene, AScoredEliminationPenaltyWinsTheMatch) {
    PlayManager& director = Play(true, true);
    GameManager& gm = *GameManager::manager;
    const int gems = gm.gem;
    const int exp = gm.exp;
    director.BackFromSinglePenaltyMode(true);
    run->Step(2);
    EXPECT_FALSE(director.objectsPenalties);
    EXPECT_EQ(gm.matchResult, 1);
    EXPECT_TRUE(director.hudPlayManager->matchEndP->activeSelf());
    EXPECT_EQ(director.hudPlayManager->matchEndT->text(), "You Win");
    EXPECT_EQ(gm.gem, gems + HudPlayManager::kWinGems);
    EXPECT_EQ(gm.exp, exp + HudPlayManager::kWinExp);
    // Nothing else can start once the match is won.
    director.StartPenaltyShootoutMode();
    EXPECT_FALSE(director.objectsPenalties);
}

TEST_F(PlayModeScene, AMissPausesWithTryAgainAndNoStartsAShootout) {
    PlayManager& director = Play(true, false);
    director.BackFromSinglePenaltyMode(false);
    run->Step(2);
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
    const int minute = director.lastPositionTime;
    director.BackFromSinglePenaltyMode(false);
    run->Step(2);
    ASSERT_TRUE(engine::UiTest::Click("TryAgainYesButton"));
    run->Step(30);
    EXPECT_FALSE(director.isThereAFreekick);  // the advert is still up
    run->Step(80);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(director.hudPlayManager->tryAgainP->activeSelf());
    run->Step(20);
    EXPECT_TRUE(director.isThereAFreekick);
    ASSERT_TRUE(director.objectsPenalties);
    EXPECT_EQ(static_cast<int>(director.hudPlayManager->timeMinutes), minute);
    auto* match = director.objectsPenalties->GetComponentInChildren<MatchScript>(true);
    ASSERT_NE(match, nullptr);
    EXPECT_TRUE(match->isSinglePenalty);
}

TEST_F(PlayModeScene, AQuickMatchThatLosesTheNetworkGoesBackToTheMenu) {
    Play(true, true);
    engine::Application::SetForcedOffline(true);
    run->Step(60 * 4);
    EXPECT_EQ(run->ActiveSceneName(), "PlayMode");
    run->Step(60 * 2);
    EXPECT_EQ(run->ActiveSceneName(), "MainMenu");
    EXPECT_EQ(GameManager::manager->errorMes, "No Internet Connection");
}

TEST_F(PlayModeScene, AManagerModeMatchSaysItIsNotAvailableAndReturnsToTheHub) {
    PlayManager& director = Play(false, false);
    ASSERT_TRUE(director.managerModeUnavailableO);
    EXPECT_TRUE(director.managerModeUnavailableO->activeSelf());
    EXPECT_FALSE(director.objectsPenalties);
    ASSERT_TRUE(engine::UiTest::Click("BackToHubButton"));
    run->Step(3);
    EXPECT_EQ(run->ActiveSceneName(), "Loadout");
}

}  // namespace
}  // namespace game::test
