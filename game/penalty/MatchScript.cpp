/*
 * Runs penalties from spawning the keepers to the final whistle. Either start method stores the
 * squads and leads to CreateCurrentShoot, which builds ball and taker, picks the facing keeper and
 * goes on to WalkIn or PrepareShoot. ShootFinished takes the outcome, and DestroyThisAndNewShoot
 * then either returns a single penalty's result to PlayManager or has CreateNewShoot swap sides
 * and build the next kick. whichTeamUse decides who kicks, who keeps goal and which controls open,
 * while shootOver and matchFinished block repeated outcomes and further kicks.
 */
#include "game/penalty/MatchScript.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Events.h"
#include "engine/core/Transform.h"
#include "game/core/EffectSound.h"
#include "game/core/GameManager.h"
#include "game/core/ShooterController.h"
#include "game/core/TeamController.h"
#include "game/penalty/BallScript.h"
#include "game/penalty/CameraController.h"
#include "game/penalty/GoalKeeperController.h"
#include "game/penalty/Hud.h"
#include "game/penalty/MatchAwake.h"
#include "game/penalty/PlayManager.h"
#include "game/penalty/PowerButton.h"
#include "game/penalty/ScoreManager.h"
#include "game/penalty/SwipeTrail.h"
#include "game/pitch/Speeker.h"
#include "game/pitch/TribunManager.h"
#include "game/pitch/TribunSound.h"

namespace game {

namespace {
constexpr int kTakerCycle = 10;  // after the eleventh pair the order starts again at entry 1
}

engine::GameObject* MatchScript::SpawnKeeper(TeamController& team) {
    ShooterController* keeper = team.keeper.Spawn(&transform());
    if (!keeper) return nullptr;
    keeper->Dress(team);
    return &keeper->gameObject();
}

void MatchScript::SpawnKeepers() {
    if (team1) keeperTeam1 = SpawnKeeper(*team1);
    if (team2) keeperTeam2 = SpawnKeeper(*team2);
}

void MatchScript::StartPenaltyShootout(TeamController* t1, TeamController* t2, bool isPlayert1) {
    // Both flags take the same value, so the player kicks first as the home side and second as the
    // away side.
    isPlayerTeam1 = whichTeamUse = isPlayert1;
    team1 = t1;
    team2 = t2;
    SpawnKeepers();
    if (scoreManager) scoreManager->matchScript = this;
    // With a Hud the teams go to its own opening screen and no kick is created here. Without one,
    // matchAwake shows the taker list, and if that or team1 is missing the first kick starts
    // straight away.
    if (Hud* hud = Hud::hud) {
        hud->shootoutStarted = true;
        GameManager* gm = GameManager::manager;
        PlayManager* director = PlayManager::playManager;
        const auto home = gm && director ? director->Record(gm->playingTeam1) : nullptr;
        const auto away = gm && director ? director->Record(gm->playingTeam2) : nullptr;
        hud->MatchAwakeTeams(team1, team2, home.get(), away.get(), isPlayert1);
        return;
    }
    if (matchAwake && team1) {
        matchAwake->matchScript = this;
        matchAwake->SetSelections(team1, PlayManager::PlayerTeamRecord().get());
    } else {
        CreateCurrentShoot(false);
    }
}

void MatchScript::StartSinglePenalty(TeamController* t1, TeamController* t2, bool whichTeam) {
    // isPlayerUse keeps who took this penalty for ScoreboardGoalIsHome.
    whichTeamUse = isPlayerUse = whichTeam;
    team1 = t1;
    team2 = t2;
    SpawnKeepers();
    TeamController* kicking = whichTeamUse ? t1 : t2;
    shootNum = kicking ? kicking->penaltyUserNum : 0;
    // Must be set before CreateCurrentShoot, which reads it to skip the build-up and go straight
    // to PrepareShoot.
    isSinglePenalty = true;
    // Here penaltyUserNum 10 means that the squad's keeper takes the kick himself.
    CreateCurrentShoot(shootNum == kKeeperEntry);
}

void MatchScript::RemoveFromPitch(engine::Ref<engine::GameObject>& object) {
    if (!object) return;
    object->SetActive(false);
    engine::Destroy(object.Get());
}

void MatchScript::CreateBall() {
    RemoveFromPitch(tempBall);
    // Without a penalty spot, the ball is placed at this object's own position.
    const engine::Vector3 spot = penaltySpot ? penaltySpot->transform().position() : transform().position();
    tempBall =
        engine::Instantiate(ballPrefab, spot, engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), &transform());
    ballScript = tempBall ? tempBall->GetComponent<BallScript>() : nullptr;
    if (ballScript) ballScript->matchScript = this;
}

