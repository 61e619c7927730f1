/*
 * Maps a value in a range to anchors of the fill and handle, and a finger position back to a
 * value. Value changes go through Set, which clamps, stores, redraws and then notifies. Presses
 * and drags go through UpdateDrag, which relies on the grab offset recorded at the press.
 */
#include "engine/ui/Slider.h"

#include <cmath>

namespace engine {

float Slider::ClampValue(float v) const {
    // The limits are sorted first, so a range whose minValue is above its maxValue still clamps.
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    v = Clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    v = ClampValue(v);
    const bool changed = v != currentValue;
    // Stored before the event is sent, so a listener that reads the slider sees the new value.
    currentValue = v;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(v);
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::normalizedValue() const {
    // An empty range has no position to interpolate.
    if (minValue == maxValue) return 0.0f;
    return InverseLerp(minValue, maxValue, currentValue);
}

void Slider::SetNormalizedValue(float n) {
    SetValue(Lerp(minValue, maxValue, Clamp01(n)));
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Clamped without notifying, unlike the same correction in Update.
    currentValue = ClampValue(currentValue);
    UpdateVisuals();
}

void Slider::Update() {
    Selectable::Update();
    // Designers may change the range at run time; keep the value and the bar in step.
    const float clamped = ClampValue(currentValue);
    if (clamped != currentValue) {
        Set(clamped, true);
    } else {
        // A new range moves the bar even when the value still fits. Unchanged anchors cost no
        // layout, since the RectTransform setters ignore equal values.
        UpdateVisuals();
    }
}

void Slider::UpdateVisuals() {
    // At 30 in a range of 0 to 100 the fill spans 0 to 0.3 and the handle sits at 0.3; reversed,
    // the fill spans 0.7 to 1 and the handle sits at 0.7.
    float n = normalizedValue();
    if (Reversed()) n = 1.0f - n;
    const int axis = Horizontal() ? 0 : 1;
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 lo(0.0f), hi(1.0f);
        if (Reversed()) {
            lo[axis] = n;
        } else {
            hi[axis] = n;
        }
        fill->SetAnchorMin(lo);
        fill->SetAnchorMax(hi);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 lo(0.0f), hi(1.0f);
        lo[axis] = n;
        hi[axis] = n;
        handle->SetAnchorMin(lo);
        handle->SetAnchorMax(hi);
    }
}

// The parent of the handle or fill is the area their anchors are fractions of, so measuring the
// finger there makes the bar land under it.
Rect Slider::ClickRect() const {
    for (const Ref<RectTransform>& part : {handleRect, fillRect}) {
        if (const RectTransform* rt = part.Get()) {
            if (Transform* parent = rt->transform().parent()) {
                if (const auto* area = parent->gameObject().GetComponent<RectTransform>())
                    return area->GetWorldRect();
            }
        }
    }
    const auto* own = GetComponent<RectTransform>();
    return own ? own->GetWorldRect() : Rect{};
}

void Slider::UpdateDrag(Vector2 position) {
    const Rect area = ClickRect();
    const int axis = Horizontal() ? 0 : 1;
    const float length = area.size()[axis];
    if (length <= 0.0f) return;
    // In an area from 100 to 300, a finger at 150 with no grab offset gives 0.25.
    float n = (position[axis] - grabOffset - area.min()[axis]) / length;
    if (Reversed()) n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (!IsInteractable()) return;
    // An offset left from an earlier press would shift this one, so it is reset before the handle
    // is tested.
    grabOffset = 0.0f;
    const int axis = Horizontal() ? 0 : 1;
    if (const RectTransform* handle = handleRect.Get()) {
        const Rect h = handle->GetWorldRect();
        // Grabbing the handle keeps it under the finger instead of jumping to its centre.
        if (h.Contains(eventData.position)) {
            grabOffset = eventData.position[axis] - h.center()[axis];
            return;
        }
    }
    UpdateDrag(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!IsInteractable()) return;
    UpdateDrag(eventData.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

}  // namespace engine
