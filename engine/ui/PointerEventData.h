#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

namespace engine {

class Graphic;

// The top-most graphic under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Vector2 screenPosition{0.0f};
    bool IsValid() const { return static_cast<bool>(gameObject); }
};

// The UI pointer (the first finger) as handlers see it. Positions are screen pixels from the
// bottom-left, as the touch input reports them.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position{0.0f};
    Vector2 delta{0.0f};
    Vector2 pressPosition{0.0f};
    double clickTime = 0.0;  // unscaled seconds of the last click
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    // Cleared by an IInitializePotentialDragHandler that wants to drag from the first pixel.
    bool useDragThreshold = true;
    bool used = false;

    Ref<GameObject> pointerEnter;     // deepest object under the pointer
    Ref<GameObject> pointerPress;     // object that took the press
    Ref<GameObject> rawPointerPress;  // object hit at the press, handler or not
    Ref<GameObject> pointerDrag;      // object being dragged
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
    void Use() { used = true; }
};

}  // namespace engine
