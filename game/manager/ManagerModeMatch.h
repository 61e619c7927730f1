#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "game/manager/ManagerMatchSeam.h"
#include "game/manager/MatchHooks.h"
#include "game/manager/MatchSimulation.h"
#include "game/manager/TeamMatchSide.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class ManagerModeCont;
class SofaArea;
class Statistics;
class TeamController;
class TeamsScriptable;
class TextSpeeker;
class UiProgressBar;

// Plays a manager-mode match on the screen: the clock (one match minute a second of scaled time),
// the attack display, the set-piece hand-off and the end. The rules are MatchSimulation's; this
// component gives them time and shows their numbers.
class ManagerModeMatch : public ManagerMatchSeam, public MatchHooks {
public:
    static constexpr float kEventListDelay = 0.5f;
    static constexpr float kArrowSeconds = 1.0f;
    static constexpr float kOutcomeSeconds = 1.5f;
    static constexpr float kFreekickDelay = 3.0f;
    static constexpr float kPenaltyDelay = 5.0f;
    static constexpr int kNoReward = 100;

    // Scene values.
    float startPositionPossibility = 0.0f;
    float startTempoValue = 0.25f;

    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Text> t1PowerT, t2PowerT;
    engine::Ref<engine::Image> t1Goal, t2Goal;
    engine::Ref<engine::GameObject> t1At1, t1At2, t2At1, t2At2;
    engine::Ref<UiProgressBar> timeSlider;
    engine::Ref<ManagerModeCont> managerModeCont;
    engine::Ref<TextSpeeker> textSpeeker;
    engine::Ref<Statistics> statistics;
    engine::Ref<SofaArea> sofaArea;
    engine::Template halfTimeCanvasP;
    engine::Ref<engine::GameObject> tempHalfTimeLoading;

    // The squads and their records; set up by Bind before the first recomputation.
    void Bind(TeamController* t1C, TeamController* t2C, std::shared_ptr<TeamsScriptable> tss1,
              std::shared_ptr<TeamsScriptable> tss2);
    MatchSimulation* Simulation() { return sim.get(); }
    MatchState* State() { return sim ? &sim->state : nullptr; }
    TeamsScriptable* Record(bool isTeam1) const { return (isTeam1 ? ts1 : ts2).get(); }
    TeamController* Squad(bool isTeam1) const { return (isTeam1 ? side1 : side2).Team(); }

    void Update() override;

    void InitMatchProbabilities(TeamController* t1C, TeamController* t2C,
                                std::shared_ptr<TeamsScriptable> tss1, std::shared_ptr<TeamsScriptable> tss2,
                                bool isPT1);
    void IsMatchPlaying(bool isPlay);
    void CalculateTeamPowersAndProbabilities();
    void SetMainProsLate();
    void CloseAttackArrows();
    float GetTimeCount() const override;
    int GetTeam1HasBallMinutes() const override;
    void ChangeTempoValue(float val);
    void AddScore(bool isT1);
    void ManagerModeButtonClicked(int butN) override;
    // Idempotent: the end of regular time, or the scene giving up the match.
    void FinishMatch() override;
    void OpenFreekickModeLate();
    void OpenPenaltyModeLate();
    // The phase overlay is over: the director takes the set piece.
    void StartFreekick() override;
    void StartSinglePenalty() override;
    // The statistics panel's counts follow the match's.
    void CopyStatistics();

    // MatchHooks
    void NewTalk(const std::string& message) override;
    void PlayThisSound(int num) override;
    void ShowInSofaArea(bool isT1, float timeN, float attackV) override;
    void ShowTime(const std::string& text, float value) override;
    void ShowPowers() override;
    void ShowTired() override;
    void OppoChangeSomePlayers() override;
    void SetMainProsLater() override;
    void StartAttackShow(bool isTeam1, int attackValue, bool isGoal) override;
    void ShowGoal(bool isTeam1, int shooterN) override;
    void ShowYellowCard(bool isTeam1, int shooterN) override;
    void ShowRedCard(bool isTeam1, int shooterN) override;
    void ShowInjury(bool isTeam1, int shooterN) override;
    void SetPieceAwarded(bool isFreekick) override;
    void HalfTime() override;

private:
    engine::Routine TeamAttackShow(bool ist1, int attackValue, bool isGoal, float waitTime);
    engine::Routine WaitForScoreboard(bool isFreekick, bool shootout);
    void ShowPhase(const std::string& text, int playModeN);
    void EmitEnd();

    TeamMatchSide side1, side2;
    std::shared_ptr<TeamsScriptable> ts1, ts2;
    std::unique_ptr<MatchSimulation> sim;
};

}  // namespace game
