#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class FormationFootballer;
class LineupDragHandle;
class LineupMatch;
class ShooterController;
class Tactics;
class TeamController;

// A line-up list: one row per squad member, swaps by two taps or a drag, and, once a match has
// kicked off, substitutions with their limit. The same list serves the match screen (the
// player's main list and the opponent's), the match's tactic panel and the hub's panel.
//
// The match pairs its two lists of the player's team with PlayerFormationTacticFinder and sets
// managerModeCont on all three; a swap on one player list mirrors into the other. Refusals are
// system messages and leave the line-up as it was: a footballer is never in it twice or missing.
class Formation : public engine::Component {
public:
    engine::Ref<LineupMatch> managerModeCont;  // absent in the hub
    engine::Ref<TeamController> teamController;
    std::vector<engine::Ref<FormationFootballer>> shooters;  // outfield rows by slot
    std::vector<engine::Ref<FormationFootballer>> keepers;   // keeper rows by slot
    std::vector<engine::Ref<engine::GameObject>> shooterSelections;
    std::vector<engine::Ref<engine::GameObject>> keeperSelections;
    int selectionNum = -1;      // second choice
    int prevSelectionNum = -1;  // first choice
    bool anyKeeperSelected = false;
    int selectedKeeperNum = 0;
    int subsCount = 0;
    engine::Vector4 subsExitedColor{0.2f, 0.22f, 0.27f, 1.0f};
    engine::Vector4 subsNeverPlayedColor{0.08f, 0.09f, 0.12f, 1.0f};
    bool isSelectedRedCard = false;
    bool isPlayerTeam = false;
    bool passSLimit = false;
    bool isMainlistFormation = false;
    engine::Ref<Formation> playerTeamTacticFormation;
    engine::Ref<Tactics> tactics;
    int tempIntForDragButtonSignChangePrev = 0;
    int tempIntForDragButtonSignChangeSele = 0;
    bool loadOutFormation = false;

    void SetStartFormation(TeamController& teamC);
    void MenusTransitionFormationRefresh();
    void PlayerFormationTacticFinder(Formation& other);
    void SelectShooter(int num);
    void SelectKeeper(int num);
    // A tap on the row or board button of outfield slot `slot`, or of keeper slot `slot`.
    void Tapped(int slot, bool keeper);
    void ChangeWithDragButtons(int prN, int selN, bool firstSelectKeeper, bool secondSelectKeeper);
    void OpponentAIChange(int prNum, int selNum);
    // A starter/substitute swap already made on the squad becomes a substitution.
    void ChangeThisPlayers(int p1N, int p2N);
    // A keeper swap already made becomes a substitution.
    void ChangeKeepers();
    void IncreaseSubCount();
    void ReachedSubLimit();
    void PlayerChangedInOtherFormation(int changedN);
    void ChangeKeeperInOtherFormation();
    void CardShowed(int shooterNum, int cardN);
    void ShowTired();
    void CloseLastSelections();

    // The row showing outfield slot s, or keeper slot k; null out of range.
    FormationFootballer* Row(int s) const;
    FormationFootballer* KeeperRow(int k) const;
    // The row's drag handle on the main list; the tactic panel's button otherwise.
    LineupDragHandle* ExitMarkOf(int slot, bool keeper) const;
    bool MatchStarted() const;

private:
    ShooterController* Outfield(int slot) const;
    ShooterController* Keeper(int slot) const;
    std::vector<int> ShirtNumbers() const;
    bool BothMarkedPending(int first, int second) const;
    int PendingExits() const;
    bool KeeperChangePending() const;
    void Refuse(const std::string& message);
    void ClearChoices();
    void ShowHighlight(std::vector<engine::Ref<engine::GameObject>>& highlights, int index, bool shown);
    void MarkExited(int slot, bool keeper);
    void Substituted(const ShooterController& on, const ShooterController& off, bool keeper);
    void AfterSwap();
};

}  // namespace game
