/*
 * Joins the manager-mode screen to the running match. Requests from the line-up lists and the
 * tactic panel arrive through ManagerModeLineups, while match events arrive from ManagerModeMatch
 * as a squad and a shooter number. The score, the clock and the tempo live in the simulation
 * behind managerModeMatch; what is kept here are the scene links and screen flags such as started,
 * tacticOpen and matchFinish. Those flags are public and other classes read or write them
 * directly, so a change in when one is set also changes how those classes behave.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/ManagedMatch.h"
#include "game/manager/MatchShows.h"
#include "game/manager/ShowHooks.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class FlagGraphic;
class Formation;
class OpponentAI;
class ShooterSelection;
class Tactics;
class GoalsShow;
class ManModeButtons;
class ManModeSoundController;
class ManagerModeMatch;
class RefereeTolerance;
class SofaArea;
class Statistics;
class SubsShow;
class TeamController;
class TeamsScriptable;
class TextSpeeker;

// The manager-mode match screen: play, pause and the fast speed, the tactic panel, the event shows
// (one at a time; later events wait), the commentary and the end of the match.
class ManagerModeCont : public ManagedMatch, public ShowHooks {
public:
    static constexpr float kNormalSpeed = 1.0f;
    static constexpr float kFastSpeed = 8.0f;
    static constexpr float kSendToMatchDelay = 0.25f;
    static constexpr float kTacticsDelay = 0.5f;
    static constexpr float kShowLead = 1.0f;
    static constexpr float kEventShowSeconds = 4.0f;
    static constexpr float kSubShowSeconds = 3.0f;
    static constexpr float kFinishButtonDelay = 3.0f;

    engine::Ref<engine::Text> t1Name, t2Name, t1ScoreT, t2ScoreT;
    engine::Ref<engine::Text> currentLineUpT, currentPlStyleT, currentLineUpTacticT, currentPlStyleTacticT;
    engine::Ref<FlagGraphic> t1Icon, t2Icon, t1IconOnStatistic, t2IconOnStatistic;
    engine::Ref<engine::GameObject> finishB, playB, stopB, goal, sub, deactivateFormations;
    engine::Ref<engine::GameObject> speedButton, doubleSpeedUp, doubleSpeedDown;
    engine::Ref<engine::GameObject> tacticPanel;  // the tactic panel's shown object
    engine::Ref<Formation> formationPlayer, formationOpponent, formationPlayerTactic;
    engine::Ref<Tactics> tactics;
    engine::Ref<OpponentAI> opponentAI;
    engine::Ref<ShooterSelection> shooterSelection;
    engine::Ref<engine::GameObject> statisticsPanel;
    std::vector<engine::Ref<engine::GameObject>> formationsPanels;
    engine::Ref<TeamController> team1Controller, team2Controller, playerTeamController;
    std::shared_ptr<TeamsScriptable> ts1, ts2;
    // The two components point at each other: this one reaches the match state through State(),
    // which is null until Bind has created the simulation. Test both steps before reading, as
    // ManagerModeLineups::CurrentTempo does.
    engine::Ref<ManagerModeMatch> managerModeMatch;
    engine::Ref<TextSpeeker> textSpeeker;
    engine::Ref<ManModeButtons> managerButtons;
    engine::Ref<RefereeTolerance> refereeTolerance;
    engine::Ref<SubsShow> subsShow;
    engine::Ref<GoalsShow> goalsShow;
    engine::Ref<Statistics> statistics;
    engine::Ref<SofaArea> sofaArea;
    engine::Ref<ManModeSoundController> soundController;
    engine::Ref<engine::GameObject> managerTuto1, managerTuto2;

    bool started = false;  // kicked off since the tactic panel last held changes
    // Polled by ManagerModeMatch::WaitForScoreboard: an awarded free kick or penalty waits for as
    // long as this is true, so a flag left set holds the set piece back.
    bool tacticOpen = false;
    bool isPlayerTeam1 = false;
    // The screen's own end flag, which the line-up side reads through MatchOver. The simulation
    // has a separate matchFinished, and ManagerModeMatch::FinishMatch sets that one before it
    // calls MatchFinished here.
    bool matchFinish = false;
    bool firstKickOff = false;
    // ManagerModeMatch::HalfTime clears this after it has opened the tactics and put up the phase
    // overlay.
    bool breakTimeWhistle = false;
    int currentFormationsPanelNum = 0;
    int tempTeamPower = 0;
    bool wasGamePlaying = false;
    bool doubleSpeed = false;

    void OnApplicationPause(bool paused) override;
    void Update() override;

    // ManagedMatch
    void InitManagerModeController(TeamController* te1, TeamController* te2,
                                   std::shared_ptr<TeamsScriptable> t1Sc,
                                   std::shared_ptr<TeamsScriptable> t2Sc, bool isPTe1) override;
    void StopGame(bool resetManagerModeButtons) override;
    void PlayButton() override;
    void CloseAttackArrows() override;
    void ShowGoalFromPlay(bool isFreekick) override;
    void MissPenaltyTalk() override;
    void MissFreekickTalk() override;
    void ClearScoreboardShowing() override;

    void SendToMatchControllerLate();
    void SetPlayerTacticsLate();
    void LineUpChange(int liN);
    void PlayingStyleChange(int plN);
    void SpeedButton();
    // Half time calls this before its overlay appears, so the panel is already requested when the
    // overlay goes up.
    void OpenTactics() override;
    // The tactic panel opened (the match waits) or closed with its changes made.
    void SetTacticOpen(bool open);
    void ContinueMatch();
    void ShowManagerTuto2();
    void ChangeTempoValue(float val);
    // After a goal ManagerModeMatch::TeamAttackShow leaves the match stopped and relies on the
    // show started from here to set it going again. A path that skips the show must resume the
    // match itself.
    void ShowGoal(TeamController* whichT, int shooterN);
    void ShowYellowCard(TeamController* whichT, int shooterN);
    void ShowRedCard(TeamController* whichT, int shooterN);
    void ShowInjury(TeamController* whichT, int shooterN);
    void ShowSub(const TeamController* whichT, const std::string& entPl, const std::string& extPl);
    void ShowTired();
    void FormationsRightButton();
    void FormationsLeftButton();
    // Called near the end of ManagerModeMatch::FinishMatch, once the result has been handed to the
    // game manager and the final statistics copied, so both can be read from here.
    void MatchFinished();
    void LateFinishButton();
    void FinishButtonClick();
    // The statistics button: the panel opens with the counts written, and closes again.
    void StatisticsButton();
    void ManagerModeTutoNext();
    void ManagerModeTutoDone();
    void OppoChangeSomePlayers();
    int CalculateTeamPower(TeamController* tea);
    // False also while no MatchShows exists yet. ManagerModeMatch passes the answer to the
    // simulation with every tick and holds set pieces back while it is true.
    bool IsScoreboardShowing() const { return shows && shows->isScoreboardShowing; }
    // Lends the pointer without giving up ownership, and it is null until the shows are created.
    // Callers must neither delete it nor keep it beyond this component's life.
    MatchShows* Shows() { return shows.get(); }

    // ShowHooks
    void NewTalk(const std::string& message) override;
    void PlayThisSound(int num) override;
    void ShowIconOnSofa(float timeN, int iconN) override;
    void ShowCardInjuryToPlayer(int cardN, int playN) override;
    void CardShowed(bool isPlayerSide, int shtN) override;
    void SubThisPlayer(int shooterN) override;
    void ShowAnEvent(int eventNum, bool isTeam1, const std::string& footballN) override;
    // ManagerModeMatch::AddScore calls this after the simulation has counted the goal, so the
    // state already holds the new score.
    void ShowScore() override;
    void StartEventShow() override;
    void StartSubShow(bool isTeam1, const std::string& entPl, const std::string& extPl) override;
    void CalculateTeamPowersAndProbabilities() override;

    static const char* FormationLabel(int formationSortNum);
    static const char* PlayingStyleLabel(int playingStyle);

private:
    engine::Routine ShowGoalE();
    engine::Routine SubShow();
    bool IsTeam1(const TeamController* whichT) const;
    void ShowFormationPanel(int num);

    // Sole owner of the event shows. IsScoreboardShowing tests it for null, and other users of
    // Shows() need the same test.
    std::unique_ptr<MatchShows> shows;
};

}  // namespace game
