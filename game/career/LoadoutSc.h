#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/career/HubRewards.h"
#include "game/career/TeamCare.h"
#include "game/career/TourHub.h"
#include "game/frontend/HubRewardReceiver.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class FlagGraphic;
class Formation;
class ShooterSelection;
class Tactics;
class TeamController;
class GameManager;
class GsWorld;
class Groups;
class MatchDayPanel;
class Playoffs;
class ZuvoPlayoffs;
class TeamsList;
class TeamsScriptable;
class UiProgressBar;
class Upgrade;

// The hub between career matches: the team, its cash, gems and level, the coming round and its
// opponent; the next-round sequence, the after-match panel that pays and advances the career,
// team care, the match rights and the end-of-career panels.
class LoadoutSc : public TourHub, public HubRewardReceiver {
public:
    // The controls a player (or the hub's bot) taps.
    static constexpr const char* kNextRoundButton = "NextRoundButton";
    static constexpr const char* kToursButton = "ToursButton";
    static constexpr const char* kMassageButton = "MassageButton";
    static constexpr const char* kSpeechButton = "SpeechButton";
    static constexpr const char* kShopButton = "ShopButton";
    static constexpr const char* kMotYes = "QuesMotYes";
    static constexpr const char* kQuesYes = "QuesYes";
    static constexpr const char* kDialogueOk = "HubDialogueOk";
    static constexpr const char* kWatchAd = "WatchAdButton";
    static constexpr const char* kAfterMatchContinue = "AfterMatchContinue";
    static constexpr const char* kBoostButton = "Boost";  // + the offer's reward number
    static constexpr const char* kPlayMatch = "PlayMatchButton";
    static constexpr const char* kTutoGotIt = "HubTutoGotIt";
    static constexpr const char* kOpenTactics = "OpenTactics";
    static constexpr const char* kTacticsPanel = "Tactics";  // its buttons are named after it
    static constexpr float kNextRoundSeconds = 1.4f;
    static constexpr float kSavingSeconds = 0.4f;
    static constexpr int kAdvertCash = 250;

