/*
 * Turns taps and drags on a squad list into swaps and, once a match has started, swaps between
 * pitch and bench into substitutions. Both routes lead to SelectShooter or SelectKeeper, which
 * wait for a second choice, check the limits, change the squad through the team controller and
 * repaint the rows from it. ChangeThisPlayers and ChangeKeepers then read the squad as it stands
 * after the swap, lock the row of the man who left, report the change and only then count it. The
 * tactic panel and the paired list of the player's team are brought into step along the way.
 */
#include "game/squad/Formation.h"

#include "engine/core/Events.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/ShooterController.h"
#include "game/core/TeamController.h"
#include "game/squad/FormationFootballer.h"
#include "game/squad/FormationTable.h"
#include "game/squad/LineupMatch.h"
#include "game/squad/LineupRules.h"
#include "game/squad/MainListFormationDrag.h"
#include "game/squad/SquadMessage.h"
#include "game/squad/TacticPlayerButton.h"
#include "game/squad/Tactics.h"
#include "game/ui/UiKit.h"

namespace game {

namespace {
// Gives null for an index outside the list, so callers can pass an unset choice of -1, or a slot
// the squad does not fill, and need just a null test.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)].Get()
                                                               : nullptr;
}
}  // namespace

FormationFootballer* Formation::Row(int s) const {
    return At(shooters, s);
}
FormationFootballer* Formation::KeeperRow(int k) const {
    return At(keepers, k);
}

ShooterController* Formation::Outfield(int slot) const {
    return teamController ? At(teamController->shootersList, slot) : nullptr;
}

ShooterController* Formation::Keeper(int slot) const {
    return teamController ? At(teamController->keepersList, slot) : nullptr;
}

bool Formation::MatchStarted() const {
    return managerModeCont && managerModeCont->MatchStarted();
}

// Binds each row to whoever holds its slot now, so it serves as the repaint after a swap as well
// as the first fill. A row whose slot has no footballer is passed over and keeps what it showed.
void Formation::SetStartFormation(TeamController& teamC) {
    teamController = &teamC;
    for (int k = 0; k < static_cast<int>(keepers.size()); ++k) {
        FormationFootballer* row = KeeperRow(k);
        ShooterController* keeper = Keeper(k);
        if (!row || !keeper) continue;
        // Keeper 0 plays in goal, the reserve his own position.
        if (FormationTable::IsKnown(teamC.formationSortNum)) {
            row->SetFormationSortPositions(k == 0 ? 0 : FormationTable::kOwnPosition, *keeper);
        } else {
            row->ShowFootballer(*keeper);
        }
    }
    for (int s = 0; s < static_cast<int>(shooters.size()); ++s) {
        FormationFootballer* row = Row(s);
        ShooterController* footballer = Outfield(s);
        if (!row || !footballer) continue;
        const auto position = FormationTable::PositionOfSlot(teamC.formationSortNum, s);
        // An unknown formation places nobody: letters and strengths stay, but the row still shows
        // who stands in its slot now.
        if (position) {
            row->SetFormationSortPositions(*position, *footballer);
        } else {
            row->ShowFootballer(*footballer);
        }
    }
}

// Hides all the highlights and forgets both outfield choices, so no half-made choice is left
// pointing at a footballer who has since moved. A waiting keeper choice is not reset here.
void Formation::MenusTransitionFormationRefresh() {
    if (!teamController) return;
    SetStartFormation(*teamController);
    for (auto& highlight : shooterSelections) UiKit::Show(highlight, false);
    for (auto& highlight : keeperSelections) UiKit::Show(highlight, false);
    ClearChoices();
}

// Links in one direction: this list will pass its changes on to the other. For changes to travel
// both ways, the other list needs the same call with this one.
void Formation::PlayerFormationTacticFinder(Formation& other) {
    playerTeamTacticFormation = &other;
    isPlayerTeam = true;
}

// Only with both fields at -1 does SelectShooter take the next tap as a first choice.
void Formation::ClearChoices() {
    selectionNum = -1;
    prevSelectionNum = -1;
}