// Builds one kick for the side that whichTeamUse names. The ball comes first because the taker and
// the keeper's set-up below are given its script. If there is no kicking team or the taker fails
// to spawn, it stops early and the controls stay locked.
void MatchScript::CreateCurrentShoot(bool isKeeperShooting) {
    if (matchFinished) return;
    // Swipe and power are locked while the pieces are replaced, and PrepareShoot opens them again.
    if (swipeTrail) swipeTrail->canShoot = false;
    if (powerButton) powerButton->canShoot = false;
    if (TribunSound* crowd = TribunSound::tribunSound) crowd->TribunSoundsPenalty(2, shootNum);
    CreateBall();
    if (Hud::hud) Hud::hud->Fade(false, 0.0f);
    // Entry 11 becomes 1, so entry 0 kicks once and later rounds run from 1 to 10.
    if (shootNum >= kKeeperEntry + 1) shootNum -= kTakerCycle;

    TeamController* kicking = whichTeamUse ? team1.Get() : team2.Get();
    if (!kicking) return;
    // An index outside the shooters list falls back to the keeper. With ten shooters, for example,
    // entry 10 is his.
    const bool hasEntry = shootNum >= 0 && shootNum < static_cast<int>(kicking->shooters.size());
    const FootballerTemplate& taker =
        isKeeperShooting || !hasEntry ? kicking->keeper : kicking->shooters[static_cast<size_t>(shootNum)];
    RemoveFromPitch(currentShooter);
    shooterController = taker.Spawn(&transform());
    if (!shooterController) return;
    currentShooter = &shooterController->gameObject();
    shooterController->Dress(*kicking);
    // A keeper can also stand in the shooters list, so the spawned actor's own flag is checked
    // besides the parameter.
    if (isKeeperShooting || shooterController->isKeeper) {
        if (auto* keeperRole = currentShooter->GetComponent<GoalKeeperController>())
            keeperRole->ActivateShooterMode();
    }

    // The keeper in goal belongs to the side that is not kicking. The kicking side's keeper is
    // sent to his waiting position so that the two do not share the goal.
    engine::GameObject* facing = whichTeamUse ? keeperTeam2.Get() : keeperTeam1.Get();
    engine::GameObject* own = whichTeamUse ? keeperTeam1.Get() : keeperTeam2.Get();
    goalKeeperController = facing ? facing->GetComponent<GoalKeeperController>() : nullptr;
    if (own) {
        if (auto* ownKeeper = own->GetComponent<GoalKeeperController>()) ownKeeper->GoWaitPosition();
    }

    // Both actors get this script, and the taker his starting pose, before power button, taker and
    // ball are linked to one another. WalkIn may move the taker afterwards, so it has to come
    // later.
    if (goalKeeperController) goalKeeperController->FindMatchScript(this);
    shooterController->FindMatchScript(this);
    shooterController->BornPos();
    if (powerButton) powerButton->FindShooter(shooterController);
    shooterController->FindBall(ballScript);
    if (ballScript) ballScript->FindGk(goalKeeperController, shooterController->penaltyPower);
    // The first kick and the deciding ones get their build-up; the others start at once.
    Speeker* speeker = Speeker::speeker;
    // TalkPrepare is asked only in a shoot-out. The camera is part of the condition because WalkIn
    // uses it without a check.
    const bool buildUp = !isSinglePenalty && speeker &&
                         speeker->TalkPrepare(totalShoot, t1S, t2S, isPlayerTeam1) && cameraController;
    if (buildUp) {
        WalkIn();
    } else {
        PrepareShoot();
    }
}

