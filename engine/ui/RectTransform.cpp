/*
 * Turns anchors, offsets and pivot into screen rectangles and reports changes to the canvas.
 * ComputeRect does the arithmetic for one level, and GetWorldRect feeds it by climbing the
 * parents, so its answer is current even before the next layout pass. Setters and component
 * callbacks both end in SetLayoutDirty, which marks this rectangle, and a parent whose layout
 * group places it, before telling the canvas.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

// Part of the change goes into the position so that the opposite edge stays put. With pivot 0.5,
// size 100 and position 0, moving the lower edge from -50 to -30 gives size 80 and position 10,
// and the upper edge is still at 50.
void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 offset = value - offsetMin();
    SetSizeDelta(place.sizeDelta - offset);
    SetAnchoredPosition(place.anchoredPosition + offset * (Vector2(1.0f) - place.pivot));
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 offset = value - offsetMax();
    SetSizeDelta(place.sizeDelta + offset);
    SetAnchoredPosition(place.anchoredPosition + offset * place.pivot);
}

void RectTransform::Stretch(float inset) {
    SetAnchors(Vector2(0.0f), Vector2(1.0f));
    SetAnchoredPosition(Vector2(0.0f));
    SetSizeDelta(Vector2(-2.0f * inset));
}

void RectTransform::SetLayoutDirty() {
    layoutDirty = true;
    // A pass in progress walks down to this rectangle and places it.
    if (Canvas::IsLayingOut()) return;
    if (Transform* parent = transform().parent()) {
        GameObject& above = parent->gameObject();
        // The parent's layout group reads this one's size and whether it is shown.
        const auto* group = above.GetComponent<VerticalLayoutGroup>();
        auto* parentRect = above.GetComponent<RectTransform>();
        // The parent's flag is set directly, so this mark goes one level up and does not climb
        // further.
        if (group && parentRect && group->isActiveAndEnabled()) parentRect->layoutDirty = true;
    }
    Canvas::SetLayoutDirty(gameObject());
}

void RectTransform::OnEnable() {
    SetLayoutDirty();
}

void RectTransform::OnDisable() {
    SetLayoutDirty();
}

void RectTransform::OnTransformChanged(TransformChange) {
    // A new parent, a child arriving or leaving or reordered, a new scale: all re-place this one.
    SetLayoutDirty();
}

Rect RectTransform::ComputeRect(const Rect& parentRect, float scale) const {
    // For a parent from 0 to 400, anchors at 0.5, a centred size of 100 and scale 2, the edges are
    // 200 - 100 and 200 + 100. Local scale comes last, about the pivot: 0.5 brings them to 150 and
    // 250.
    const Vector2 parentMin = parentRect.min();
    const Vector2 parentSize = parentRect.size();
    const Vector2 anchorLo = parentMin + parentSize * place.anchorMin;
    const Vector2 anchorHi = parentMin + parentSize * place.anchorMax;
    Vector2 lo = anchorLo + offsetMin() * scale;
    Vector2 hi = anchorHi + offsetMax() * scale;
    const Vector3& s = transform().localScale();
    if (s.x != 1.0f || s.y != 1.0f) {
        const Vector2 p = lo + (hi - lo) * place.pivot;
        lo = p + (lo - p) * Vector2(s.x, s.y);
        hi = p + (hi - p) * Vector2(s.x, s.y);
    }
    // A negative size (anchors crossed by offsets) collapses to nothing rather than flipping.
    return Rect{lo.x, lo.y, std::max(0.0f, hi.x - lo.x), std::max(0.0f, hi.y - lo.y)};
}

// Local scale is part of the world rectangle, so it counts in this size; the canvas scale is
// divided out again.
Vector2 RectTransform::size() const {
    const float scale = CanvasScale();
    const Rect r = GetWorldRect();
    return scale > 0.0f ? r.size() / scale : r.size();
}

Canvas* RectTransform::GetRootCanvas() const {
    return Canvas::RootOf(gameObject());
}

float RectTransform::CanvasScale() const {
    const Canvas* c = GetRootCanvas();
    return c ? c->scaleFactor() : 1.0f;
}

Rect RectTransform::GetWorldRect() const {
    Transform& self = transform();
    if (Canvas* canvas = gameObject().GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) {
        return canvas->ScreenRect();
    }
    // With no parent, or a parent without a RectTransform, the anchors are fractions of the whole
    // screen.
    Rect parentRect{0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    if (Transform* parent = self.parent()) {
        if (const RectTransform* parentRt = parent->gameObject().GetComponent<RectTransform>()) {
            parentRect = parentRt->GetWorldRect();
        }
    }
    return ComputeRect(parentRect, CanvasScale());
}

Vector2 RectTransform::ScreenToLocal(Vector2 screen) const {
    const Rect r = GetWorldRect();
    const float scale = CanvasScale();
    const Vector2 pivotPoint = r.min() + r.size() * place.pivot;
    return (screen - pivotPoint) / (scale > 0.0f ? scale : 1.0f);
}

}  // namespace engine
