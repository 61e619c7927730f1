/*
 * Keeps a line-up button's state: the exited flag, the name's colour and the change mark, which
 * lives only in its scene object's active flag.
 */
#include "game/squad/TacticPlayerButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/squad/FormationFootballer.h"
#include "game/ui/UiKit.h"

namespace game {

void TacticPlayerButton::ExitedPlayer() {
    exited = true;
    if (nameT) nameT->SetColor(FormationFootballer::kGrey);
}

bool TacticPlayerButton::HasChangeMark() const {
    return changedO && changedO->activeSelf();
}

void TacticPlayerButton::ShowChangeMark(bool shown) {
    UiKit::Show(changedO, shown);
}

// The cast gives null for other kinds of drag handle, so those are refused here.
bool TacticPlayerButton::Accepts(const LineupDragHandle& dragged) const {
    return dynamic_cast<const TacticPlayerButton*>(&dragged) != nullptr;
}

void TacticPlayerButton::ShowDragged(bool dragged) {
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->SetAlpha(dragged ? 0.5f : 1.0f);
}

}  // namespace game