void MatchScript::WalkIn() {
    constexpr float kWalkDistance = 4.5f;
    // He starts 4.5 units behind his run-up spot along z, so a spot at z = 10 puts him at 5.5.
    shooterController->transform().SetPosition(ShooterPoses(shooterController->isLeftFoot) +
                                               engine::Vector3(0.0f, 0.0f, -kWalkDistance));
    shooterController->transform().SetRotation(transform().rotation());
    // Root motion lets the walk clip itself carry him forward.
    if (shooterController->anim) shooterController->anim->applyRootMotion = true;
    shooterController->WalkAnim();
    cameraController->WatchWalkIn(currentShooter.Get());
    cameraController->ChangeCam(3);
}

// Opens the kick: places the keeper, readies the taker, sets the camera, starts the timer and
// unlocks the controls. CreateCurrentShoot calls it directly when there is no build-up. After a
// walk-in the kick stays locked until this is called.
void MatchScript::PrepareShoot() {
    if (!goalKeeperController || !shooterController) return;
    goalKeeperController->GoCenterPosition(isPlayerTeam1, whichTeamUse);
    // The walk-in is over: the kick plays on the spot.
    if (shooterController->anim) shooterController->anim->applyRootMotion = false;
    shooterController->PreAnim();
    shooterController->GoForUse();
    if (cameraController) cameraController->ChangeCam(0);
    // The computer takes the kick whenever it is not the player's turn.
    shooterController->IsAIShooter(!whichTeamUse);
    if (cameraController) {
        cameraController->SelectFollowPlayer(!shooterController->isLeftFoot, currentShooter.Get(),
                                             &goalKeeperController->gameObject());
    }
    Hud* hud = Hud::hud;
    if (hud) hud->Fade(false, 0.0f);
    if (powerButton) powerButton->CanShoot(true);
    if (hud) hud->ShooterTimerStart();
    if (auto* stands = engine::FindObjectOfType<TribunManager>()) stands->OpenObjects(true);
    if (swipeTrail) swipeTrail->SwitchTrail(whichTeamUse);
    if (audioSource) audioSource->Play();
    EffectSound::Play("whistle");
    if (swipeTrail) {
        swipeTrail->canShoot = true;
        // As the away side keeping goal the player has no swipe; at home it stays live and fires
        // the computer's kick at once.
        if (!whichTeamUse && !isPlayerTeam1) swipeTrail->canShoot = false;
    }
    if (hud) {
        if (whichTeamUse) {
            hud->ShootMode(isSinglePenalty);
        } else {
            hud->KeeperMode(goalKeeperController);
        }
    }
}

// Compares the player's team number with the home side if the player kicked, and with the away
// side if the opponent did. If the player is the away team and concedes, the numbers match and the
// goal goes to the home side. Without a GameManager the answer is home.
bool MatchScript::ScoreboardGoalIsHome() const {
    GameManager* gm = GameManager::manager;
    if (!gm) return true;
    const int player = PlayManager::PlayerTeamNumber();
    return player == (isPlayerUse ? gm->playingTeam1 : gm->playingTeam2);
}

