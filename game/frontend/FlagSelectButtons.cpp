/*
 * Connects a flag's button to MenuScript::SelectTeam and, whenever the object is enabled, sets its
 * lock image from the team's isOpened at that moment.
 */
#include "game/frontend/FlagSelectButtons.h"

#include "engine/ui/Button.h"
#include "game/core/TeamsScriptable.h"
#include "game/frontend/MenuScript.h"

namespace game {

void FlagSelectButtons::Awake() {
    if (!button) button = GetComponent<engine::Button>();
    if (button) button->onClick.AddListener([this] { SetFlag(); });
}

void FlagSelectButtons::OnEnable() {
    if (menuScript && ts) menuScript->IsThisFlagLocked(ts->teamNum, !ts->isOpened);
}

void FlagSelectButtons::SetFlag() {
    if (menuScript && ts) menuScript->SelectTeam(*ts);
}

}  // namespace game