    GsWorld* gs = nullptr;
    engine::Ref<Upgrade> upgrade;
    // 0 overall, 1 experience (the team's record), 2 motivation, 3 tiredness.
    std::array<engine::Ref<UiProgressBar>, 4> atts;
    std::array<engine::Ref<engine::Text>, 4> attValue;
    std::array<engine::Ref<engine::GameObject>, HubRewards::kOffers> doubles;
    engine::Ref<UiProgressBar> levelSli;
    int levelSliMin = 0;
    int levelSliMax = 300;
    engine::Ref<FlagGraphic> flagImage;
    engine::Ref<FlagGraphic> nextOpponentImg;  // the unknown opponent's picture is its own "?"
    engine::Ref<engine::GameObject> waitP, saving, nextRound, eliminated, champion, tours, matchDay, afterMatch;
    engine::Ref<engine::GameObject> playoffs, groups, roundOf16;
    engine::Ref<engine::GameObject> watchAdsP, dialogue, quesDialogue, quesDialogueForMot;
    // The tournament's screens on the tour page: the play-off rounds (which hold their round
    // panels and OK button), the group tables with the fixture panel, and the bracket.
    engine::Ref<ZuvoPlayoffs> playoffRoundsSc;
    engine::Ref<Groups> groupsSc;
    engine::Ref<Playoffs> playoffsSc;
    engine::Ref<MatchDayPanel> matchDayPanel;  // on `matchDay`
    engine::Ref<engine::Text> flagName, cash, gem, level;
    engine::Ref<engine::Text> nextRoundText, roundName, nextOpponentText;
    engine::Ref<engine::Text> afterMCT, afterMET, afterMGT, afterRes;
    engine::Ref<engine::Text> dialogueText, quesDialogueMotT;
    engine::Ref<engine::Text> hak1text, hak2text;
    engine::Ref<engine::Text> afterMotDownT, afterTirDownT, watchAdWaitTimeT;
    engine::Ref<engine::Text> quesDialogueCost, quesDialogueValue;
    int playingTeam1 = 0;
    int playingTeam2 = 0;
    int selFlag = 0;
    std::int64_t hak1Totalsec = 0;
    std::int64_t hak1min = 0;
    std::int64_t hak2Totalsec = 0;
    std::int64_t hak2min = 0;
    int addCash = 0;
    int addGem = 0;
    int addExp = 0;
    int afterRndBox = 0;
    bool rewardTaken = false;
    bool watchAdActive = false;
    bool quesIsMassage = false;
    GameManager* gameManager = nullptr;
    engine::Ref<TeamsList> teamsList;
    engine::Ref<engine::Text> currentPlStyleT, currentLineUpT;
    engine::Ref<TeamController> teamController;  // the player's squad, created when the hub opens
    engine::Ref<Tactics> tactics;                // the tactic panel in its hub mode
    engine::Ref<Formation> formationPlayerTactic;  // the line-up area's list
    engine::Ref<ShooterSelection> takers;          // the set-piece taker panel the tactic panel opens
    engine::Vector4 activeTextGreen{0.3f, 0.9f, 0.45f, 1.0f};
    engine::Ref<engine::GameObject> tutoOb;
    engine::Ref<FlagGraphic> afcFourthImg, euroSemiImg;
    engine::Ref<engine::Text> afcFourthT, euroSemiT;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Opening and display.
    void InitPlayerValues();
    void RoundName(const engine::Ref<engine::Text>& theText) const;
    void NextOpponent(int teamNum);
    void QuesMarkOnNextOppo();
    void NextOpponentFinder(const std::vector<std::int32_t>& dizi) override;
    void FindNextOppo();
    // Next round and the tour page.
    void NextRoundButton();
    void ShowTirMotQuesDialogue(const std::string& txt);
    void QuesTirMotYesButton();
    void StartMatch();
    // Where the next-round animation ends.
    void NextRoundDone();
    void OpenToursPage(bool menu);
    void WhichTour(bool menu);
    void MatchDay(int team1Num, int team2Num) override;
    void PlayMatchButton(bool groupMatch = false);
    // After a match and leaving.
    void AfterMatchValues();
    void AfterMatchButton();
    void SkipToMainMenu() override;
    void Eliminated() override;
    void ExitButton();
    // Saving.
    void Save();
    void Load();
    // Line-up, tactics and the tutorial.
    void LateLineupSet();
    void LineUpChange(int liN);
    void PlayingStyleChange(int plN);
    void OpenTactics();
    void TutoDone();
    // Economy and match rights.
    void GiveReward(int num) override;
    void Advertise(int num);
    void EarnBall();
    void IsWatchPanelOpen(bool isOpen);
    void HakSave();
    void HakControl();
    void AddHaks();
    void Massage();
    void Motivation();
    void ShowQuesDialogue(bool isMassage);
    void QuesDialogueYesButton();
    void ShowDialogue(const std::string& type);
    void CalculateLevel();
    void LevelSliderValues(int min, int max);

    // The labels of the formation (1 to 8) and the playing style (1 to 5); "" outside them.
    static const char* FormationLabel(int formationSortNum);
    static const char* PlayingStyleLabel(int playingStyle);
    // True from the after-match panel's opening to its continue step, whose one save writes
    // the match's whole effect.
    bool AfterMatchPending() const { return afterMatchPending; }
    int BoostTaken() const { return boostTaken; }
    // The team in the next-opponent box, -1 while it shows "?".
    int NextOpponentTeam() const { return knownOpponent; }

private:
    void WaitForWaitP();
    void CreateSquad();
    engine::Routine SavingShow();
    engine::Routine NextRoundAnimation();
    const TeamsScriptable* Team(int teamNum) const;
    bool PlayerIsPlayoffTeam() const;
    int GroupOpponent(int matchDay) const;
    void PaintFlag(const engine::Ref<FlagGraphic>& flag, int teamNum) const;
    UpgradeLines::Values CareValues() const;
    void ShowRewards();
    void EmitHub() const;
    // The group stage's tables: the player's match into them, and their saved copy.
    void SetGroupMatchScores(int team1, int team2, int team1Goals, int team2Goals);
    void GroupScoresLoad();
    void GroupScoresSave();
    const std::vector<std::shared_ptr<TeamsScriptable>>& Teams() const;
    // A group match the play scene sent back unplayed, decided by the draw.
    void DecideUnplayedGroupMatch();
    // The career's last line in the events log, once.
    void EndCareer(const char* result, int round);

    bool afterMatchPending = false;
    int boostTaken = 0;  // reward number of the boost taken on this panel, 0 for none
    HubRewards::Rewards shownFirst;
    int knownOpponent = -1;  // the next opponent in the box, -1 while unknown
    bool tacticsOpen = false;  // the panel was open last frame: its changes reach the labels on closing
};

}  // namespace game
