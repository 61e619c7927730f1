/*
 * Keeps two pointer flags and turns them, together with interactability, into a tint on the target
 * graphic. Pointer events change the flags and apply the state at once, while Update checks again
 * each frame because interactable or a CanvasGroup can change without an event. ApplyState
 * remembers the state last shown and starts a fade when it differs.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    ApplyState(true);
}

void Selectable::OnDisable() {
    // Clearing the flags keeps a control from coming back pressed, and clearing shownOnce makes
    // the next OnEnable apply its tint even if the state is the same.
    pointerDown = false;
    pointerInside = false;
    shownOnce = false;
}

void Selectable::Update() {
    ApplyState(false);
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(gameObject());
}

Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    // A finger held down but moved off the control is neither pressed nor highlighted, so it shows
    // Normal.
    if (IsPressed()) return State::Pressed;
    if (pointerInside) return State::Highlighted;
    return State::Normal;
}

void Selectable::ApplyState(bool instant) {
    const State state = CurrentState();
    // Update calls this every frame, so without this return the fade would restart each time.
    if (shownOnce && state == shownState) return;
    shownState = state;
    shownOnce = true;
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    Vector4 tint = colors.normalColor;
    switch (state) {
        case State::Highlighted:
            tint = colors.highlightedColor;
            break;
        case State::Pressed:
            tint = colors.pressedColor;
            break;
        case State::Disabled:
            tint = colors.disabledColor;
            break;
        default:
            break;
    }
    g->CrossFadeColor(tint * colors.colorMultiplier, instant ? 0.0f : colors.fadeDuration);
}

// The pointer events only move the state; the tint follows at once.
void Selectable::OnPointerDown(PointerEventData&) {
    SetPointerFlag(pointerDown, true);
}
void Selectable::OnPointerUp(PointerEventData&) {
    SetPointerFlag(pointerDown, false);
}
void Selectable::OnPointerEnter(PointerEventData&) {
    SetPointerFlag(pointerInside, true);
}
void Selectable::OnPointerExit(PointerEventData&) {
    SetPointerFlag(pointerInside, false);
}

void Selectable::SetPointerFlag(bool& flag, bool value) {
    flag = value;
    ApplyState(false);
}

}  // namespace engine
