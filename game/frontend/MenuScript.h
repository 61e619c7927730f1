#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"

namespace engine {
class AudioSource;
class Canvas;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class FlagGraphic;
class QuickSearchAnimation;
class GsWorld;
class TeamsList;
class TeamsScriptable;

// The main menu: continue or start a career, or find a quick-match opponent, all through the team
// screen where teams are browsed, shown with their strength and bought with gems.
class MenuScript : public engine::Component {
public:
    static constexpr float kCoverSeconds = 1.0f;
    // The quick match's usual opponents, drawn three times in four.
    static constexpr std::array<int, 4> kFavouriteOpponents{2, 0, 8, 4};

    GsWorld* gsWorld = nullptr;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<TeamsList> teamsList;
    engine::Template dancingShooterP;
    engine::Ref<engine::GameObject> continueTour;
    engine::Ref<engine::GameObject> tourNew;
    engine::Ref<engine::GameObject> wait;
    engine::Ref<engine::GameObject> champions;
    engine::Ref<engine::GameObject> dialogueO;
    engine::Ref<engine::Text> dialogueT;
    engine::Ref<engine::GameObject> quickWaitP;
    engine::Ref<engine::GameObject> buyFlagPanel;
    engine::Ref<engine::GameObject> buyButtonO;
    engine::Ref<engine::GameObject> startButtonO;
    engine::Ref<engine::GameObject> buyWithGemsP;
    engine::Ref<engine::GameObject> levelEnoughP;
    engine::Ref<engine::GameObject> otherGamesAndroid;
    engine::Ref<engine::GameObject> otherGamesIphone;
    engine::Ref<engine::GameObject> teamSelect;
    engine::Ref<FlagGraphic> continueFlag;
    engine::Ref<FlagGraphic> quickOpponent;
    engine::Ref<QuickSearchAnimation> quickSearch;  // the waiting screen's motion
    engine::Ref<FlagGraphic> quickPlayer;
    engine::Ref<FlagGraphic> selectedImage;
    engine::Ref<engine::Image> lockImage;
    engine::Ref<engine::Text> roundNameT;
    engine::Ref<engine::Text> youHaveGemsT;
    engine::Ref<engine::Text> youNeedGemsT;
    engine::Ref<engine::Text> selectedName;
    engine::Ref<engine::Text> selOverallT;
    engine::Ref<engine::Text> selExpT;
    engine::Ref<engine::Text> buyLvlT;
    std::vector<engine::Ref<engine::GameObject>> selectedFlagImgs;
    std::vector<engine::Ref<engine::GameObject>> flagsLockImg;
    int selectFlagNum = 0;
    engine::Ref<engine::GameObject> dancingShooterO;
    engine::Ref<engine::AudioSource> menuMusic;

    // Where the dancing footballer stands, set by the layout.
    engine::Vector3 dancingShooterPosition{0.0f};
    // Shown under the gems and level chips of the main page.
    engine::Ref<engine::Text> gemsChipT;
    engine::Ref<engine::Text> levelChipT;

    void Awake() override;
    void Start() override;

    void ControlFlags();
    void SelectTeam(TeamsScriptable& teamScr);
    void LeftRightButtons(bool isLeft);
    void BuyButtonClick();
    void IsThisFlagLocked(int flNum, bool isLock);
    void TeamSelectStartButton();
    void ItsTournament();
    void ItsQuickMatch();
    void QuickMatchStarter();
    void LoadStadium();
    void WaitASec();
    void DialogueOpen(const std::string& txt);
    void DialogueClose();
    void IsDancingCharacterActive(bool isAct);
    void LoadLevelName(const std::string& nm);
    void Save();
    void ExitApp();
    // The link buttons, named after where they lead: the maker's web site, its video channel and
    // two sibling games' store pages; OtherGamesClick is the first sibling's.
    void Orlenta();
    void Youtube();
    void TolvaroGP();
    void MivraAS();
    void OtherGamesClick();

    // Team-screen navigation the layout wires to its buttons.
    void OpenTeamSelect();
    void CloseTeamSelect();

    // The quick-match opponent for the player's team, from a list of teamCount teams.
    static int DrawQuickOpponent(int playerTeam, int teamCount);
    // Whether team i is open for this level and these purchases (see ControlFlags).
    static bool IsTeamOpen(const TeamsScriptable& team, int level, std::vector<bool>& buyedFlags);

    const std::vector<std::shared_ptr<TeamsScriptable>>& Teams() const;
    TeamsScriptable* Shown() const;

private:
    engine::Routine WaitForConnection();
    // False while the theme is still being made.
    bool PlayMenuMusic();
    engine::Routine WaitForMenuMusic();
    void RefreshChips();

    int tempOpponent = 0;
    int previousShown = -1;
};

}  // namespace game