void MatchScript::ShootFinished(bool isGoal, bool isWait, bool isKeeperSave, bool postSav) {
    // Only the first outcome of a kick counts. Ball, keeper or timer may not add a second one,
    // because shootOver stays set until CreateNewShoot clears it.
    if (matchFinished || shootOver) return;
    shootOver = true;
    if (!isGoal && tempBall) tempBall->SetActive(false);

    // Stays null in the event unless the ball crossed the goal line, so a kick without a crossing
    // carries no made-up point.
    engine::EventJson crossed = nullptr;
    if (ballScript && ballScript->crossedGoalLine)
        crossed = {ballScript->crossPoint.x, ballScript->crossPoint.y};
    engine::Events::Emit({{"event", "kick_result"},
                          {"kind", "penalty"},
                          {"shootout", !isSinglePenalty},
                          {"player", whichTeamUse},
                          {"goal", isGoal},
                          {"saved", isKeeperSave},
                          {"post", postSav},
                          {"timeout", isWait},
                          {"crossed", crossed}});

    React(isGoal, isKeeperSave, postSav);
    if (Hud::hud) Hud::hud->ShowOutcome(isGoal, isWait, isKeeperSave, postSav);
    // The scorer's face after a goal or a wild miss, the keeper's after a save or the woodwork.
    ChangeCameras(!isGoal && (isKeeperSave || postSav) ? 2 : 1);

    const bool playerKicked = whichTeamUse;
    // May decide the shoot-out (MatchFinished) here; this kick is still counted below.
    if (scoreManager) scoreManager->GiveColourstoBalls(isGoal, playerKicked);
    keeperSave = isKeeperSave;
    postSave = postSav;

    // shootNum moves on once per pair, after the side that kicks second. With the player at home,
    // both sides use entry 0, and the opponent's kick then raises it to 1.
    if (playerKicked) {
        if (!isPlayerTeam1) shootNum += 1;
        if (isGoal) t1S += 1;
    } else {
        if (isPlayerTeam1) shootNum += 1;
        if (isGoal) t2S += 1;
    }
    // After the count, so the pair that has just ended already raises the crowd's stage.
    if (TribunSound* crowd = TribunSound::tribunSound)
        crowd->TribunSoundsPenalty(isGoal ? 0 : (isWait ? 2 : 1), shootNum);

    if (isGoal && PlayManager::playManager)
        PlayManager::playManager->ChangeScoreboardItsGoal(ScoreboardGoalIsHome());

    totalShoot += 1;
    if (shooterController) shooterController->ShootFinalization(isGoal);
    if (goalKeeperController) goalKeeperController->ShootFinalization(isGoal);
    // The picture darkens as the closing shots end and clears on the next kick.
    if (!isSinglePenalty && !matchFinished && cameraController) cameraController->FadeBeforeNextKick();
}

void MatchScript::React(bool isGoal, bool isKeeperSave, bool postSav) const {
    if (auto* stands = engine::FindObjectOfType<TribunManager>()) stands->OpenObjects(false);
    // A goal is left out here, since ShootFinished reports it to the crowd through
    // TribunSoundsPenalty.
    if (TribunSound* crowd = TribunSound::tribunSound; crowd && !isGoal) {
        crowd->Moment(isKeeperSave ? CrowdMood::Moment::Save
                                   : (postSav ? CrowdMood::Moment::NearMiss : CrowdMood::Moment::Miss));
    }
    Speeker* speeker = Speeker::speeker;
    if (!speeker) return;
    if (isGoal) {
        speeker->TalkGoal();
    } else {
        // Saved, then the woodwork, then everything else (wide, over, or no kick at all).
        speeker->TalkMiss(isKeeperSave ? 0 : (postSav ? 2 : 1));
    }
}

// Moves on after a kick. A single penalty hands its result back once, guarded by
// singlePenaltyDone. A shoot-out goes on only if the kick has an outcome and the match is still
// open.
void MatchScript::DestroyThisAndNewShoot() {
    if (isSinglePenalty) {
        if (singlePenaltyDone) return;
        singlePenaltyDone = true;
        GameManager* gm = GameManager::manager;
        const bool goal = gm && gm->isPlayResultGoal;
        if (PlayManager::playManager) PlayManager::playManager->BackFromSinglePenaltyMode(goal);
        // Cleared after it has been read, so that this goal does not carry over to a later
        // penalty.
        if (gm) gm->isPlayResultGoal = false;
        return;
    }
    if (!matchFinished && shootOver) CreateNewShoot();
}

