#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PlaneCollider.h"
#include "game/core/FootballerTemplate.h"
#include "game/core/ShooterController.h"
#include "game/core/TeamController.h"
#include "game/penalty/BallScript.h"
#include "game/penalty/GoalKeeperController.h"
#include "game/penalty/Hud.h"
#include "game/penalty/MatchAwake.h"
#include "game/penalty/MatchScript.h"
#include "game/penalty/PenaltyTemplates.h"
#include "tests/game/core/SquadSamples.h"
#include "tests/game/penalty/PlayModeFixture.h"

namespace game::test {
namespace {

// A penalty mode with goal and spots, two squads with bodies, and no director around it.
class PenaltyFlow : public ::testing::Test {
protected:
    PenaltyFlow() {
        engine::Log::SetQuiet(true);
        FootballerTemplate::SetBodyTemplates(PenaltyTemplates::OutfieldBody(),
                                             PenaltyTemplates::KeeperBody());
        engine::GameObject::Create("Ground")->AddComponent<engine::PlaneCollider>();
        engine::GameObject* root = engine::GameObject::Create("Penalties");
        match = root->AddComponent<MatchScript>();
        match->ballPrefab = PenaltyTemplates::Ball();
        PenaltyTemplates::BuildGoal(root->transform());
        PenaltyTemplates::BuildMarkers(root->transform(), *match);
        std::vector<float> skills;
        for (int i = 0; i < SquadData::kOutfieldSize; ++i)
            skills.push_back(static_cast<float>((i * 7) % 16) + 1.0f);
        home = Team("Home", Squad(skills));
        away = Team("Away", Squad(skills));
        eng.Step(1);
    }
    ~PenaltyFlow() override {
        FootballerTemplate::SetBodyTemplates({}, {});
        engine::Log::SetQuiet(false);
    }
    static TeamController* Team(const char* name, const SquadData& data) {
        auto* team = engine::GameObject::Create(name)->AddComponent<TeamController>();
        static_cast<SquadData&>(*team) = data;
        return team;
    }

    engine::Engine eng{engine::EngineSettings{.headless = true, .seed = 9, .seeded = true}};
    MatchScript* match = nullptr;
    TeamController* home = nullptr;
    TeamController* away = nullptr;
};

TEST_F(PenaltyFlow, TakersFollowTheOrderWithTheKeeperEleventhThenEntryOneAgain) {
    auto* screen = engine::GameObject::Create("MatchAwake")->AddComponent<MatchAwake>();
    screen->matchScript = match;
    match->matchAwake = screen;
    match->StartPenaltyShootout(home, away, true);
    EXPECT_FALSE(match->currentShooter);  // waits for the player's ready
    screen->StartAwakeMatch();
    ASSERT_EQ(home->shooters[MatchScript::kKeeperEntry], home->keeper);

    for (int pair = 0; pair < 24; ++pair) {
        const int entry = pair <= 10 ? pair : (pair - 11) % 10 + 1;
        for (const bool playerSide : {true, false}) {
            ASSERT_TRUE(match->shooterController) << "pair " << pair;
            EXPECT_EQ(match->whichTeamUse, playerSide);
            const TeamController* squad = playerSide ? home : away;
            EXPECT_EQ(match->shooterController->num, squad->shooters[static_cast<size_t>(entry)]->num)
                << "pair " << pair << (playerSide ? " player" : " opponent");
            if (playerSide && entry == MatchScript::kKeeperEntry) {
                // The player's order was sorted on the taker-order screen: the keeper is eleventh
                // and takes it as a taker, not as a keeper.
                auto* role = match->currentShooter->GetComponent<GoalKeeperController>();
                ASSERT_NE(role, nullptr);
                EXPECT_FALSE(role->enabled());
            }
            // The facing keeper is the other side's.
            ASSERT_TRUE(match->goalKeeperController);
            EXPECT_EQ(&match->goalKeeperController->gameObject(),
                      (playerSide ? match->keeperTeam2 : match->keeperTeam1).Get());
            match->ShootFinished(false, true, false, false);
            match->ShootFinished(true, false, false, false);  // a second outcome is ignored
            match->DestroyThisAndNewShoot();
            eng.Step(1);
        }
    }
    EXPECT_EQ(match->totalShoot, 48);
    EXPECT_EQ(match->t1S + match->t2S, 0);
    EXPECT_FALSE(match->matchFinished);
}

TEST_F(PenaltyFlow, AComputerTakerKicksAfterItsWaitAndTheKickIsCountedOnce) {
    match->StartSinglePenalty(home, away, false);
    ASSERT_TRUE(match->ballScript);
    BallScript* ball = match->ballScript;
    eng.Step(60 * 3 + 20);  // 3.33 s: still waiting (a career match waits 3.5 s)
    EXPECT_FALSE(match->shooterController->isShooted);
    eng.Step(60);  // the kick's foot contact comes 0.75 s into its animation
    EXPECT_TRUE(match->shooterController->isShooted);
    EXPECT_TRUE(ball->shooted || ball->resultSended);
    eng.Step(60 * 5);
    EXPECT_TRUE(ball->resultSended);
    EXPECT_TRUE(match->shootOver);
    EXPECT_EQ(match->totalShoot, 1);
    EXPECT_EQ(match->t2S, ball->isGoal ? 1 : 0);
    // The closing animation hands the single penalty back.
    EXPECT_TRUE(match->singlePenaltyDone);
}

TEST_F(PenaltyFlow, AComputerKickFiredEarlyBySwipeIsNotKickedAgainByItsTimer) {
    match->StartSinglePenalty(home, away, false);
    eng.Step(30);
    // What a released swipe does while the computer kicks.
    match->shooterController->Shoot(6.0f, 0.0f, 0.0f);
    const float power = match->ballScript->currentPower;
    const float side = match->ballScript->currentDir;
    eng.Step(60 * 4);
    EXPECT_EQ(match->ballScript->currentPower, power);
    EXPECT_EQ(match->ballScript->currentDir, side);
    EXPECT_EQ(match->totalShoot, 1);
}

TEST_F(PenaltyFlow, ASinglePenaltyByTheKeeperSpawnsTheKeeperAsTaker) {
    home->penaltyUserNum = MatchScript::kKeeperEntry;
    match->StartSinglePenalty(home, away, true);
    ASSERT_TRUE(match->shooterController);
    EXPECT_EQ(match->shooterController->num, home->keeper->num);
    EXPECT_TRUE(match->shooterController->isKeeper);
    EXPECT_EQ(&match->goalKeeperController->gameObject(), match->keeperTeam2.Get());
    EXPECT_FALSE(match->shooterController->isAiShooter);
}

// Counts, just before each frame is drawn, the takers and balls on show in the penalty mode. New
// kicks are made in the animation pass, which comes before LateUpdate.
class OnShow : public engine::Component {
public:
    MatchScript* match = nullptr;
    int mostTakers = 0;
    int mostBalls = 0;

