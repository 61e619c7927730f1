/*
 * Runs the play scene from spawning two squads to reporting the result. Start either draws a late,
 * level score and goes straight into one penalty or free kick, or opens the managed match screen,
 * which is kept inactive while a set piece runs. Starting a set piece raises isThereAFreekick,
 * turns the stadium objects on, pauses the match screen and spawns the mode's object. The BackFrom
 * methods remove that object, then use managerModeCont to tell the cases apart: if set, the match
 * resumes; if empty, a goal wins, and a miss leads to a retry or a shoot-out.
 */
#include "game/penalty/PlayManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Events.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/AdvertService.h"
#include "game/core/CareerMatchLaunch.h"
#include "game/core/EffectSound.h"
#include "game/core/FreekickSetPiece.h"
#include "game/core/GameManager.h"
#include "game/core/ManagedMatch.h"
#include "game/core/TeamController.h"
#include "game/core/TeamsList.h"
#include "game/core/TeamsScriptable.h"
#include "game/penalty/HudPlayManager.h"
#include "game/penalty/MatchScript.h"
#include "game/pitch/TribunManager.h"
#include "game/pitch/TribunSound.h"
#include "game/ui/UiKit.h"

namespace game {

using UiKit::Show;

PlayManager* PlayManager::playManager = nullptr;

namespace {
// Must be tested before the doubling range, because 100 also lies above kFirstDoublingReward.
constexpr int kNoReward = 100;
constexpr int kFirstDoublingReward = 6;

const std::string& RewardedUnit() {
    return engine::AdvertService::Settings().androidUnitId;
}
}  // namespace

PlayManager::PlayManager() {
    playManager = this;
    lastPositionFreekickPosNum = -1;
}

// A newer instance may already have taken the pointer, so it is cleared only while it still names
// this one.
PlayManager::~PlayManager() {
    if (playManager == this) playManager = nullptr;
}

PlayManager::EliminationDraw PlayManager::DrawElimination() {
    EliminationDraw draw;
    // The upper bound of Range is exclusive, hence the + 1: minutes run from 75 to 89 and scores
    // from 0 to 3.
    draw.minute = engine::Random::Range(kFirstMinute, kLastMinute + 1);
    draw.score = engine::Random::Range(0, kMaxLevelScore + 1);
    // Three chances in four of a free kick.
    draw.freekick = engine::Random::Range(0, 4) < 3;
    // Spots run from 0 to 42; a penalty keeps the default -1, meaning no spot was drawn.
    if (draw.freekick) draw.freekickSpot = engine::Random::Range(0, kFreekickSpots);
    return draw;
}

// Without a game manager this gives 0, which Record still accepts as the first team of a scene
// list.
int PlayManager::PlayerTeamNumber() {
    const GameManager* gm = GameManager::manager;
    if (!gm) return 0;
    return gm->PlayerTeam();
}

std::shared_ptr<TeamsScriptable> PlayManager::PlayerTeamRecord() {
    if (playManager) return playManager->Record(PlayerTeamNumber());
    return nullptr;
}

// The scene's own list takes precedence over the career's. The first check guarantees that the
// manager exists whenever the career list is the one used. With 3 teams, the numbers -1 and 3 both
// give null.
std::shared_ptr<TeamsScriptable> PlayManager::Record(int teamNumber) const {
    const GameManager* gm = GameManager::manager;
    if (!teamsList && !gm) return nullptr;
    const auto& teams = teamsList ? teamsList->teams : gm->career.teams;
    if (teamNumber < 0 || teamNumber >= static_cast<int>(teams.size())) return nullptr;
    return teams[static_cast<size_t>(teamNumber)];
}

TeamController* PlayManager::SpawnSquad(const TeamsScriptable* record) {
    if (!record || !record->teamPrefab) return nullptr;
    engine::GameObject* squad = engine::Instantiate(record->teamPrefab, &transform());
    // Overwritten by the next spawn, so after Start it holds team 2's squad if that one was
    // spawned; team1 and team2 are the lasting references.
    tempTeam = squad;
    return squad ? squad->GetComponent<TeamController>() : nullptr;
}

TeamController* PlayManager::PlayerSquad() const {
    const GameManager* gm = GameManager::manager;
    // Anything but a match with playingTeam1 selects team 2, a missing game manager included.
    // OtherSquad compares against this result, so the two stay opposite.
    return gm && PlayerTeamNumber() == gm->playingTeam1 ? team1.Get() : team2.Get();
}

TeamController* PlayManager::OtherSquad() const {
    return PlayerSquad() == team1.Get() ? team2.Get() : team1.Get();
}

void PlayManager::Start() {
    engine::AdvertService::Load(RewardedUnit(), *this);
    GameManager* gm = GameManager::manager;
    if (!gm) return;
    // Applied before the team numbers and mode flags are read below. An error ends the program
    // with code 2 before a squad is spawned.
    if (const std::string error = CareerMatchLaunch::Apply(*gm); !error.empty()) {
        engine::Log::Error(error);
        engine::Engine::Current().RequestQuit(2);
        return;
    }
    team1Sc = Record(gm->playingTeam1);
    team2Sc = Record(gm->playingTeam2);
    team1 = SpawnSquad(team1Sc.get());
    team2 = SpawnSquad(team2Sc.get());
    isItOnlineMatch = gm->isItQuickMatch;
    gm->afterGame = !gm->isItQuickMatch;

    if (gm->isEliminationGame) {
        const EliminationDraw draw = DrawElimination();
        // The draw is kept in members because a retry starts the same minute, score and kind of
        // set piece again instead of drawing anew.
        lastPositionTime = draw.minute;
        lastPositionScores = draw.score;
        // The squads play as their templates come: no live lists, no saved line-up.
        if (draw.freekick) {
            lastPositionFreekickPosNum = draw.freekickSpot;
            StartEliminationGameFreekick();
        } else {
            islastPositionPenalty = true;
            StartEliminationGameSinglePenalty();
        }
        return;
    }

    StartManagerModeMatch();
}

// Expects a game manager, which Start has checked. The squads must be spawned already, since a
// missing one sends the player back to the hub.
void PlayManager::StartManagerModeMatch() {
    GameManager* gm = GameManager::manager;
    const engine::Template& screen = gm->isItPhone ? managerModePhonesP : managerModeTabletsP;
    if (screen) objectsManager = engine::Instantiate(screen);
    if (objectsManager) {
        objectsManager->SetActive(true);
        managerModeCont = objectsManager->GetComponentInChildren<ManagedMatch>(true);
    }
    if (!managerModeCont || !team1 || !team2) {
        engine::Log::Error("play mode: the manager-mode match cannot start (",
                           !managerModeCont ? "no match screen" : "a team record has no squad",
                           "); back to the hub");
        BackToHub();
        return;
    }
    isPlayerT1 = gm->PlayerTeam() == gm->playingTeam1;
    TeamController* player = isPlayerT1 ? team1.Get() : team2.Get();
    // A save without a career holds no line-up (formation 0): the squad keeps its own.
    if (gm->formationSortNum >= 1 && gm->formationSortNum <= 8) {
        // Loaded before the shooter lists are built and the match screen receives the squads. Only
        // formations 1 to 8 are accepted; the other squad is left as spawned.
        player->GetSavedInfosFromGM(gm->formationSortNum, gm->playingStyleNum, 0, 0,
                                    gm->shirtNumFormationSort);
    } else {
        engine::Log::Warning("play mode: the save holds no line-up; the squad plays as it comes");
    }
    team1->CreateShooterList(isPlayerT1);
    team2->CreateShooterList(!isPlayerT1);
    managerModeCont->InitManagerModeController(team1.Get(), team2.Get(), team1Sc, team2Sc, isPlayerT1);
    ActivateEnvsForPlayMode(false);
}

// Undoes what the start of a set piece has already done: the raised guard, the stadium objects,
// the stopped match and the hidden camera. Outside a managed match it changes nothing and returns
// false, so the caller carries on.
bool PlayManager::ResumeWithoutSetPiece(const char* kind) {
    if (!managerModeCont) return false;
    engine::Log::Warning("play mode: the ", kind, " cannot start; the match goes on without it");
    // The mode's object can exist even though its script was not found in it, so whatever was
    // spawned is removed here.
    if (objectsPenalties) engine::Destroy(objectsPenalties.Get());
    if (objectsFreekick) engine::Destroy(objectsFreekick.Get());
    isThereAFreekick = false;
    ActivateEnvsForPlayMode(false);
    StartManagerMode();
    managerModeCont->PlayButton();
    Show(playManagerCamera, true);
    return true;
}

// Only makes the screen active again; callers follow with PlayButton to set the match going.
void PlayManager::StartManagerMode() {
    Show(objectsManager, true);
}

void PlayManager::BackToHub() {
    GameManager* gm = GameManager::manager;
    if (!gm) return;
    // Nothing was played here: no result of this match may reach the hub (the hub decides it).
    gm->afterGame = false;
    gm->LoadSceneWithName(gm->HubSceneName());
}

void PlayManager::StartEliminationGameFreekick() {
    if (!team1Sc || !team2Sc || !team1 || !team2) return;
    // The drawn score is passed for both sides, so a draw of 2 is shown as 2-2.
    StartFreekickMode(true, lastPositionTime, lastPositionScores, lastPositionScores, team1Sc->flagNameShort,
                      team2Sc->flagNameShort, team1->teamMainShirtColor, team2->teamMainShirtColor);
    // StopManagerMode returns early when there is no match screen, so in this scenario the camera
    // has to be hidden here.
    Show(playManagerCamera, false);
}

void PlayManager::StartEliminationGameSinglePenalty() {
    if (!team1Sc || !team2Sc || !team1 || !team2) return;
    StartSinglePenaltyMode(true, lastPositionTime, lastPositionScores, lastPositionScores,
                           team1Sc->flagNameShort, team2Sc->flagNameShort, team1->teamMainShirtColor,
                           team2->teamMainShirtColor);
    Show(playManagerCamera, false);
}

MatchScript* PlayManager::SpawnPenalties() {
    if (!penaltiesP) return nullptr;
    // Stored before the script is looked up, so that the object can still be destroyed when the
    // lookup fails.
    objectsPenalties = engine::Instantiate(penaltiesP);
    objectsPenalties->SetActive(true);
    return objectsPenalties->GetComponentInChildren<MatchScript>(true);
}

// The guard must be down on entry; a missed elimination kick lowers it before offering the choice
// that leads here.
void PlayManager::StartPenaltyShootoutMode() {
    if (isThereAFreekick) return;
    isThereAFreekick = true;
    GameManager* gm = GameManager::manager;
    engine::Events::Emit({{"event", "setpiece"},
                          {"kind", "shootout"},
                          {"minute", lastPositionTime},
                          {"score", {lastPositionScores, lastPositionScores}},
                          {"spot", -1}});
    if (hudPlayManager) hudPlayManager->DisableScorePanel();
    ActivateEnvsForPlayMode(true);
    StopManagerMode(true);
    TribunSound::PreparePenalties(0);
    MatchScript* match = SpawnPenalties();
    if (!match || !gm) return;
    // The player's squad is passed first in both branches; the last argument tells whether that
    // squad is team 1.
    if (PlayerTeamNumber() == gm->playingTeam1) {
        match->StartPenaltyShootout(team1, team2, true);
    } else {
        match->StartPenaltyShootout(team2, team1, false);
    }
}

void PlayManager::StartSinglePenaltyMode(bool isPlayerUsing, int timeMin, int t1Scor, int t2Scor,
                                         const std::string& t1Name, const std::string& t2Name,
                                         const engine::Vector4& t1c, const engine::Vector4& t2c) {
    if (isThereAFreekick) return;
    // Clears the result of an earlier set piece, so an old goal cannot be taken for this one.
    if (GameManager::manager) GameManager::manager->isPlayResultGoal = false;
    isThereAFreekick = true;
    engine::Events::Emit({{"event", "setpiece"},
                          {"kind", "penalty"},
                          {"minute", timeMin},
                          {"score", {t1Scor, t2Scor}},
                          {"spot", lastPositionFreekickPosNum}});
    ActivateEnvsForPlayMode(true);
    StopManagerMode(true);
    if (managerModeCont) managerModeCont->CloseAttackArrows();
    TribunSound::PreparePenalties(0);
    MatchScript* match = SpawnPenalties();
    // In a managed match a failed spawn ends here with the match running again. Elsewhere the
    // method continues, skips the kick and still fills in the scoreboard.
    if (!match && ResumeWithoutSetPiece("penalty")) return;
    if (match) match->StartSinglePenalty(PlayerSquad(), OtherSquad(), isPlayerUsing);
    if (hudPlayManager)
        hudPlayManager->SetScoreAndTimeInfos(timeMin, t1Scor, t2Scor, t1Name, t2Name, t1c, t2c);
}

void PlayManager::StartFreekickMode(bool isPlayer, int timeMin, int t1Scor, int t2Scor,
                                    const std::string& t1Name, const std::string& t2Name,
                                    const engine::Vector4& t1c, const engine::Vector4& t2c) {
    if (isThereAFreekick) return;
    if (GameManager::manager) GameManager::manager->isPlayResultGoal = false;
    isThereAFreekick = true;
    ActivateEnvsForPlayMode(true);
    StopManagerMode(true);
    if (managerModeCont) managerModeCont->CloseAttackArrows();
    TribunSound::PrepareFreekick();
    FreekickSetPiece* freekick = SpawnFreekick();
    if (!freekick && ResumeWithoutSetPiece("free kick")) return;
    if (freekick) freekick->InitFreekick(PlayerSquad(), OtherSquad(), isPlayer);
    // Sent after InitFreekick, unlike the penalty's event, because the spot and wall size are read
    // from the set piece. Without one, the drawn spot and a wall of 0 are reported.
    engine::Events::Emit({{"event", "setpiece"},
                          {"kind", "freekick"},
                          {"minute", timeMin},
                          {"score", {t1Scor, t2Scor}},
                          {"spot", freekick ? freekick->ShootPoint() : lastPositionFreekickPosNum},
                          {"wall", freekick ? freekick->WallSize() : 0}});
    if (hudPlayManager)
        hudPlayManager->SetScoreAndTimeInfos(timeMin, t1Scor, t2Scor, t1Name, t2Name, t1c, t2c);
}

FreekickSetPiece* PlayManager::SpawnFreekick() {
    if (!freekicksP) return nullptr;
    objectsFreekick = engine::Instantiate(freekicksP);
    objectsFreekick->SetActive(true);
    return objectsFreekick->GetComponentInChildren<FreekickSetPiece>(true);
}

void PlayManager::OpenAnimatedTribuns(bool isActive) {
    if (auto* stands = engine::FindObjectOfType<TribunManager>()) stands->OpenObjects(isActive);
}

// Does nothing without a match screen, not even to the camera. Otherwise the screen is deactivated
// rather than destroyed, so BackToManagerMode can continue the same match.
void PlayManager::StopManagerMode(bool isCamOff) {
    if (!objectsManager || !managerModeCont) return;
    managerModeCont->StopGame(true);
    managerModeCont->ClearScoreboardShowing();
    // The set piece runs at normal speed, whatever speed the match screen was using.
    engine::Time::SetTimeScale(1.0f);
    objectsManager->SetActive(false);
    Show(playManagerCamera, !isCamOff);
}

void PlayManager::BackFromSinglePenaltyMode(bool isGoal) {
    if (objectsPenalties) engine::Destroy(objectsPenalties.Get());
    if (managerModeCont) {
        BackToManagerMode(isGoal, false);
        return;
    }
    BackFromPitchMode(isGoal);
}

void PlayManager::BackFromFreekickMode(bool isGoal) {
    if (objectsFreekick) {
        // Deactivated first, so the set piece is out of play whenever the destruction itself takes
        // effect.
        objectsFreekick->SetActive(false);
        engine::Destroy(objectsFreekick.Get());
    }
    if (managerModeCont) {
        BackToManagerMode(isGoal, true);
        return;
    }
    BackFromPitchMode(isGoal);
}

// The screen is made active before PlayButton and the result calls, which all act on it. A goal is
// announced with its kind, while a miss has separate talk for free kicks and penalties.
void PlayManager::BackToManagerMode(bool isGoal, bool isFreekick) {
    ActivateEnvsForPlayMode(false);
    // The match screen has its own score bar.
    if (hudPlayManager) hudPlayManager->DisableScorePanel();
    StartManagerMode();
    managerModeCont->PlayButton();
    Show(playManagerCamera, true);
    if (isGoal) {
        managerModeCont->ShowGoalFromPlay(isFreekick);
    } else if (isFreekick) {
        managerModeCont->MissFreekickTalk();
    } else {
        managerModeCont->MissPenaltyTalk();
    }
    managerModeCont->CloseAttackArrows();
    // Lowered last, so a set piece requested during the calls above is refused by the guard.
    isThereAFreekick = false;
}

void PlayManager::BackFromPitchMode(bool isGoal) {
    Show(playManagerCamera, true);
    if (isGoal) {
        // The match is won; the set-piece guard stays up so nothing else starts.
        EffectSound::Play("whistle_final");
        if (GameManager::manager) GameManager::manager->matchResult = 1;
        if (hudPlayManager) hudPlayManager->MatchEnd(1);
        return;
    }
    // Time stands still behind the try-again panel; both answers set the scale back to 1.
    engine::Time::SetTimeScale(0.0f);
    if (hudPlayManager) hudPlayManager->ShowTryAgain();
    isThereAFreekick = false;
}

void PlayManager::ChangeScoreboardItsGoal(bool isT1) {
    if (hudPlayManager) hudPlayManager->ChangeScore(isT1);
}

// Keeps the camera on, unlike the stop before a set piece. Without a game manager the result shown
// is 0.
void PlayManager::ShowMatchEnd() {
    StopManagerMode(false);
    if (hudPlayManager)
        hudPlayManager->MatchEnd(GameManager::manager ? GameManager::manager->matchResult : 0);
}

void PlayManager::ShowRewardAd(int rewardNum) {
    // Set before the advert is shown, since the completion callback receives no reward number and
    // reads it from here.
    pendingRewardNum = rewardNum;
    engine::AdvertService::Show(RewardedUnit(), *this, rewardNum);
}

void PlayManager::OnAdvertShowComplete(const std::string&, engine::AdvertCompletion completion) {
    // Taken and cleared before acting, so one advert cannot pay twice. An advert that was not
    // completed also clears it, but grants nothing.
    const int reward = pendingRewardNum;
    pendingRewardNum = -1;
    if (completion != engine::AdvertCompletion::Completed || reward == kNoReward) return;
    if (reward == HudPlayManager::kTryAgainReward) {
        TryAgainYesButtonClicked();
    } else if (reward >= kFirstDoublingReward) {
        QuickMatchDoubleAdsButtons(reward);
    }
}

void PlayManager::TryAgainYesButtonClicked() {
    engine::Time::SetTimeScale(1.0f);
    if (hudPlayManager) {
        hudPlayManager->HideTryAgain();
        // The pitch is empty until the retried set piece is set up: keep it dark meanwhile.
        hudPlayManager->ShowCurtain(true);
    }
    // The delay leaves the curtain up for a moment; TryingAgainLate lifts it once the set piece
    // has been started.
    Invoke(&PlayManager::TryingAgainLate, kRetryDelay);
}

void PlayManager::TryingAgainLate() {
    if (islastPositionPenalty) {
        StartEliminationGameSinglePenalty();
    } else {
        StartEliminationGameFreekick();
    }
    if (hudPlayManager) hudPlayManager->ShowCurtain(false);
}

void PlayManager::TryAgainNoButtonClicked() {
    engine::Time::SetTimeScale(1.0f);
    // The panel would otherwise stay over the shoot-out.
    if (hudPlayManager) hudPlayManager->HideTryAgain();
    // There is no match screen in this scenario, so StopManagerMode will not hide the camera for
    // the shoot-out.
    Show(playManagerCamera, false);
    StartPenaltyShootoutMode();
}

void PlayManager::QuickMatchDoubleAdsButtons(int nm) {
    if (hudPlayManager) hudPlayManager->MeQuickReward(nm);
}

// The three objects switch together: on for set pieces, off while the match screen is in use.
void PlayManager::ActivateEnvsForPlayMode(bool isActive) {
    Show(stadiumSoundsO, isActive);
    Show(stadiumTribunsO, isActive);
    Show(adBoardsO, isActive);
}

void PlayManager::Update() {
    if (!isItOnlineMatch) return;
    timer += engine::Time::deltaTime();
    if (timer > kConnectionCheckSeconds) {
        // Counting restarts from zero rather than keeping the excess, so checks come slightly more
        // than 5 apart.
        timer = 0.0f;
        ItsOnlineMatch();
    }
}

void PlayManager::ItsOnlineMatch() {
    if (!GameManager::manager) return;
    GameManager::manager->GetInternetConnection();
    StartCoroutine(WaitForConnection());
}

// Waits frame by frame for the answer requested in ItsOnlineMatch. The manager is tested again
// after each wait because it may disappear meanwhile.
engine::Routine PlayManager::WaitForConnection() {
    while (GameManager::manager && !GameManager::manager->connectionInfoReady) co_await engine::NextFrame();
    if (GameManager::manager) OnConnection(GameManager::manager->intConnectted);
}

void PlayManager::OnConnection(bool connected) {
    if (!connected && GameManager::manager)
        GameManager::manager->ShowLoadingWithErrorMessage("No Internet Connection");
}

}  // namespace game
