#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "game/core/PenaltyKickFlow.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

namespace game {

class BallScript;
class CameraController;
class GoalKeeperController;
class MatchAwake;
class PowerButton;
class ScoreManager;
class ShooterController;
class SwipeTrail;
class TeamController;

// The penalty mode's flow: a shoot-out between two squads or one single penalty handed over by a
// match. team1 is always the player's squad; the player's side kicks exactly when whichTeamUse is set.
class MatchScript : public PenaltyKickFlow {
public:
    static constexpr int kKeeperEntry = 10;

    engine::Template ballPrefab;
    engine::Ref<engine::GameObject> penaltySpot;
    engine::Ref<PowerButton> powerButton;
    engine::Ref<ScoreManager> scoreManager;
    std::vector<engine::Ref<engine::GameObject>> afterActors;
    bool whichTeamUse = false;
    bool matchFinished = false;
    bool shootOver = false;
    bool keeperSave = false;
    int shootNum = 0;
    int t1S = 0;
    int t2S = 0;
    int totalShoot = 0;
    engine::Ref<engine::GameObject> keeperTeam1;
    engine::Ref<engine::GameObject> keeperTeam2;
    engine::Ref<engine::GameObject> currentShooter;
    engine::Ref<engine::GameObject> tempBall;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<SwipeTrail> swipeTrail;
    engine::Ref<TeamController> team1;
    engine::Ref<TeamController> team2;
    engine::Ref<ShooterController> shooterController;
    engine::Ref<GoalKeeperController> goalKeeperController;
    engine::Ref<BallScript> ballScript;
    engine::Ref<engine::GameObject> shooterRPos;
    engine::Ref<engine::GameObject> shooterLPos;
    bool isSinglePenalty = false;
    bool isPlayerTeam1 = false;
    bool isPlayerUse = false;
    bool postSave = false;
    bool singlePenaltyDone = false;
    engine::Ref<engine::GameObject> gkLookForO;
    // The taker-order screen the shoot-out opens with.
    engine::Ref<MatchAwake> matchAwake;
    engine::Ref<CameraController> cameraController;

    void StartPenaltyShootout(TeamController* t1, TeamController* t2, bool isPlayert1);
    void StartSinglePenalty(TeamController* t1, TeamController* t2, bool whichTeam);
    void CreateCurrentShoot(bool isKeeperShooting);
    void PrepareShoot();
    void CreateNewShoot();
    void CreateBall();
    void ShootFinished(bool isGoal, bool isWait, bool isKeeperSave, bool postSav);
    void MatchFinished(bool whoWin);
    void DestroyThisAndNewShoot();
    void GkSideSelect(int num);
    void GkFlyAnim() override;
    void IsSwipeTrailActive(bool isActive);
    void CameraShootFollow();
    void ChangeCameras(int value);
    void MatchEnd();
    engine::Vector3 ShooterPoses(bool isHeLeft) const override;

private:
    engine::GameObject* SpawnKeeper(TeamController& team);
    // The taker walks toward his run-up spot while the pre-kick camera watches him.
    void WalkIn();
    void SpawnKeepers();
    // Hides the last kick's taker or ball at once: removal waits for the frame's end, and this
    // frame already draws the next kick's.
    static void RemoveFromPitch(engine::Ref<engine::GameObject>& object);
    // Whether a goal of the kicking side goes to the home side of the in-play scoreboard.
    bool ScoreboardGoalIsHome() const;
    // The stands and the commentator's line after a kick's outcome.
    void React(bool isGoal, bool isKeeperSave, bool postSav) const;
};

}  // namespace game
