#include "engine/ui/RectTransform.h"

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 offset = value - offsetMin();
    sizeDelta -= offset;
    anchoredPosition += offset * (Vector2(1.0f) - pivot);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 offset = value - offsetMax();
    sizeDelta += offset;
    anchoredPosition += offset * pivot;
}

void RectTransform::Stretch(float inset) {
    anchorMin = Vector2(0.0f);
    anchorMax = Vector2(1.0f);
    anchoredPosition = Vector2(0.0f);
    sizeDelta = Vector2(-2.0f * inset);
}

Rect RectTransform::ComputeRect(const Rect& parentRect, float scale) const {
    const Vector2 parentMin = parentRect.min();
    const Vector2 parentSize = parentRect.size();
    const Vector2 anchorLo = parentMin + parentSize * anchorMin;
    const Vector2 anchorHi = parentMin + parentSize * anchorMax;
    Vector2 lo = anchorLo + offsetMin() * scale;
    Vector2 hi = anchorHi + offsetMax() * scale;
    const Vector3& s = transform().localScale();
    if (s.x != 1.0f || s.y != 1.0f) {
        const Vector2 p = lo + (hi - lo) * pivot;
        lo = p + (lo - p) * Vector2(s.x, s.y);
        hi = p + (hi - p) * Vector2(s.x, s.y);
    }
    // A negative size (anchors crossed by offsets) collapses to nothing rather than flipping.
    return Rect{lo.x, lo.y, std::max(0.0f, hi.x - lo.x), std::max(0.0f, hi.y - lo.y)};
}

Vector2 RectTransform::size() const {
    const float scale = CanvasScale();
    const Rect r = GetWorldRect();
    return scale > 0.0f ? r.size() / scale : r.size();
}

Canvas* RectTransform::GetRootCanvas() const {
    Canvas* root = nullptr;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) root = c;
    }
    return root;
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
    const Vector2 pivotPoint = r.min() + r.size() * pivot;
    return (screen - pivotPoint) / (scale > 0.0f ? scale : 1.0f);
}

}  // namespace engine
