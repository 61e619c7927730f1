/*
 * Drives the tactic panel over one TeamController, whose lists and formation number supply what
 * the board shows. Opening runs HoldSwitch, which either frees the board in the hub or, once a
 * match has kicked off, sets holdChanges. While that flag is up, ChangeTacticButtons records swaps
 * in pending and marks the buttons again from it. TacticExitButton then either saves the choices
 * or plays pending out through the formation, clears it and lets the match continue. A team must
 * be set before Open for the names and labels to fill, as they are skipped without one.
 */
#include "game/squad/Tactics.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/ShooterController.h"
#include "game/core/TeamController.h"
#include "game/squad/Formation.h"
#include "game/squad/FormationFootballer.h"
#include "game/squad/FormationTable.h"
#include "game/squad/LineupMatch.h"
#include "game/squad/TacticPlayerButton.h"
#include "game/squad/TempoSlider.h"
#include "game/ui/UiKit.h"

namespace game {

namespace {
// The board table's centre line sits this far below the pitch picture's middle.
constexpr float kBoardMiddleY = -50.0f;

float SliderValue(const engine::Ref<TempoSlider>& slider) {
    return slider && slider->tempoSli ? slider->tempoSli->value() : 0.0f;
}
}  // namespace

std::string Tactics::PlayingStyleText(int playingStyle) {
    switch (playingStyle) {
        case 1: return "Controll ball and pass";
        case 2: return "Stay back and counterattack";
        case 3: return "Play on the opponent's court, attack";
        case 4: return "Everybody come to the defence";
        case 5: return "Play hard so your opponent can't play";
        default: return "";
    }
}

// Null covers both a number off the board and an empty entry, so callers need one check and may
// pass computed numbers.
TacticPlayerButton* Tactics::Button(int num) const {
    if (num < 0 || num >= static_cast<int>(tacticPlayerButtons.size())) return nullptr;
    return tacticPlayerButtons[static_cast<size_t>(num)].Get();
}

bool Tactics::HasChangeMark(int button) const {
    TacticPlayerButton* b = Button(button);
    return b && b->HasChangeMark();
}

bool Tactics::IsOpen() const {
    return panelO && panelO->activeSelf();
}

void Tactics::Open() {
    HoldSwitch(false);
    if (formation) {
        formation->ShowTired();
        formation->MenusTransitionFormationRefresh();
    }
    SetDraggableButtonsInfos();
    ShowLabels();
    UiKit::Show(panelO, true);
    if (managerModeCont) managerModeCont->SetTacticOpen(true);
}

void Tactics::HoldSwitch(bool isActive) {
    if (isActive) return;
    // In the hub nothing is held, and the board is laid out again from the team's present
    // formation.
    if (loadoutTactic) {
        holdChanges = false;
        if (teamController) LineupButtonSorting(*teamController);
        return;
    }
    // Before kick-off holdChanges stays as it was, so swaps are not recorded as substitutions
    // unless it was already set.
    if (!managerModeCont || !managerModeCont->MatchStarted()) return;
    for (auto& button : tacticPlayerButtons) {
        if (button) button->ShowChangeMark(false);
    }
    holdChanges = true;
    managerModeCont->SetMatchStarted(false);
}

void Tactics::LineupButtonSorting(TeamController& teamC) {
    teamController = &teamC;
    SetDraggableButtonsInfos();
    for (int b = 0; b < static_cast<int>(tacticPlayerButtons.size()); ++b) {
        TacticPlayerButton* button = Button(b);
        if (!button) continue;
        const bool keeper = FormationTable::IsKeeperButton(b);
        if (button->shirtImg) button->shirtImg->SetColor(keeper ? teamC.teamKeeperShirtColor : teamC.teamMainShirtColor);
        if (button->shirtNT) button->shirtNT->SetColor(keeper ? teamC.teamKeeperNumColor : teamC.teamShirtNumColor);
    }
    for (int b = 0; b < static_cast<int>(firstElevenButtons.size()); ++b) {
        const auto spot = FormationTable::BoardPosition(teamC.formationSortNum, b);
        engine::RectTransform* rect = firstElevenButtons[static_cast<size_t>(b)];
        if (!spot || !rect) continue;
        // Anchored in the pitch picture, so the shape scales with the picture on every screen.
        const engine::Vector2 anchor{0.5f + spot->x / FormationTable::kBoardWidth,
                                     0.5f + (spot->y - kBoardMiddleY) / FormationTable::kBoardHeight};
        // A spot at x = a quarter of kBoardWidth and y = -50 gives anchor (0.75, 0.5). Both
        // anchors are the same point and the offset is zero, so the button's pivot sits exactly
        // there.
        rect->SetAnchors(anchor, anchor);
        rect->SetAnchoredPosition({0.0f, 0.0f});
    }
    ShowLabels();
}

void Tactics::SetDraggableButtonsInfos() {
    if (!teamController) return;
    for (int b = 0; b < static_cast<int>(tacticPlayerButtons.size()); ++b) {
        TacticPlayerButton* button = Button(b);
        if (!button) continue;
        // A negative slot means a keeper button: button 0 reads keepersList[0], another one
        // keepersList[1]. Outfield buttons use the slot as the index into shootersList.
        const int slot = FormationTable::SlotOfButton(b);
        const auto& list = slot < 0 ? teamController->keepersList : teamController->shootersList;
        const int index = slot < 0 ? (b == 0 ? 0 : 1) : slot;
        if (index >= static_cast<int>(list.size()) || !list[static_cast<size_t>(index)]) continue;
        const ShooterController& footballer = *list[static_cast<size_t>(index)];
        UiKit::Write(button->nameT, footballer.actorName);
        UiKit::Write(button->shirtNT, std::to_string(footballer.num));
    }
}

void Tactics::ChangeTacticButtons(int b1Nu, int b2Nu, bool areKeepers) {
    TacticPlayerButton* b1 = Button(b1Nu);
    TacticPlayerButton* b2 = Button(b2Nu);
    if (b1 && b2 && b1 != b2) {
        // The marks follow the footballers.
        auto exchange = [](engine::Ref<engine::GameObject>& m1, engine::Ref<engine::GameObject>& m2) {
            // Both states are read before either is written, otherwise the second object would
            // copy the first one's new state.
            const bool shown1 = m1 && m1->activeSelf(), shown2 = m2 && m2->activeSelf();
            UiKit::Show(m1, shown2);
            UiKit::Show(m2, shown1);
        };
        exchange(b1->yellowCardO, b2->yellowCardO);
        exchange(b1->redCardO, b2->redCardO);
        exchange(b1->injuryO, b2->injuryO);
        exchange(b1->changedO, b2->changedO);
    }
    if (!holdChanges || !teamController) return;
    std::vector<int> shirts;
    // A missing footballer is entered as -1 so that each position in shirts still matches its slot
    // in shootersList.
    for (const auto& footballer : teamController->shootersList) shirts.push_back(footballer ? footballer->num : -1);
    pending.Record(b1Nu, b2Nu, areKeepers, shirts);
    ShowChangeMarks();
}

// Rebuilds the marks from pending instead of adding to them, so a swap that was reversed and
// cancelled out loses its marks.
void Tactics::ShowChangeMarks() {
    for (auto& button : tacticPlayerButtons) {
        if (button) button->ShowChangeMark(false);
    }
    for (int b : pending.MarkedButtons()) {
        if (TacticPlayerButton* button = Button(b)) button->ShowChangeMark(true);
    }
}

void Tactics::TacticExitButton() {
    const float tempo = SliderValue(tempoSlider);
    // A panel without a match controller closes the hub's way even if loadoutTactic is false.
    if (loadoutTactic || !managerModeCont) {
        if (GameManager::manager && teamController) {
            GameManager::manager->tempoValue = tempo;
            GameManager::manager->SaveTacticValues(*teamController, tempo);
        } else {
            engine::Log::Warning("tactics: no game manager, the line-up is not saved");
        }
        UiKit::Show(panelO, false);
        if (onClosed) onClosed();
        return;
    }
    if (GameManager::manager && !GameManager::manager->managerTutoDone) managerModeCont->ShowManagerTuto2();
    tempTempoValueForMatch = tempo;
    managerModeCont->ChangeTempoValue(tempo);
    managerModeCont->SetTacticOpen(false);
    UiKit::Show(panelO, false);
    // The pairs stay paired through their slot lists; the shirt-number lists are only sorted.
    std::sort(pending.enteringPlayersNum.begin(), pending.enteringPlayersNum.end());
    std::sort(pending.exitingPlayersNum.begin(), pending.exitingPlayersNum.end());
    pending.keeperChangedSings = false;
    // Entry i of the two index lists is one substitution; the shorter length bounds the loop so no
    // slot is read without its partner.
    const size_t pairs = std::min(pending.enteringPlayersIndexNum.size(), pending.exitingPlayersIndexNum.size());
    for (size_t i = 0; i < pairs; ++i) {
        const int benchSlot = pending.enteringPlayersIndexNum[i];
        if (formation) formation->ChangeThisPlayers(pending.exitingPlayersIndexNum[i], benchSlot);
        // After the change the bench button stands for the man who came off, so that is the button
        // to lock and grey.
        if (TacticPlayerButton* button = Button(FormationTable::ButtonOfSlot(benchSlot))) button->ExitedPlayer();
    }
    if (pending.keepersChanged) {
        if (formation) formation->ChangeKeepers();
        if (TacticPlayerButton* button = Button(FormationTable::kReserveKeeperButton)) button->ExitedPlayer();
    }
    // Emptied only after both kinds of change have been made, and before the match runs on, so the
    // next closing cannot repeat them.
    pending.Clear();
    managerModeCont->ContinueMatch();
    // holdChanges stays up for a further 0.25 s, during which
    // DisableTacticButtonsFromMainScreenChanges ignores calls; the loop above has already greyed
    // the buttons for the panel's own substitutions.
    Invoke(&Tactics::DisableHoldChanges, 0.25f);
    if (onClosed) onClosed();
}

void Tactics::DisableHoldChanges() {
    holdChanges = false;
}

// Marks substitutions made outside the panel. The two arguments are offset differently: exited 10
// names button 12, entered 3 names button 4. A result off the board is skipped.
void Tactics::DisableTacticButtonsFromMainScreenChanges(int exited, int entered) {
    if (holdChanges) return;
    if (TacticPlayerButton* off = Button(exited + 2)) {
        off->ExitedPlayer();
        off->ShowChangeMark(true);
    }
    if (TacticPlayerButton* on = Button(entered + 1)) on->ShowChangeMark(true);
}

// Locks the bench from the reserve keeper's button up to the last one; buttons below that stay as
// they were.
void Tactics::ReachedSubLimit() {
    for (int b = FormationTable::kReserveKeeperButton; b < FormationTable::kButtons; ++b) {
        if (TacticPlayerButton* button = Button(b)) button->ExitedPlayer();
    }
}

void Tactics::ShowCardInjuryToPlayer(int cardN, int playN) {
    TacticPlayerButton* button = Button(playN);
    if (!button) return;
    if (cardN == 0) UiKit::Show(button->yellowCardO, true);
    if (cardN == 1) UiKit::Show(button->redCardO, true);
    if (cardN == 2) UiKit::Show(button->injuryO, true);
}

void Tactics::LineUpChange(int liN) {
    if (managerModeCont) {
        managerModeCont->LineUpChange(liN);
    } else if (teamController) {
        // The number has to be stored before the layout call, which reads it from the team.
        teamController->formationSortNum = liN;
        LineupButtonSorting(*teamController);
        if (formation) formation->SetStartFormation(*teamController);
    }
    ShowLabels();
}

void Tactics::PlayingStyleChange(int plN) {
    if (managerModeCont) {
        managerModeCont->PlayingStyleChange(plN);
    } else if (teamController) {
        teamController->playingStyle = plN;
    }
    ShowLabels();
}

void Tactics::ShowLabels() {
    if (!teamController) return;
    const int formationNum = teamController->formationSortNum, style = teamController->playingStyle;
    // Unknown numbers (an old or foreign save) leave the labels as they were.
    if (FormationTable::IsKnown(formationNum)) UiKit::Write(currentLineUpT, FormationTable::Label(formationNum));
    if (!PlayingStyleText(style).empty()) UiKit::Write(currentPlStyleT, PlayingStyleText(style));
    // Button i stands for number i + 1: formation 3 turns index 2 gold and the rest slate. A
    // number outside the row leaves every button slate.
    auto paint = [](std::vector<engine::Ref<engine::Button>>& buttons, int chosen) {
        for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
            engine::Button* button = buttons[static_cast<size_t>(i)];
            if (!button) continue;
            if (auto* face = button->GetComponent<engine::Image>()) face->SetColor(i + 1 == chosen ? UiKit::kGold : UiKit::kSlate);
        }
    };
    paint(formationButtons, formationNum);
    paint(styleButtons, style);
}

}  // namespace game
