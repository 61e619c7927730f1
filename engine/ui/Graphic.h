#pragma once

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class RectTransform;
class UiPainter;
struct CanvasItem;

// Something a canvas draws: a colour, whether it catches touches, and a tint that controls fade
// on unscaled time (so menus keep animating while the game is paused). Whatever changes how it
// looks marks its canvas for a redraw (SetVisualsDirty); subclasses do the same for their own
// settings.
class Graphic : public Component {
public:
    const Vector4& color() const { return baseColor; }
    void SetColor(const Vector4& value) { Assign(baseColor, value); }
    bool raycastTarget() const { return catchesTouches; }
    void SetRaycastTarget(bool value);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Its rectangle, added when the object has none yet.
    RectTransform* rectTransform() const;
    Canvas* canvas() const;

    // Fades the tint (a multiplier over color) to target over duration real seconds.
    void CrossFadeColor(Vector4 target, float duration);
    Vector4 CurrentTint() const;
    // The real time the running fade ends at; the canvas redraws every frame until then.
    double FadeEnd() const { return fadeStart + fadeDuration; }
    // color x tint x group alpha, as drawn.
    Vector4 DrawColor(float groupAlpha) const;

    // Records this graphic into the painter's draw list.
    virtual void Paint(UiPainter& painter, const CanvasItem& item) const = 0;
    // Narrows hit-testing inside the rectangle; the whole rectangle by default.
    virtual bool IsRaycastLocationValid(Vector2, const Rect&) const { return true; }

protected:
    Graphic() = default;
    explicit Graphic(bool catchesTouchesByDefault) : catchesTouches(catchesTouchesByDefault) {}

    // The canvas draws this graphic again (nothing is laid out).
    void SetVisualsDirty() const;
    template <class T>
    void Assign(T& field, const T& value) {
        if (field == value) return;
        field = value;
        SetVisualsDirty();
    }

private:
    Vector4 baseColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool catchesTouches = true;
    Vector4 tintFrom{1.0f};
    Vector4 tintTo{1.0f};
    double fadeStart = 0.0;
    float fadeDuration = 0.0f;
};

}  // namespace engine