void Formation::ShowHighlight(int slot, bool keeper, bool shown) {
    auto& highlights = keeper ? keeperSelections : shooterSelections;
    if (slot >= 0 && slot < static_cast<int>(highlights.size()))
        UiKit::Show(highlights[static_cast<size_t>(slot)], shown);
    // The panel's list is tapped through the board as well: its button shows the choice too.
    if (!isMainlistFormation && tactics) {
        const int button = keeper ? FormationTable::ButtonOfKeeper(slot) : FormationTable::ButtonOfSlot(slot);
        if (TacticPlayerButton* b = slot >= 0 ? tactics->Button(button) : nullptr)
            UiKit::Show(b->selectedO, shown);
    }
}

// Finds the lit row through prevSelectionNum, so it has to run before that field is cleared or
// overwritten; otherwise the old highlight stays on.
void Formation::CloseLastSelections() {
    ShowHighlight(prevSelectionNum, false, false);
    ShowHighlight(selectedKeeperNum, true, false);
}

void Formation::Refuse(const std::string& message) {
    SquadMessage::Show(message);
}

int Formation::PendingExits() const {
    return tactics ? tactics->pending.PendingExits() : 0;
}

bool Formation::KeeperChangePending() const {
    return tactics && tactics->pending.keepersChanged;
}

bool Formation::BothMarkedPending(int first, int second) const {
    return tactics && tactics->HasChangeMark(FormationTable::ButtonOfSlot(first)) &&
           tactics->HasChangeMark(FormationTable::ButtonOfSlot(second));
}

std::vector<int> Formation::ShirtNumbers() const {
    std::vector<int> numbers;
    if (!teamController) return numbers;
    for (const auto& footballer : teamController->shootersList)
        numbers.push_back(footballer ? footballer->num : -1);
    return numbers;
}

void Formation::Tapped(int slot, bool keeper) {
    if (keeper) {
        SelectKeeper(slot);
    } else {
        SelectShooter(slot);
    }
}

// Works in two steps. The first call finds both choices at -1, stores the slot in prevSelectionNum
// and lights it; the second finds it set, checks the pair and swaps. Tapping slot 3 and then slot
// 12 swaps those two. Each refusal returns before SwitchShooters and clears the choices, so the
// squad is unchanged and the next tap starts afresh.
void Formation::SelectShooter(int num) {
    CloseLastSelections();
    passSLimit = false;
    // A keeper was chosen first, so an outfield tap cannot complete the pair. The flag has to go
    // as well, or the following outfield taps would be refused too.
    if (anyKeeperSelected) {
        anyKeeperSelected = false;
        ClearChoices();
        Refuse(LineupRules::kKeeperRefusal);
        return;
    }
    ShooterController* chosen = Outfield(num);
    if (!chosen) {
        ClearChoices();
        return;
    }
    if (prevSelectionNum == -1 && selectionNum == -1) {
        prevSelectionNum = num;
        ShowHighlight(num, false, true);
        isSelectedRedCard = chosen->isRedCard;
        return;
    }
    selectionNum = num;
    const int first = prevSelectionNum, second = selectionNum;
    ShooterController* firstFootballer = Outfield(first);
    if (!firstFootballer) {
        ClearChoices();
        return;
    }
    if (isPlayerTeam) {
        // Only a swap between pitch and bench can cost a substitution. Slots 3 and 5 are both on
        // the pitch, so the limit is not asked; 3 and 12 are mixed and skip the check only if both
        // already carry a change mark on the board.
        const bool mixed = FormationTable::IsBench(first) != FormationTable::IsBench(second);
        passSLimit = !mixed || BothMarkedPending(first, second);
        if (!passSLimit &&
            LineupRules::OutfieldLimitReached(PendingExits(), subsCount, KeeperChangePending())) {
            Refuse(LineupRules::kSubLimitRefusal);
            CloseLastSelections();
            ClearChoices();
            return;
        }
    }
    if (LineupRules::RedCardBlocks(firstFootballer->isRedCard, first, chosen->isRedCard, second)) {
        Refuse(LineupRules::kRedCardRefusal);
        ClearChoices();
        return;
    }
    // From here on the two footballers have exchanged slots, so the rows are filled by asking
    // Outfield again and not from firstFootballer and chosen.
    teamController->SwitchShooters(first, second, false);
    if (FormationFootballer* row = Row(first); row && Outfield(first))
        row->SetFormationLetter(*Outfield(first));
    if (FormationFootballer* row = Row(second); row && Outfield(second))
        row->SetFormationLetter(*Outfield(second));
    if (isPlayerTeam) {
        tempIntForDragButtonSignChangePrev = FormationTable::ButtonOfSlot(first);
        tempIntForDragButtonSignChangeSele = FormationTable::ButtonOfSlot(second);
        if (tactics) {
            tactics->SetDraggableButtonsInfos();
            tactics->ChangeTacticButtons(tempIntForDragButtonSignChangePrev,
                                         tempIntForDragButtonSignChangeSele, false);
        }
    }
    // With loadOutFormation set, the swap stays a change of line-up: nothing is reported or
    // counted as a substitution, even if a match has started.
    if (loadOutFormation) {
        if (tactics) tactics->SetDraggableButtonsInfos();
    } else {
        if (MatchStarted()) ChangeThisPlayers(first, second);
        if (managerModeCont) managerModeCont->CalculateTeamPowersAndProbabilities();
    }
    AfterSwap();
}