    void LateUpdate() override {
        int takers = 0;
        for (ShooterController* footballer :
             match->gameObject().GetComponentsInChildren<ShooterController>()) {
            const engine::GameObject* body = &footballer->gameObject();
            if (body != match->keeperTeam1.Get() && body != match->keeperTeam2.Get()) ++takers;
        }
        mostTakers = std::max(mostTakers, takers);
        mostBalls = std::max(
            mostBalls, static_cast<int>(match->gameObject().GetComponentsInChildren<BallScript>().size()));
    }
};

// The last taker and ball are gone by the first frame that shows the next ones, whatever the kick
// left on the pitch: a ball in the net, one put away after a save, or none kicked at all.
TEST_F(PlayModeScene, NoFrameShowsTheLastTakerOrBallBesideTheNextOnes) {
    MatchScript& match = Shootout(false);
    Hud* hud = Hud::hud;
    ASSERT_NE(hud, nullptr);
    auto* probe = engine::GameObject::Create("OnShow")->AddComponent<OnShow>();
    probe->match = &match;
    match.CreateCurrentShoot(false);

    struct Kick {
        bool goal, timeout, saved;
    };
    // Level after four kicks, so the shoot-out goes on.
    for (const Kick kick : {Kick{true, false, false}, Kick{true, false, false}, Kick{false, false, true},
                            Kick{false, true, false}}) {
        StepUntil([&] { return hud->shotClock.Running(); }, 60 * 5);
        ASSERT_TRUE(hud->shotClock.Running());
        const engine::GameObject* taker = match.currentShooter.Get();
        probe->mostTakers = probe->mostBalls = 0;
        match.ShootFinished(kick.goal, kick.timeout, kick.saved, false);
        StepUntil([&] { return match.currentShooter.Get() != taker; }, 60 * 5);
        ASSERT_NE(match.currentShooter.Get(), taker) << "no next kick";
        ASSERT_FALSE(match.matchFinished);
        run->Step(2);
        EXPECT_EQ(probe->mostTakers, 1) << "goal " << kick.goal << " saved " << kick.saved;
        EXPECT_EQ(probe->mostBalls, 1) << "goal " << kick.goal << " saved " << kick.saved;
    }
    EXPECT_EQ(match.totalShoot, 4);
}

}  // namespace
}  // namespace game::test
