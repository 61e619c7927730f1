/*
 * Passes a click on to the callbacks only while the button is active and interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

std::function<void()> Button::onAnyClick;

void Button::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    if (onAnyClick) onAnyClick();
    onClick.Invoke();
}

}  // namespace engine
