#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/nrbf/NrbfDateTime.h"
#include "game/core/CareerState.h"
#include "game/core/IntGrid.h"

namespace game {

class PlayerData;
struct SquadData;

// The one component that lives for the whole run: the career and match state, the save file,
// scene changes behind the loading overlay, system messages and the back key.
class GameManager : public engine::Component {
public:
    static constexpr int kFlagCount = 36;
    // Team 36 has no row of its own in a save unless it has won a title (see AddTitle).
    static constexpr int kTeamCount = 37;
    static constexpr float kBackKeyWindow = 1.5f;
    static constexpr int kTargetFrameRate = 300;
    // The exit code of a run stopped at start: its save file or its team records cannot be used.
    static constexpr int kCannotStartExitCode = 1;

    static GameManager* manager;

    engine::Template loadingPrefab;
    engine::Template tutoLoadingP;
    engine::Template admobP;
    engine::Template systemMessageP;
    engine::Template trainingMusicP;

    bool isPlayResultGoal = false;
    bool eliminated = false;
    bool afterGame = false;
    bool isItPhone = false;
    bool isItQuickMatch = false;
    bool isEliminationGame = false;
    bool afterGroupGame = false;
    int playingTeam1 = 0;
    int playingTeam2 = 0;
    int matchResult = 0;  // 0 draw, 1 won, 2 lost
    // A career match's end-panel reward, held until its hub counts the match in one save; paid
    // at once, any save before that (the rating prompt's) would keep it for a match played again.
    int unpaidGem = 0;
    int unpaidExp = 0;
    int team1GoalsForGroup = 0;
    int team2GoalsForGroup = 0;
    int tempSelectedCountyForQuickMatch = 0;  // sic (country): the player's team number in a quick match
    engine::Ref<engine::GameObject> tempSystemMessage;
    engine::Ref<engine::GameObject> tempLoading;
    engine::Ref<engine::GameObject> trainingMusicO;
    float escapeTimer = 0.0f;
    bool escapeButtonActive = false;
    engine::Template rateUsP;
    int tempMatchNum = 0;
    // The match being played is the America cup's; its hub is the cup's scene.
    bool isItAmericaCup = false;
    bool intConnectted = false;  // sic: the last internet check found the network reachable
    bool connectionInfoReady = false;
    bool showErrorMes = false;
    std::string errorMes;
    int tutoNum = 0;
    // Created and destroyed with the manager: each run's career starts from the designer's data.
    CareerState career;
    GsWorld* const gs = &career.world;  // the world tournament, by the name every screen uses

    // Saved career state.
    int currentRound = 0;
    bool continueTour = false;
    // The two match rights ("hak"): set when a right has been used, until it recharges.
    bool hak1 = false;
    bool hak2 = false;
    bool championed = false;
    bool isRated = false;
    bool tutoDone = false;
    bool managerTutoDone = false;
    bool loadoutTutoDone = false;
    int selectedCountry = 0;
    int exp = 0;
    int cash = 0;
    int gem = 0;
    int level = 0;
    int motUpLvl = 0;
    int motCostLvl = 0;
    int motDownLvl = 0;
    int tirUpLvl = 0;
    int tirCostLvl = 0;
    int tirDownLvl = 0;
    float motivation = 0.0f;
    float tired = 0.0f;
    engine::NrbfDateTime saveDate1;
    engine::NrbfDateTime saveDate2;
    // Teams unlocked in the menu ("bought flags"), by team number 0 to 35.
    std::vector<bool> buyedFlags = std::vector<bool>(kFlagCount, false);
    IntGrid champions = MakeGrid(kFlagCount, 1);
    float tempoValue = 0.0f;
    int formationSortNum = 0;
    int playingStyleNum = 0;
    std::vector<int> shirtNumFormationSort;
    int keeper1ShirtNum = 0;
    int keeper2ShirtNum = 0;
    int playedMatchNum = 0;
    // Not saved: every start has music and effects on, and the hub's switches last for the run.
    // Read them here; change them through SetSoundOn/SetFxOn, which reach the mixer.
    bool soundOn = true;
    bool fxOn = true;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void LoadSceneWithName(const std::string& txt, bool fast = false);
    // Where a career match returns to: the hub, or the America cup's scene.
    std::string HubSceneName() const;
    // The player's team in the match being played: the quick match's, the America cup's or the
    // world career's.
    int PlayerTeam() const;
    // The hub's music and effects switches, put onto the mixer's Music and Effects groups at once.
    void SetSoundOn(bool on);
    void SetFxOn(bool on);
    void ShowLoading(bool fastLoading = false);
    void ShowLoadingWithErrorMessage(const std::string& mes);
    void LoadTutoScene();
    void ShowSystemMessege(const std::string& mes);  // sic (message): the name every caller uses
    void GetInternetConnection();
    void CheckInternetConnection();
    void CheckInternetAndBackToMenu();
    void AddTired(float val);
    void AddMotivation(float val);
    void RatePanel();
    void SaveTacticValues(const SquadData& tc, float tempoValu);
    void NewGame(const SquadData& selTc);
    // One more title with a team. Team 36, past the save's 36 rows, gets its row the first time,
    // so its title is neither lost nor written past the end.
    void AddTitle(int team);
    // The end panel's reward: a quick match's at once, a career match's held (see unpaidGem).
    void EarnMatchReward(int gem, int exp);
    // The held reward into gem and exp, by the hub's after-match step.
    void PayMatchReward();
    float DeviceDiagonalSizeInInches() const;
    bool GetDeviceType() const;  // despite the name, a bool: true for a phone, false for a tablet
    void DestroyTrainingMusic();

    void Save();
    void Load();
    void SaveGame(PlayerData& data) const;
    void LoadGame(const PlayerData& data);

    // Phone or tablet for a screen, by its diagonal and its shape.
    static bool IsPhone(int widthPixels, int heightPixels, float dpi);
    // Where the save file lives.
    static std::string SaveFilePath();

private:
    engine::Routine CheckInternet();
    // The line-up and tactic choices into the manager, without saving.
    void StoreTacticValues(const SquadData& tc, float tempoValu);
    // The music and effects switches onto the mixer's two groups.
    void ApplySoundSwitches() const;
    engine::Routine ShowPendingMessage();
    // The saved state into the manager and the tournament.
    void Restore(const PlayerData& record);
    // Moves a damaged save file out of the way; nothing, after stopping the game, if it cannot be.
    std::optional<std::filesystem::path> KeepDamaged(const std::filesystem::path& file,
                                                     const std::string& error);
    // A save file that could not be opened or kept must not be saved over: say so and quit.
    void StopForSaveFile(const std::string& reason);
    // Says why, saves nothing from now on and quits before the first frame.
    void CannotStart(const std::string& reason);

    std::string pendingStartMessage;  // shown once the first scene is up
    bool savesAllowed = true;         // false once the save file on disk must be left alone
};

}  // namespace game
