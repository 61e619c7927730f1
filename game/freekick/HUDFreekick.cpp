/*
 * Runs the free kick's screen around one shared shotClock. StartTutorial sets startAll, which lets
 * Update work; PassTutorial then sets time running, and the phase calls restart or stop the clock.
 * Update and the banner coroutines count in real time, because the how-to panel sets the time
 * scale to zero. When the clock runs out, Update ends the kick through FreekickPlayManager.
 */
#include "game/freekick/HUDFreekick.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/SetPieceDirector.h"
#include "game/freekick/FreekickPlayManager.h"
#include "game/ui/OutcomeBanner.h"
#include "game/ui/UiKit.h"

namespace game {

void HUDFreekick::Awake() {
    UiKit::Show(tutorial, false);
    UiKit::Show(shooterTimerObj, false);
    UiKit::Show(timeOut, false);
    UiKit::Show(aimAcross, false);
    UiKit::Show(phaseText, false);
    UiKit::Show(lessonMissed, false);
}

void HUDFreekick::OnDestroy() {
    // A scene change under the how-to panel must not leave the next scene frozen.
    if (startAll && playerUser && !tutorialPassed) engine::Time::SetTimeScale(1.0f);
}

void HUDFreekick::StartTutorial() {
    FreekickPlayManager* director = FreekickPlayManager::freekickPlayManager;
    playerUser = director && director->isPlayerUser;
    // Hidden only when a director exists and is running the lesson; with no director at all the
    // note is shown.
    UiKit::Show(tutorialTimeNote, !(director && director->tutoFreekick));
    if (playerUser) {
        UiKit::Show(tutorial, true);
        engine::Time::SetTimeScale(0.0f);
    } else {
        // With no player kick there is nothing to explain, so the panel counts as passed at once
        // and Update goes straight to the clock.
        PassTutorial();
    }
    startAll = true;
}

void HUDFreekick::PassTutorial() {
    // Without this guard a second call would set time running again while the game is frozen for
    // drawing.
    if (tutorialPassed) return;
    tutorialPassed = true;
    engine::Time::SetTimeScale(1.0f);
    UiKit::Show(tutorial, false);
    // The phase line waited under the panel; it is the one instruction from here on.
    if (shotClock.Running()) UiKit::Show(phaseText, playerUser);
}

void HUDFreekick::ShooterTimerStart() {
    shotClock.Start();
    UiKit::Show(shooterTimerObj, false);
    SetPhase("Tap to start the run-up");
}

void HUDFreekick::FirstPhasePass() {
    // Starting the clock again gives the drawing its own countdown, whatever the run-up phase
    // used. The digits are hidden until Shown() turns true again.
    shotClock.Start();
    UiKit::Show(shooterTimerObj, false);
    SetPhase("Draw your shot at the goal");
}

void HUDFreekick::SecondPhasePass() {
    shotClock.Stop();
    UiKit::Show(phaseText, false);
}

void HUDFreekick::ShowOutcome(bool isGoal, bool timedOut, bool saved, bool post) {
    if (!outcomeBanner) return;
    if (const auto outcome = OutcomeBanner::Of(isGoal, timedOut, saved, post)) outcomeBanner->Show(*outcome);
}

void HUDFreekick::DisableTimeObjs() {
    UiKit::Show(shooterTimerObj, false);
    UiKit::Show(timeOut, false);
    UiKit::Show(phaseText, false);
}

void HUDFreekick::SetPhase(const char* text) {
    if (phaseLabel) phaseLabel->SetText(text);
    // Not over the how-to panel, while a tap does not start the run-up yet.
    UiKit::Show(phaseText, playerUser && tutorialPassed);
}

void HUDFreekick::Update() {
    if (tutoMode || !startAll) return;
    const float dt = engine::Time::unscaledDeltaTime();
    if (!tutorialPassed) {
        tutorialTimer += dt;
        if (tutorialTimer > kTutorialSeconds) PassTutorial();
        // The shot clock does not tick while the panel is up, so reading it costs the player no
        // kicking time.
        return;
    }
    if (!shotClock.Running()) return;
    shotClock.Tick(dt);
    if (shooterTimerT) shooterTimerT->SetText(std::to_string(shotClock.SecondsShown()));
    if (shotClock.Expired()) {
        // The clock can run out while the game is frozen for drawing, so time has to move again
        // before the kick is ended.
        engine::Time::SetTimeScale(1.0f);
        // Once stopped, the clock fails the Running check on the next frame, so one expiry cannot
        // end the kick twice.
        shotClock.Stop();
        if (FreekickPlayManager* director = FreekickPlayManager::freekickPlayManager)
            director->TimeoutFreekick();
        // After the kick is finalised, which hides the HUD's objects: the banner must be seen.
        StartCoroutine(TimeOutShow());
        return;
    }
    if (shooterTimerObj && !shooterTimerObj->activeSelf() && shotClock.Shown())
        UiKit::Show(shooterTimerObj, true);
}

engine::Routine HUDFreekick::TimeOutShow() {
    UiKit::Show(timeOut, true);
    co_await engine::WaitForSecondsRealtime{ShotClock::kTimeOutShown};
    UiKit::Show(timeOut, false);
}

void HUDFreekick::ShowAimAcross() {
    // The earlier run must go first, or its pending hide would cut the new banner short: shown at
    // 0 s and again at 1 s, it would vanish at 1.2 s instead of 2.2 s.
    StopCoroutine(aimAcrossRoutine);
    aimAcrossRoutine = StartCoroutine(AimAcrossShow());
}

engine::Routine HUDFreekick::AimAcrossShow() {
    UiKit::Show(aimAcross, true);
    // Real time: the game is frozen while the player draws.
    co_await engine::WaitForSecondsRealtime{kAimAcrossShown};
    UiKit::Show(aimAcross, false);
}

void HUDFreekick::LessonMissed() {
    StartCoroutine(LessonMissedShow());
}

engine::Routine HUDFreekick::LessonMissedShow() {
    UiKit::Show(lessonMissed, true);
    co_await engine::WaitForSecondsRealtime{kLessonMissedShown};
    if (GameManager::manager) GameManager::manager->LoadTutoScene();
}

void HUDFreekick::OnApplicationPause(bool pause) {
    if (!pause || tutoMode) return;
    FreekickPlayManager* director = FreekickPlayManager::freekickPlayManager;
    if (!director || director->singleFreekickDone) return;
    GameManager* gm = GameManager::manager;
    // A quick match is abandoned with an error message, and the kick is not timed out; other
    // matches lose the kick and go on.
    if (gm && gm->isItQuickMatch) {
        gm->ShowLoadingWithErrorMessage("You lost connect");
        return;
    }
    director->TimeoutFreekick();
    // Handed back here, once: the closing animation's hook must not hand it back again.
    director->singleFreekickDone = true;
    UiKit::Show(shooterTimerObj, false);
    if (SetPieceDirector::director) SetPieceDirector::director->BackFromFreekickMode(false);
}

}  // namespace game
