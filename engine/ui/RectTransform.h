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
//
// The canvas lays rectangles out only when something changed: every setter here, a change of
// parent, children, scale or active state marks this rectangle and everything under it for the
// next layout pass of its canvas.
class RectTransform : public Component {
public:
    const Vector2& anchorMin() const { return place.anchorMin; }
    const Vector2& anchorMax() const { return place.anchorMax; }
    const Vector2& pivot() const { return place.pivot; }
    const Vector2& anchoredPosition() const { return place.anchoredPosition; }
    const Vector2& sizeDelta() const { return place.sizeDelta; }
    // Layout groups neither move nor count this one (an entry lifted out of a list while dragged).
    bool ignoreLayout() const { return place.ignoreLayout; }
    void SetAnchorMin(Vector2 value) { Assign(place.anchorMin, value); }
    void SetAnchorMax(Vector2 value) { Assign(place.anchorMax, value); }
    void SetPivot(Vector2 value) { Assign(place.pivot, value); }
    void SetAnchoredPosition(Vector2 value) { Assign(place.anchoredPosition, value); }
    void SetSizeDelta(Vector2 value) { Assign(place.sizeDelta, value); }
    void SetIgnoreLayout(bool value) { Assign(place.ignoreLayout, value); }

    // Edges relative to the anchors, in canvas units.
    Vector2 offsetMin() const { return place.anchoredPosition - place.sizeDelta * place.pivot; }
    Vector2 offsetMax() const {
        return place.anchoredPosition + place.sizeDelta * (Vector2(1.0f) - place.pivot);
    }
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);

    // Convenience for builders: anchor and offsets in one go.
    void SetAnchors(Vector2 min, Vector2 max) {
        SetAnchorMin(min);
        SetAnchorMax(max);
    }
    // Fills the parent, inset by the given canvas units on every side.
    void Stretch(float inset = 0.0f);

    // Size of the rectangle in canvas units.
    Vector2 size() const;
    // Rectangle in screen pixels (y up), computed now from the parents.
    Rect GetWorldRect() const;
    // The same rectangle, given the parent's rectangle and the canvas scale (used by the layout pass).
    Rect ComputeRect(const Rect& parentRect, float scale) const;
    // The rectangle as the canvas last laid it out (valid for objects its last pass reached).
    const Rect& laidOutRect() const { return laidOut; }

    // The root canvas this rectangle belongs to, or null outside every canvas.
    Canvas* GetRootCanvas() const;
    // Screen pixels per canvas unit of the root canvas (1 outside a canvas).
    float CanvasScale() const;

    // Converts a screen point to canvas units relative to this rectangle's pivot.
    Vector2 ScreenToLocal(Vector2 screen) const;

    // Marks this rectangle (and what it holds) for the next layout pass of its canvas, and the
    // parent too when a layout group there places it.
    void SetLayoutDirty();

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged(TransformChange change) override;

private:
    friend class Canvas;

    template <class T>
    void Assign(T& field, const T& value) {
        if (field == value) return;
        field = value;
        SetLayoutDirty();
    }

    struct Placement {
        Vector2 anchorMin{0.5f, 0.5f};
        Vector2 anchorMax{0.5f, 0.5f};
        Vector2 pivot{0.5f, 0.5f};
        Vector2 anchoredPosition{0.0f};
        Vector2 sizeDelta{100.0f, 100.0f};
        bool ignoreLayout = false;
    };
    Placement place;
    Rect laidOut;
    bool layoutDirty = true;  // this rectangle (and so all below it) needs placing again
};

}  // namespace engine