// Both lists show one squad, so the other one is repainted and not asked to swap; a second swap
// would undo the first.
void Formation::AfterSwap() {
    MenusTransitionFormationRefresh();
    // The paired list shows the same squad: keep it in step.
    if (playerTeamTacticFormation) playerTeamTacticFormation->MenusTransitionFormationRefresh();
    ClearChoices();
}

// The keeper counterpart of SelectShooter. A waiting first choice is marked by anyKeeperSelected,
// because selectedKeeperNum rests at 0, which is also a valid slot. An outfield choice still
// waiting is refused and dropped, but the tap goes on as the first keeper choice.
void Formation::SelectKeeper(int num) {
    CloseLastSelections();
    if (prevSelectionNum != -1 && !anyKeeperSelected) {
        Refuse(LineupRules::kKeeperRefusal);
        prevSelectionNum = -1;
    }
    if (!Keeper(num)) return;
    if (!anyKeeperSelected) {
        anyKeeperSelected = true;
        selectedKeeperNum = num;
        ShowHighlight(num, true, true);
        return;
    }
    if (num == selectedKeeperNum) return;
    if (LineupRules::KeeperLimitReached(PendingExits(), subsCount)) {
        Refuse(LineupRules::kSubLimitRefusal);
        CloseLastSelections();
        ClearChoices();
        anyKeeperSelected = false;
        return;
    }
    anyKeeperSelected = false;
    teamController->SwitchKeepers();
    MenusTransitionFormationRefresh();
    if (playerTeamTacticFormation) playerTeamTacticFormation->MenusTransitionFormationRefresh();
    selectedKeeperNum = 0;
    if (loadOutFormation) {
        if (tactics) tactics->SetDraggableButtonsInfos();
        return;
    }
    if (isPlayerTeam && tactics) {
        tactics->SetDraggableButtonsInfos();
        tactics->ChangeTacticButtons(0, FormationTable::kReserveKeeperButton, true);
    }
    if (MatchStarted()) ChangeKeepers();
}

// Replays a drag as taps. Between keepers it acts as if keeper 0 had been chosen first and passes
// on the other: a drag from 0 to 1 calls SelectKeeper(1), and so does one from 1 to 0. This relies
// on selectedKeeperNum resting at 0, since a second choice equal to the first makes no swap.
void Formation::ChangeWithDragButtons(int prN, int selN, bool firstSelectKeeper, bool secondSelectKeeper) {
    CloseLastSelections();
    if (firstSelectKeeper) {
        if (prN == selN) return;
        anyKeeperSelected = true;
        if (secondSelectKeeper) {
            SelectKeeper(prN <= 0 ? selN : prN);
        } else {
            SelectShooter(selN);  // refused: a keeper does not play outfield
        }
        return;
    }
    if (secondSelectKeeper) anyKeeperSelected = true;  // refused below with the keeper message
    // With the first choice already stored, SelectShooter takes its second-tap path and applies
    // the same checks as for two taps.
    prevSelectionNum = prN;
    selectionNum = -1;
    if (ShooterController* first = Outfield(prN)) isSelectedRedCard = first->isRedCard;
    SelectShooter(selN);
}

