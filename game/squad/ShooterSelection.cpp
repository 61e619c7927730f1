/*
 * Fills the two tabs from the squad and writes the chosen taker straight back into it.
 * PanelActivated clears the marks and reopens the last tab, and each tab method shows its page,
 * writes its rows and marks the current taker. Taps from both tabs end in Choose, which checks the
 * footballer before it moves the mark. FindTeamController has to come first: without a squad the
 * tabs still switch, but no row is filled and taps do nothing.
 */
#include "game/squad/ShooterSelection.h"

#include <string>

#include "engine/core/Events.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ShooterController.h"
#include "game/core/TeamController.h"
#include "game/squad/SquadMessage.h"
#include "game/ui/UiKit.h"

namespace game {

namespace {

// Gives null for an index outside the list as well as for an empty Ref, so callers need a single
// test.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)].Get() : nullptr;
}

void ShowAt(const std::vector<engine::Ref<engine::GameObject>>& marks, int index, bool shown) {
    if (engine::GameObject* mark = At(marks, index)) mark->SetActive(shown);
}

}  // namespace

void ShooterSelection::FindTeamController(TeamController& t) {
    playerTeam = &t;
}

void ShooterSelection::PanelActivated(bool) {
    // The tab methods switch a mark on but hide none, so without this the mark of an earlier taker
    // could stay beside that of one set while the panel was closed.
    for (auto& mark : penaltyCheckBoxes) UiKit::Show(mark, false);
    for (auto& mark : freekickCheckBoxes) UiKit::Show(mark, false);
    if (selectedTabNum == 1) {
        FreekickTabButton();
    } else {
        PenaltyTabButton();
    }
}

void ShooterSelection::ShowTab(int tab) {
    selectedTabNum = tab;
    UiKit::Show(penaltyTabSelected, tab == 0);
    UiKit::Show(freekickTabSelected, tab == 1);
    if (penaltyTabButton) penaltyTabButton->SetColor(tab == 0 ? selectedTabColor : notSelectedTabColor);
    if (freekickTabButton) freekickTabButton->SetColor(tab == 1 ? selectedTabColor : notSelectedTabColor);
    UiKit::Show(penaltyList, tab == 0);
    UiKit::Show(freekickList, tab == 1);
}

void ShooterSelection::PenaltyTabButton() {
    ShowTab(0);
    if (!playerTeam) return;
    const int rows = static_cast<int>(penaltListNames.size());
    for (int row = 0; row < rows; ++row) {
        // With 11 rows, rows 0-9 show shootersList 0-9 and row 10 shows keepersList[0].
        const bool keeperRow = row == rows - 1;
        ShooterController* footballer =
            keeperRow ? At(playerTeam->keepersList, 0) : At(playerTeam->shootersList, row);
        // A row with no footballer behind it keeps the text it had.
        if (!footballer) continue;
        UiKit::Write(penaltListNames[static_cast<size_t>(row)], footballer->actorName);
        if (engine::Text* power = At(penaltyListOveralls, row)) power->SetText(UiKit::Decimal(footballer->penaltyPower));
    }
    ShowAt(penaltyCheckBoxes, playerTeam->penaltyUserNum, true);
}

void ShooterSelection::FreekickTabButton() {
    ShowTab(1);
    if (!playerTeam) return;
    for (int row = 0; row < static_cast<int>(freekickListName.size()); ++row) {
        ShooterController* footballer = At(playerTeam->shootersList, row);
        if (!footballer) continue;
        UiKit::Write(freekickListName[static_cast<size_t>(row)], footballer->actorName);
        if (engine::Text* power = At(freekickListPower, row)) power->SetText(UiKit::Decimal(footballer->shootPower));
        if (engine::Text* accuracy = At(freekickListAc, row)) accuracy->SetText(UiKit::Decimal(footballer->freekickPower));
        ShowAt(freekickListWall, row, footballer->canShootTopOfWall);
        ShowAt(freekickListTrivela, row, footballer->canTrivela);
    }
    ShowAt(freekickCheckBoxes, playerTeam->freekickUserNum, true);
}

void ShooterSelection::PenaltySelectorCheckBox(int buttonN) {
    Choose(buttonN, true);
}

void ShooterSelection::FreekickSelectorCheckBox(int buttonN) {
    Choose(buttonN, false);
}

void ShooterSelection::Choose(int buttonN, bool penalty) {
    if (!playerTeam) return;
    const int rows = penalty ? kPenaltyRows : kFreekickRows;
    if (buttonN < 0 || buttonN >= rows) return;
    // The keeper's number is special for penalties alone; for free kicks the button number is a
    // plain index into shootersList.
    ShooterController* footballer = penalty && buttonN == TeamController::kKeeperTakerNum
                                        ? At(playerTeam->keepersList, 0)
                                        : At(playerTeam->shootersList, buttonN);
    if (!footballer) return;
    // Refused before anything is changed, so the former taker and his mark stay.
    if (footballer->isInjury || footballer->isRedCard) {
        SquadMessage::Show(kNotAvailable);
        return;
    }
    auto& marks = penalty ? penaltyCheckBoxes : freekickCheckBoxes;
    // A reference into the squad, so the assignment below is the choice itself and needs no later
    // saving. The old mark must be hidden before it, while taker still holds the old row.
    int& taker = penalty ? playerTeam->penaltyUserNum : playerTeam->freekickUserNum;
    ShowAt(marks, taker, false);
    taker = buttonN;
    ShowAt(marks, taker, true);
    // Both takers are sent, whichever of the two was changed.
    engine::Events::Emit(
        {{"event", "takers"}, {"penalty", playerTeam->penaltyUserNum}, {"freekick", playerTeam->freekickUserNum}});
}

}  // namespace game
