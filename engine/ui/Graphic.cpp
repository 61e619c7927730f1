/*
 * Gives drawn UI components their shared base: a rectangle, dirty marks for the canvas, and a
 * timed tint. Joining, leaving or changing touch catching marks the layout, while a fade marks
 * only the visuals. The tint is not stepped each frame; CurrentTint works it out from the clock
 * whenever DrawColor asks.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() {
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

// Shown or hidden, the graphic joins or leaves its canvas's list.
void Graphic::OnEnable() {
    Canvas::SetLayoutDirty(gameObject());
}

void Graphic::OnDisable() {
    Canvas::SetLayoutDirty(gameObject());
}

void Graphic::SetRaycastTarget(bool value) {
    if (catchesTouches == value) return;
    catchesTouches = value;
    // The canvas's list says which graphics catch touches.
    Canvas::SetLayoutDirty(gameObject());
}

void Graphic::SetVisualsDirty() const {
    Canvas::SetVisualsDirty(gameObject());
}

RectTransform* Graphic::rectTransform() const {
    // Builders may ask before Awake has run (inside a construction scope).
    if (RectTransform* rt = GetComponent<RectTransform>()) return rt;
    return gameObject().AddComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    const RectTransform* rt = rectTransform();
    return rt ? rt->GetRootCanvas() : nullptr;
}

void Graphic::CrossFadeColor(Vector4 target, float duration) {
    // Read before the fields below change, so a fade started midway through another continues from
    // the tint on show.
    tintFrom = CurrentTint();
    tintTo = target;
    fadeStart = Time::realtimeSinceStartup();
    fadeDuration = std::max(0.0f, duration);
    SetVisualsDirty();
}

Vector4 Graphic::CurrentTint() const {
    // A zero duration gives the target at once and keeps the division below from dividing by zero.
    if (fadeDuration <= 0.0f) return tintTo;
    const auto t = static_cast<float>((Time::realtimeSinceStartup() - fadeStart) / fadeDuration);
    return t >= 1.0f ? tintTo : glm::mix(tintFrom, tintTo, Clamp01(t));
}

Vector4 Graphic::DrawColor(float groupAlpha) const {
    Vector4 c = baseColor * CurrentTint();
    c.w *= groupAlpha;
    // Colour and tint may exceed 1 on their own; only the final product is limited.
    return glm::clamp(c, Vector4(0.0f), Vector4(1.0f));
}

}  // namespace engine