// Presets the first choice so that one SelectShooter call makes the swap. On a list that is not
// the player's, the outfield limit is not checked there, but the red card rule still applies.
void Formation::OpponentAIChange(int prNum, int selNum) {
    prevSelectionNum = prNum;
    selectionNum = -1;
    SelectShooter(selNum);
}

// Reports a change that is made but not yet counted, hence subsCount + 1. Called after
// IncreaseSubCount, it would give a number one too high.
void Formation::Substituted(const ShooterController& on, const ShooterController& off, bool keeper) {
    const int count = subsCount + 1;
    // Numbered like every other match event: 1 for the side that kicked off as team 1.
    const GameManager* gm = GameManager::manager;
    // Example with the player's side as team 2: playerIsTeam1 is false, so the player's list
    // compares true with false and reports 2, while the opponent's compares false with false and
    // reports 1.
    const bool playerIsTeam1 = !gm || gm->PlayerTeam() == gm->playingTeam1;
    engine::Events::Emit({{"event", "mm_sub"},
                          {"team", isPlayerTeam == playerIsTeam1 ? 1 : 2},
                          {"on", on.num},
                          {"off", off.num},
                          {"count", count},
                          {"keeper", keeper}});
    if (managerModeCont && teamController)
        managerModeCont->ShowSub(*teamController, on.actorName, off.actorName, count);
}

LineupDragHandle* Formation::ExitMarkOf(int slot, bool keeper) const {
    if (isMainlistFormation) {
        FormationFootballer* row = keeper ? KeeperRow(slot) : Row(slot);
        return row ? row->GetComponent<MainListFormationDrag>() : nullptr;
    }
    if (!tactics) return nullptr;
    return tactics->Button(keeper ? FormationTable::ButtonOfKeeper(slot)
                                  : FormationTable::ButtonOfSlot(slot));
}

void Formation::MarkExited(int slot, bool keeper) {
    LineupDragHandle* mark = ExitMarkOf(slot, keeper);
    if (!mark) return;
    if (auto* button = dynamic_cast<TacticPlayerButton*>(mark)) {
        button->ExitedPlayer();
    } else {
        mark->exited = true;
    }
}

// The slots read backwards because the swap is already done: after exchanging pitch slot 3 and
// bench slot 12, the man now in 12 went off and the man now in 3 came on. Two slots on the same
// side are no substitution and end here uncounted.
void Formation::ChangeThisPlayers(int p1N, int p2N) {
    prevSelectionNum = p1N;
    selectionNum = p2N;
    if (FormationTable::IsBench(p1N) == FormationTable::IsBench(p2N)) return;
    const int off = FormationTable::IsBench(p1N) ? p1N : p2N;
    const int on = FormationTable::IsBench(p1N) ? p2N : p1N;
    ShooterController* goingOff = Outfield(off);
    ShooterController* comingOn = Outfield(on);
    if (!goingOff || !comingOn) return;
    // The exited colour must be set before IncreaseSubCount runs, here and on the paired list:
    // ReachedSubLimit knows an exited row by that colour alone and would otherwise repaint it as
    // never played.
    if (FormationFootballer* row = Row(off)) {
        row->SetTappable(false);
        row->SetBackground(subsExitedColor);
        row->ChangeSubsTextColor();
    }
    goingOff->isPlaying = false;
    comingOn->isPlaying = true;
    Substituted(*comingOn, *goingOff, false);
    if (!isPlayerTeam) {
        IncreaseSubCount();
        return;
    }
    if (playerTeamTacticFormation) playerTeamTacticFormation->PlayerChangedInOtherFormation(off);
    if (tactics) tactics->DisableTacticButtonsFromMainScreenChanges(off, on);
    MarkExited(off, false);
    IncreaseSubCount();
}

