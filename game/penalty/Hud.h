#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/pitch/ShotClock.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class FlagGraphic;
class GoalKeeperController;
class MatchAwake;
class MatchScript;
class OutcomeBanner;
class PowerButton;
class TeamController;
class TeamsScriptable;
class UiDialog;

// The penalty mode's screen: the taker-order handshake, the 10 s shot clock, the switch between
// shooting controls and dive buttons, the fade, the time-out banner and the app going away.
class Hud : public engine::Component {
public:
    static constexpr float kHideTableAfter = 2.0f;
    static constexpr float kOpponentReadyMax = 5.0f;
    static constexpr float kStartAfterReady = 2.0f;
    static constexpr float kTableAfterFirstKick = 3.0f;

    static Hud* hud;

    bool trainingHud = false;
    bool shootoutStarted = false;
    engine::Ref<MatchScript> matchScript;
    engine::Ref<PowerButton> powerButton;
    engine::Ref<MatchAwake> matchAwakeScript;
    engine::Ref<engine::GameObject> scores;
    engine::Ref<engine::GameObject> matchAwake;
    engine::Ref<engine::GameObject> timeOut;
    // "GOAL!", "SAVED!", "POST!" or "MISSED" as each kick is decided.
    engine::Ref<OutcomeBanner> outcomeBanner;
    engine::Ref<engine::GameObject> shooterCanvas;
    engine::Ref<engine::GameObject> keeperButtons;
    engine::Ref<engine::GameObject> shooterTimerObj;
    engine::Ref<engine::GameObject> meqT1NameT;
    engine::Ref<engine::GameObject> meqT2NameT;
    engine::Ref<FlagGraphic> team1Image;  // the home side's flag
    engine::Ref<FlagGraphic> team2Image;
    engine::Ref<engine::Text> team1Name;
    engine::Ref<engine::Text> team2Name;
    engine::Ref<engine::GameObject> fadeImage;
    engine::Ref<engine::Text> team1Actor;
    engine::Ref<engine::Text> team2Actor;
    engine::Ref<engine::Text> shooterTimer;
    // The corner button that pauses play, and the menu it opens: resume, or leave.
    engine::Ref<engine::GameObject> pauseButton;
    engine::Ref<UiDialog> pauseMenu;
    ShotClock shotClock;  // on game time
    bool matchAwaked = false;
    bool firstPenaltyUsed = false;
    bool meqt2Ready = false;
    bool meqt1Ready = false;
    // What the fade's "Fade" bool was last set to: true while the picture is dark.
    bool faded = false;
    static constexpr float kFadeSeconds = 0.4f;  // to black, and back

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationPause(bool pause) override;

    void MatchAwakeTeams(TeamController* team1, TeamController* team2, const TeamsScriptable* t1,
                         const TeamsScriptable* t2, bool isPlayerT1);
    void AwakeMatch();
    void MeqT2Ready();
    void StartAwakeMatch();
    void ShooterTimerStart();
    void ShootedBall();
    void ShowScoreTable();
    void ShootMode(bool isSingleMode);
    void KeeperMode(GoalKeeperController* gk);
    void Fade(bool karart, float seconds);
    void ShowMatchResult(bool res);
    void ShowTimeOut();
    // The decided kick's word over the pitch; a time-out keeps to its own banner.
    void ShowOutcome(bool isGoal, bool isWait, bool isKeeperSave, bool postSav);
    void TrainingNewShoot();
    void ActorNames(const std::string& team1Ac, const std::string& team2Ac);
    void NextButton();
    void ExitGame();
    void TimeScaleVal(int value);
    // Freezes play under the pause menu; its answers resume or leave (ExitGame).
    void Pause();
    bool Paused() const;

private:
    void TimeIsUp();
    void HideTimeOut();
    void FadeDark();
    void FadeClear();
    // The veil is put away once it has cleared, so it costs no drawing.
    void HideClearedFade();
    bool SinglePenalty() const;
    bool CanPause() const;
    void HideKickPrompts();
};

}  // namespace game
