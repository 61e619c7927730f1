#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/pitch/ShotClock.h"

namespace engine {
class Text;
}

namespace game {

class OutcomeBanner;

// The free kick's screen: the how-to panel before the player's kick (time frozen until it is
// dismissed or 10 s pass), the 10 s real-time countdown of each phase, its last five seconds on
// screen, the "time out" banner, the "Aim Across" banner, and the app going away.
class HUDFreekick : public engine::Component {
public:
    static constexpr float kTutorialSeconds = 10.0f;
    static constexpr float kAimAcrossShown = 1.2f;
    // Long enough to read why the lesson starts again.
    static constexpr float kLessonMissedShown = 1.5f;

    bool startAll = false;
    bool tutorialPassed = false;
    bool playerUser = false;
    bool tutoMode = false;
    ShotClock shotClock;  // on real time
    float tutorialTimer = 0.0f;
    engine::Ref<engine::Text> shooterTimerT;
    engine::Ref<engine::GameObject> shooterTimerObj;
    engine::Ref<engine::GameObject> timeOut;
    engine::Ref<engine::GameObject> tutorial;
    engine::Ref<engine::GameObject> aimAcross;
    // The how-to panel's line on the countdown, which the lessons do not have.
    engine::Ref<engine::GameObject> tutorialTimeNote;
    // Says a lesson's target was missed before the lesson starts again.
    engine::Ref<engine::GameObject> lessonMissed;
    // "GOAL!", "SAVED!", "POST!" or "MISSED" as a match's free kick is decided.
    engine::Ref<OutcomeBanner> outcomeBanner;
    engine::Ref<engine::GameObject> phaseText;
    engine::Ref<engine::Text> phaseLabel;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationPause(bool pause) override;

    void StartTutorial();
    void PassTutorial();
    void ShooterTimerStart();
    void FirstPhasePass();
    void SecondPhasePass();
    void DisableTimeObjs();
    void ShowAimAcross();
    // A lesson's target was missed: say so, then load the lesson again.
    void LessonMissed();
    // The decided kick's word over the pitch; a time-out keeps to its own banner.
    void ShowOutcome(bool isGoal, bool timedOut, bool saved, bool post);

private:
    engine::Routine TimeOutShow();
    engine::Routine AimAcrossShow();
    engine::Routine LessonMissedShow();
    void SetPhase(const char* text);
    engine::RoutineHandle aimAcrossRoutine;
};

}  // namespace game