// Runs after SwitchKeepers, so slot 1 holds the keeper who left and slot 0 the one now in goal.
void Formation::ChangeKeepers() {
    ShooterController* goingOff = Keeper(1);
    ShooterController* comingOn = Keeper(0);
    if (!goingOff || !comingOn) return;
    if (FormationFootballer* row = KeeperRow(1)) {
        row->SetTappable(false);
        row->SetBackground(subsExitedColor);
        if (row->nameFootballer) row->nameFootballer->SetColor(FormationFootballer::kGrey);
    }
    MarkExited(1, true);
    goingOff->isPlaying = false;
    comingOn->isPlaying = true;
    if (isPlayerTeam) {
        if (playerTeamTacticFormation) playerTeamTacticFormation->ChangeKeeperInOtherFormation();
        if (tactics) tactics->DisableTacticButtonsFromMainScreenChanges(9, -1);
    }
    Substituted(*comingOn, *goingOff, true);
    IncreaseSubCount();
    if (managerModeCont) managerModeCont->CalculateTeamPowersAndProbabilities();
}

// The paired list is given the count and does not add its own, so one substitution is not counted
// twice. Testing for equality makes the lock and the message come with the substitution that
// reaches the limit, not again with a later one.
void Formation::IncreaseSubCount() {
    ++subsCount;
    if (isPlayerTeam && playerTeamTacticFormation) playerTeamTacticFormation->subsCount = subsCount;
    if (subsCount != LineupRules::kSubLimit) return;
    ReachedSubLimit();
    if (!isPlayerTeam) return;
    if (playerTeamTacticFormation) playerTeamTacticFormation->ReachedSubLimit();
    SquadMessage::Show(LineupRules::kLimitReached);
}

// Locks the bench rows and the reserve keeper. Starters stay tappable, since swaps among them cost
// no substitution.
void Formation::ReachedSubLimit() {
    auto lock = [this](FormationFootballer* row) {
        if (!row || FormationFootballer::SameColor(row->Background(), subsExitedColor)) return;
        row->SetTappable(false);
        row->SetBackground(subsNeverPlayedColor);
    };
    for (int s = FormationTable::kStarters; s < static_cast<int>(shooters.size()); ++s) lock(Row(s));
    lock(KeeperRow(1));
    if (isPlayerTeam && tactics) tactics->ReachedSubLimit();
}

// The receiving end of a substitution made on the paired list. It locks and paints the row;
// reporting and counting stay with the list where the swap was made.
void Formation::PlayerChangedInOtherFormation(int changedN) {
    if (FormationFootballer* row = Row(changedN)) {
        row->SetTappable(false);
        row->SetBackground(subsExitedColor);
        row->ChangeSubsTextColor();
    }
    MarkExited(changedN, false);
}

void Formation::ChangeKeeperInOtherFormation() {
    if (FormationFootballer* row = KeeperRow(1)) {
        row->SetTappable(false);
        row->SetBackground(subsExitedColor);
        row->ChangeSubsTextColor();
    }
    MarkExited(1, true);
}

void Formation::CardShowed(int shooterNum, int /*cardN*/) {
    // The match numbers the keeper in goal above the ten starters; his row is keeper row 0, not
    // the bench row of that number.
    if (shooterNum >= FormationTable::kStarters) {
        if (FormationFootballer* row = KeeperRow(0)) {
            row->CardShowed();
            row->SetOverallColor();
        }
        return;
    }
    FormationFootballer* row = Row(shooterNum);
    ShooterController* footballer = Outfield(shooterNum);
    if (row && footballer) row->SetFormationLetter(*footballer);
}

// More than a redraw: an opponent's row may ask for a substitution from here.
void Formation::ShowTired() {
    for (auto& row : shooters) {
        if (row) row->ShowTired();
    }
    for (auto& row : keepers) {
        if (row) row->ShowTired();
    }
}

}  // namespace game
