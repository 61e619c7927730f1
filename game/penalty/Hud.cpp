/*
 * Runs the penalty screen: the ready handshake, the shot clock, the choice of controls, the fade
 * and the pause menu. MatchAwakeTeams fills the opening panel, AwakeMatch collects readiness and
 * StartAwakeMatch lets play begin once. For each kick ShooterTimerStart starts the clock, Update
 * ticks it, and either ShootedBall or TimeIsUp ends it. Kick and match state live in the match
 * script, which is tested before use because it may be absent. One live instance is reachable
 * through the static pointer.
 */
#include "game/penalty/Hud.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/TeamController.h"
#include "game/core/TeamsScriptable.h"
#include "game/penalty/BallScript.h"
#include "game/penalty/MatchAwake.h"
#include "game/penalty/MatchScript.h"
#include "game/penalty/PlayManager.h"
#include "game/penalty/PowerButton.h"
#include "game/ui/FlagGraphic.h"
#include "game/ui/OutcomeBanner.h"
#include "game/ui/UiDialog.h"
#include "game/ui/UiKit.h"

namespace game {

using UiKit::Show;

Hud* Hud::hud = nullptr;

void Hud::Awake() {
    // A second penalty screen never takes over from the live one.
    if (hud && hud != this) {
        engine::Destroy(&gameObject());
        return;
    }
    hud = this;
}

void Hud::OnDestroy() {
    // A duplicate that Awake destroyed also gets here, and it must not clear the live screen's
    // pointer.
    if (hud == this) hud = nullptr;
}

// Without a match script the answer is false, so callers treat the mode as a shoot-out.
bool Hud::SinglePenalty() const {
    return matchScript && matchScript->isSinglePenalty;
}

bool Hud::CanPause() const {
    // Not over the taker-order screen, whose names fill the corner, nor once the mode has ended.
    if (Paused() || (matchAwake && matchAwake->activeSelf())) return false;
    return !matchScript || !(matchScript->matchFinished || matchScript->singlePenaltyDone);
}

void Hud::Update() {
    HideClearedFade();
    // Touches the button only when its state differs from the wanted one, not on each frame.
    if (pauseButton && pauseButton->activeSelf() != CanPause()) pauseButton->SetActive(CanPause());
    // However the shoot-out ends, its clock and hint do not stay up over the end panel.
    if (matchScript && matchScript->matchFinished) {
        // Stopped ahead of the Running test below, so a finished match cannot run into a time-out.
        shotClock.Stop();
        HideKickPrompts();
    }
    if (!shotClock.Running()) return;
    shotClock.Tick(engine::Time::deltaTime());
    if (shooterTimer) shooterTimer->SetText(std::to_string(shotClock.SecondsShown()));
    // The table makes way after 2 s of the clock; ShooterTimerStart brings it back for the next
    // shoot-out kick.
    if (scores && scores->activeSelf() && shotClock.Elapsed() > kHideTableAfter) scores->SetActive(false);
    if (shotClock.Shown() && shooterTimerObj && !shooterTimerObj->activeSelf())
        shooterTimerObj->SetActive(true);
    if (shotClock.Expired()) TimeIsUp();
}

// Closes a kick that was never taken: the swipe trail goes off, the match script is told, the
// banner shows, and ShootedBall clears the controls as if the ball had left. Shooting is blocked
// last.
void Hud::TimeIsUp() {
    if (matchScript) {
        matchScript->IsSwipeTrailActive(false);
        matchScript->ShootFinished(false, true, false, false);
    }
    ShowTimeOut();
    ShootedBall();
    if (powerButton) powerButton->CanShoot(false);
}

void Hud::OnApplicationPause(bool pause) {
    // Only going to the background matters here; coming back changes nothing.
    if (!pause) return;
    // The training ground plays no match and needs no network: it simply waits.
    if (trainingHud) {
        if (!Paused()) Pause();
        return;
    }
    if (shootoutStarted) return;
    GameManager* gm = GameManager::manager;
    const bool quickMatch = gm && gm->isItQuickMatch;
    // A single penalty inside a longer match is settled on the spot and handed back to the play
    // manager. Other cases reach the lost-connection message at the end.
    if (SinglePenalty() && !quickMatch) {
        // The penalty is handed back once, here, not again by its closing animation.
        if (matchScript->singlePenaltyDone) return;
        // A ball already in the net stays a goal; only a kick not yet decided is forfeited.
        const bool goal = gm && gm->isPlayResultGoal;
        // If the goal flag is set and a ball exists, the ball reports its own result. Otherwise a
        // kick still open is timed out, and one already over is left as it is.
        BallScript* ball = matchScript->ballScript;
        if (goal && ball) {
            ball->SendResult();
        } else if (!matchScript->shootOver) {
            TimeIsUp();
        }
        Show(shooterTimerObj, false);
        // Set before the hand-back so that another trip to the background finds it and returns
        // above.
        matchScript->singlePenaltyDone = true;
        // The result was copied into goal earlier, so the shared flag can be cleared and the
        // hand-back still reports it.
        if (gm) gm->isPlayResultGoal = false;
        if (PlayManager::playManager) PlayManager::playManager->BackFromSinglePenaltyMode(goal);
        return;
    }
    if (gm) gm->ShowLoadingWithErrorMessage("You lost connect");
}

namespace {

// Uses the flag's own rectangle when it has one; otherwise a flag 100 high with the design's
// aspect.
engine::Vector2 FlagSize(const FlagGraphic& flag) {
    const auto* rect = flag.GetComponent<engine::RectTransform>();
    return rect ? rect->sizeDelta() : engine::Vector2(FlagDesign::kAspect * 100.0f, 100.0f);
}

}  // namespace

// Names and flags are filled per side, skipping a missing record. The selection panel gets team1
// with the record of the player's side, which is t2 when the player is not team 1. In a quick
// match the opponent's ready mark is queued up to 5 s ahead.
void Hud::MatchAwakeTeams(TeamController* team1, TeamController*, const TeamsScriptable* t1,
                          const TeamsScriptable* t2, bool isPlayerT1) {
    if (team1Name && t1) team1Name->SetText(t1->flagName);
    if (team2Name && t2) team2Name->SetText(t2->flagName);
    if (team1Image && t1) team1Image->SetDesign(t1->flagImage, FlagSize(*team1Image));
    if (team2Image && t2) team2Image->SetDesign(t2->flagImage, FlagSize(*team2Image));
    if (matchAwakeScript) matchAwakeScript->SetSelections(team1, isPlayerT1 ? t1 : t2);
    Show(matchAwake, true);
    if (GameManager::manager && GameManager::manager->isItQuickMatch)
        Invoke(&Hud::MeqT2Ready, engine::Random::Range(0.0f, kOpponentReadyMax));
}

// Outside a quick match play starts at once. In one, the start waits 2 s after the second side is
// ready: opponent at 3 s and player at 5 s start at 7 s.
void Hud::AwakeMatch() {
    GameManager* gm = GameManager::manager;
    if (!gm || !gm->isItQuickMatch) {
        StartAwakeMatch();
        return;
    }
    // A quick match is presented as online: both sides mark themselves ready.
    Show(meqT1NameT, true);
    meqt1Ready = true;
    if (meqt2Ready) {
        Invoke(&Hud::StartAwakeMatch, kStartAfterReady);
    } else if (!IsInvoking(&Hud::MeqT2Ready)) {
        // Queued only if no ready mark is pending, so the opponent is not marked twice.
        Invoke(&Hud::MeqT2Ready, engine::Random::Range(0.0f, kOpponentReadyMax));
    }
}

void Hud::MeqT2Ready() {
    Show(meqT2NameT, true);
    meqt2Ready = true;
    // If the player is not ready yet, AwakeMatch queues the start instead; whichever side comes
    // second does it.
    if (meqt1Ready) Invoke(&Hud::StartAwakeMatch, kStartAfterReady);
}

void Hud::StartAwakeMatch() {
    // Repeated presses can queue several starts; only the first goes through.
    if (matchAwaked) return;
    matchAwaked = true;
    if (matchAwakeScript) {
        matchAwakeScript->StartAwakeMatch();
    } else {
        Show(matchAwake, false);
        // With no selection panel to run the opening, the first kick is created directly.
        if (matchScript) matchScript->CreateCurrentShoot(false);
    }
}

void Hud::ShooterTimerStart() {
    // Started before the text is written, so the label shows the new count. The label stays hidden
    // until the clock says it is to be shown.
    shotClock.Start();
    if (!SinglePenalty()) Show(scores, true);
    Show(shooterTimerObj, false);
    if (shooterTimer) shooterTimer->SetText(std::to_string(shotClock.SecondsShown()));
}

void Hud::HideKickPrompts() {
    Show(shooterTimerObj, false);
    Show(shooterCanvas, false);
}

void Hud::ShootedBall() {
    // Done before the training check because training also blocks a second kick; TrainingNewShoot
    // turns the button back on.
    if (powerButton) powerButton->SetEnabled(false);
    if (trainingHud) return;
    shotClock.Stop();
    // The kick is away: its clock and its swipe hint no longer apply.
    HideKickPrompts();
    Show(keeperButtons, false);
    // Only the first shoot-out kick queues the table, 3 s later. The flag stays set for the rest
    // of the mode.
    if (!SinglePenalty() && !firstPenaltyUsed) {
        firstPenaltyUsed = true;
        Invoke(&Hud::ShowScoreTable, kTableAfterFirstKick);
    }
}

void Hud::ShowScoreTable() {
    if (!SinglePenalty()) Show(scores, true);
}

void Hud::ShootMode(bool) {
    Show(shooterCanvas, true);
    Show(keeperButtons, false);
    if (powerButton) powerButton->SetEnabled(true);
}

void Hud::KeeperMode(GoalKeeperController*) {
    Show(shooterCanvas, false);
    Show(keeperButtons, true);
    if (powerButton) powerButton->SetEnabled(false);
}

void Hud::Fade(bool karart, float seconds) {
    // Both directions are cancelled, so the latest request wins. The delay comes before the fade
    // itself: Fade(true, 1) begins at 1 s and is fully dark at 1.4 s.
    CancelInvoke(&Hud::FadeDark);
    CancelInvoke(&Hud::FadeClear);
    if (karart) {
        Invoke(&Hud::FadeDark, seconds);
    } else {
        Invoke(&Hud::FadeClear, seconds);
    }
}

void Hud::FadeDark() {
    engine::Graphic* veil = fadeImage ? fadeImage->GetComponent<engine::Graphic>() : nullptr;
    if (!faded && veil) {
        const bool shown = fadeImage->activeSelf();
        Show(fadeImage, true);
        // A veil that was hidden is first set clear, or it could flash up in its old tint. One
        // still on screen darkens from where it stands.
        if (!shown) veil->CrossFadeColor({1.0f, 1.0f, 1.0f, 0.0f}, 0.0f);
        veil->CrossFadeColor({1.0f, 1.0f, 1.0f, 1.0f}, kFadeSeconds);
    }
    faded = true;
}

void Hud::FadeClear() {
    faded = false;
    if (engine::Graphic* veil = fadeImage ? fadeImage->GetComponent<engine::Graphic>() : nullptr)
        veil->CrossFadeColor({1.0f, 1.0f, 1.0f, 0.0f}, kFadeSeconds);
}

void Hud::HideClearedFade() {
    // Skipped while faded is set, since a veil just starting to darken also has zero alpha and
    // would be hidden at once.
    if (faded || !fadeImage || !fadeImage->activeSelf()) return;
    const engine::Graphic* veil = fadeImage->GetComponent<engine::Graphic>();
    if (!veil || veil->CurrentTint().w <= 0.0f) Show(fadeImage, false);
}

void Hud::ShowMatchResult(bool res) {
    if (matchScript) matchScript->MatchFinished(res);
}

void Hud::ShowTimeOut() {
    Show(timeOut, true);
    Invoke(&Hud::HideTimeOut, ShotClock::kTimeOutShown);
}

void Hud::ShowOutcome(bool isGoal, bool isWait, bool isKeeperSave, bool postSav) {
    if (!outcomeBanner) return;
    // Of may give no outcome for a combination of flags; then no banner appears.
    if (const auto outcome = OutcomeBanner::Of(isGoal, isWait, isKeeperSave, postSav)) outcomeBanner->Show(*outcome);
}

void Hud::HideTimeOut() {
    Show(timeOut, false);
}

void Hud::TrainingNewShoot() {
    if (powerButton) powerButton->SetEnabled(true);
}

void Hud::ActorNames(const std::string& team1Ac, const std::string& team2Ac) {
    if (team1Actor) team1Actor->SetText(team1Ac);
    if (team2Actor) team2Actor->SetText(team2Ac);
}

void Hud::NextButton() {
    GameManager* gm = GameManager::manager;
    if (!gm) return;
    if (gm->isItQuickMatch) {
        // Cleared before the menu loads, as the flag sits on the manager and would mark the next
        // match as quick too.
        gm->isItQuickMatch = false;
        gm->LoadSceneWithName("MainMenu");
    } else {
        gm->LoadSceneWithName(gm->HubSceneName());
    }
}

void Hud::ExitGame() {
    // The pause menu leaves time stopped, and the scale is global, so it is restored before
    // another scene loads.
    engine::Time::SetTimeScale(1.0f);
    if (GameManager::manager) {
        // Leaving a match gives it up; leaving the training ground gives nothing up.
        GameManager& gm = *GameManager::manager;
        if (!trainingHud && gm.isItAmericaCup) {
            // An America cup match given up ends the cup, not the world career.
            gm.career.america.eliminated = true;
            gm.career.america.continueCup = false;
            gm.isItAmericaCup = false;
            gm.Save();
        } else if (!trainingHud) {
            gm.eliminated = true;
        }
        gm.LoadSceneWithName("MainMenu");
    }
}

void Hud::TimeScaleVal(int value) {
    engine::Time::SetTimeScale(static_cast<float>(value));
}

void Hud::Pause() {
    // Without a menu there would be no answer to resume play, so time is not stopped.
    if (!pauseMenu) return;
    TimeScaleVal(0);
    Show(pauseButton, false);
    // The answers arrive later, so they hold a Ref and test it instead of using a raw pointer to
    // this screen.
    const engine::Ref<Hud> self = this;
    pauseMenu->Ask(
        "<b>Paused</b>", [self] { if (self) self->TimeScaleVal(1); },
        [self] { if (self) self->ExitGame(); });
}

bool Hud::Paused() const {
    return pauseMenu && pauseMenu->IsOpen();
}

}  // namespace game
