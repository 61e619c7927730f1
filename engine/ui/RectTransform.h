#pragma once

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;

// Places a UI object inside its parent's rectangle. Anchors are fractions of the parent's
// rectangle; anchoredPosition and sizeDelta are in canvas units (reference pixels), which the
// canvas scale turns into screen pixels. The Transform's own position is not used by the UI;
// its local scale x/y scales the rectangle about the pivot (for press and pop animations).
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0.0f};
    Vector2 sizeDelta{100.0f, 100.0f};
    // Layout groups neither move nor count this one (an entry lifted out of a list while dragged).
    bool ignoreLayout = false;

    // Edges relative to the anchors, in canvas units.
    Vector2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vector2 offsetMax() const { return anchoredPosition + sizeDelta * (Vector2(1.0f) - pivot); }
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);

    // Convenience for builders: anchor and offsets in one go.
    void SetAnchors(Vector2 min, Vector2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    // Fills the parent, inset by the given canvas units on every side.
    void Stretch(float inset = 0.0f);

    // Size of the rectangle in canvas units.
    Vector2 size() const;
    // Rectangle in screen pixels (y up), computed now from the parents.
    Rect GetWorldRect() const;
    // The same rectangle, given the parent's rectangle and the canvas scale (used by the layout pass).
    Rect ComputeRect(const Rect& parentRect, float scale) const;

    // The root canvas this rectangle belongs to, or null outside every canvas.
    Canvas* GetRootCanvas() const;
    // Screen pixels per canvas unit of the root canvas (1 outside a canvas).
    float CanvasScale() const;

    // Converts a screen point to canvas units relative to this rectangle's pivot.
    Vector2 ScreenToLocal(Vector2 screen) const;
};

}  // namespace engine