void MatchScript::CreateNewShoot() {
    if (swipeTrail) swipeTrail->DestroyLastTrail();
    RemoveFromPitch(currentShooter);
    // The side changes before CreateCurrentShoot, which chooses taker and keepers by this flag.
    whichTeamUse = !whichTeamUse;
    CreateCurrentShoot(false);
    if (goalKeeperController) goalKeeperController->IdleInTheGoalPost();
    // Cleared only after the new kick is built, so a late outcome from the old one is still
    // refused while the pieces change.
    shootOver = false;
    keeperSave = false;
    if (swipeTrail) swipeTrail->SetEnabled(whichTeamUse);
}

// Closes the shoot-out once, with whoWin true when team1, the player's squad, has won. It can run
// inside ShootFinished, which then carries on with its remaining steps.
void MatchScript::MatchFinished(bool whoWin) {
    if (matchFinished) return;
    if (keeperTeam1) engine::Destroy(keeperTeam1.Get());
    if (keeperTeam2) engine::Destroy(keeperTeam2.Get());
    matchFinished = true;
    EffectSound::Play("whistle_final");
    if (GameManager::manager) GameManager::manager->matchResult = whoWin ? 1 : 2;
    if (Speeker::speeker) Speeker::speeker->MatchFinished();
    // t1S and t2S do not yet hold the deciding kick when this runs inside ShootFinished, so the
    // ScoreManager's totals are preferred.
    engine::Events::Emit({{"event", "shootout_end"},
                          {"player", scoreManager ? scoreManager->team1Score : t1S},
                          {"opponent", scoreManager ? scoreManager->team2Score : t2S},
                          {"won", whoWin}});

    TeamController* winners = whoWin ? team1.Get() : team2.Get();
    // Puts the winners' shooters in place of the actors already set in the scene, as far as the
    // shorter list reaches. An empty spot or a failed spawn is skipped, and the old actor then
    // stays.
    for (size_t j = 0; winners && j < afterActors.size() && j < winners->shooters.size(); ++j) {
        engine::GameObject* spot = afterActors[j].Get();
        if (!spot) continue;
        ShooterController* runner = winners->shooters[j].Spawn(spot->transform().parent());
        if (!runner) continue;
        runner->Dress(*winners);
        runner->transform().SetPositionAndRotation(spot->transform().position(),
                                                   spot->transform().rotation());
        // The old actor goes only after its parent, position and rotation have been used, and the
        // list then points to the new one.
        engine::Destroy(spot);
        afterActors[j] = &runner->gameObject();
        runner->AfterAnim();
    }
    if (currentShooter) engine::Destroy(currentShooter.Get());
    if (cameraController) cameraController->EndMatch();
    if (PlayManager::playManager) PlayManager::playManager->ShowMatchEnd();
}

void MatchScript::GkSideSelect(int num) {
    // The choice goes to the keeper facing the current kick, whom CreateCurrentShoot picks anew
    // each time.
    if (goalKeeperController) goalKeeperController->SideSelect(num);
}

void MatchScript::IsSwipeTrailActive(bool isActive) {
    if (swipeTrail) swipeTrail->SwitchTrail(isActive);
}

void MatchScript::CameraShootFollow() {
    if (cameraController) cameraController->ShootFollow();
}

void MatchScript::ChangeCameras(int value) {
    if (cameraController) cameraController->ChangeCam(value);
}

void MatchScript::MatchEnd() {
    // Asks for the same view as MatchEndSMB does when its state ends.
    if (cameraController) cameraController->StadiumCamera();
}

void MatchScript::GkFlyAnim() {
    if (goalKeeperController) goalKeeperController->GkFlySave();
}

// Gives the run-up spot for the taker's foot, which WalkIn uses as the point to step back from. A
// missing spot falls back to this object's position.
engine::Vector3 MatchScript::ShooterPoses(bool isHeLeft) const {
    const engine::Ref<engine::GameObject>& spot = isHeLeft ? shooterLPos : shooterRPos;
    return spot ? spot->transform().position() : transform().position();
}

}  // namespace game
