#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Graphic;

// Tints for the states of a control, multiplied over its target graphic's colour.
struct ColorBlock {
    Vector4 normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Vector4 highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Vector4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Vector4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;  // real seconds
};

// Base of the controls a finger presses: interactable, and a tint on the target graphic that
// follows the state (normal, highlighted while the finger is over it, pressed, disabled).
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable = true;
    Ref<Graphic> targetGraphic;
    ColorBlock colors;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Interactable itself and not locked by a CanvasGroup above.
    bool IsInteractable() const;
    State CurrentState() const;
    bool IsPressed() const { return pointerDown && pointerInside; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

protected:
    void ApplyState(bool instant);

private:
    void SetPointerFlag(bool& flag, bool value);

    bool pointerDown = false;
    bool pointerInside = false;
    State shownState = State::Normal;
    bool shownOnce = false;
};

}  // namespace engine
