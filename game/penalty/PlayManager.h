#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/platform/AdvertListener.h"
#include "game/core/SetPieceDirector.h"

namespace game {

class FreekickSetPiece;
class ManagedMatch;
class HudPlayManager;
class MatchScript;
class TeamController;
class TeamsList;
class TeamsScriptable;

// The play scene's director: spawns both squads, starts the elimination scenario's decisive set
// piece (or a shoot-out after a miss), owns the switching between pitch modes, the in-play
// scoreboard, the match end and the quick match's connection check.
class PlayManager : public SetPieceDirector, public engine::AdvertListener {
public:
    static PlayManager* playManager;

    static constexpr int kFirstMinute = 75;
    static constexpr int kLastMinute = 89;
    static constexpr int kMaxLevelScore = 3;
    static constexpr int kFreekickSpots = 43;
    static constexpr float kConnectionCheckSeconds = 5.0f;
    static constexpr float kRetryDelay = 0.25f;

    engine::Ref<TeamsList> teamsList;
    engine::Ref<HudPlayManager> hudPlayManager;
    bool isPlayerT1 = false;
    bool isItOnlineMatch = false;
    std::shared_ptr<TeamsScriptable> team1Sc;
    std::shared_ptr<TeamsScriptable> team2Sc;
    engine::Ref<TeamController> team1;
    engine::Ref<TeamController> team2;
    engine::Ref<ManagedMatch> managerModeCont;  // empty in an elimination scenario
    engine::Ref<engine::GameObject> objectsManager;
    engine::Ref<engine::GameObject> objectsPenalties;
    engine::Ref<engine::GameObject> objectsFreekick;
    engine::Ref<engine::GameObject> tempTeam;
    engine::Ref<engine::GameObject> playManagerCamera;
    engine::Template penaltiesP;
    engine::Template freekicksP;
    engine::Template managerModePhonesP;
    engine::Template managerModeTabletsP;
    engine::Ref<engine::GameObject> stadiumSoundsO;
    engine::Ref<engine::GameObject> stadiumTribunsO;
    engine::Ref<engine::GameObject> adBoardsO;
    float timer = 0.0f;
    int lastPositionTime = 0;
    int lastPositionScores = 0;
    int lastPositionFreekickPosNum = -1;
    bool islastPositionPenalty = false;
    // Any pitch mode is running, a penalty too; no other may start meanwhile.
    bool isThereAFreekick = false;
    int pendingRewardNum = -1;  // the rewarded advert on screen

    // One elimination scenario: the minute, the level score and the set piece.
    struct EliminationDraw {
        int minute = 0;
        int score = 0;
        bool freekick = false;
        int freekickSpot = -1;
    };
    static EliminationDraw DrawElimination();

    PlayManager();
    ~PlayManager() override;
    void Start() override;
    void Update() override;
    void OnAdvertShowComplete(const std::string& unitId, engine::AdvertCompletion completion) override;

    void StartPenaltyShootoutMode();
    void StartSinglePenaltyMode(bool isPlayerUsing, int timeMin, int t1Scor, int t2Scor,
                                const std::string& t1Name, const std::string& t2Name,
                                const engine::Vector4& t1c, const engine::Vector4& t2c) override;
    void StartFreekickMode(bool isPlayer, int timeMin, int t1Scor, int t2Scor, const std::string& t1Name,
                           const std::string& t2Name, const engine::Vector4& t1c,
                           const engine::Vector4& t2c) override;
    void BackFromSinglePenaltyMode(bool isGoal) override;
    void BackFromFreekickMode(bool isGoal) override;
    void OpenAnimatedTribuns(bool isActive) override;
    int DrawnFreekickSpot() const override { return lastPositionFreekickPosNum; }
    void StopManagerMode(bool isCamOff);
    void StartManagerMode();
    void ChangeScoreboardItsGoal(bool isT1) override;
    void ShowMatchEnd() override;
    void TryAgainYesButtonClicked();
    void TryAgainNoButtonClicked();
    void QuickMatchDoubleAdsButtons(int nm);
    void ActivateEnvsForPlayMode(bool isActive);
    void ShowRewardAd(int rewardNum);
    void BackToHub();

    // The player's team number: the quick match's pick, otherwise the career's country.
    static int PlayerTeamNumber();
    static std::shared_ptr<TeamsScriptable> PlayerTeamRecord();
    // The record of a team number in this scene's team list, null when out of range.
    std::shared_ptr<TeamsScriptable> Record(int teamNumber) const;

private:
    void StartEliminationGameFreekick();
    void StartEliminationGameSinglePenalty();
    void TryingAgainLate();
    void ItsOnlineMatch();
    engine::Routine WaitForConnection();
    void OnConnection(bool connected);
    TeamController* PlayerSquad() const;
    TeamController* OtherSquad() const;
    MatchScript* SpawnPenalties();
    FreekickSetPiece* SpawnFreekick();
    // After a single penalty or a free kick: the match is won, or the try-again panel.
    void BackFromPitchMode(bool isGoal);
    TeamController* SpawnSquad(const TeamsScriptable* record);
    void StartManagerModeMatch();
    // Back to the match screen after a set piece: the match runs on and hears the result.
    void BackToManagerMode(bool isGoal, bool isFreekick);
    // A set piece whose mode cannot be spawned during a managed match: warn, and play on. False
    // outside a managed match.
    bool ResumeWithoutSetPiece(const char* kind);
};

}  // namespace game
