#pragma once

#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A rectangle of colour or of a sprite, optionally with rounded corners, optionally only partly
// filled (bars, timers): horizontally, vertically or radially around the centre.
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // fillOrigin values: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
    // Radial360 0 bottom, 1 right, 2 top, 3 left.
    static constexpr int kOriginLeft = 0, kOriginRight = 1;
    static constexpr int kOriginBottom = 0, kOriginTop = 1;
    static constexpr int kRadialBottom = 0, kRadialRight = 1, kRadialTop = 2, kRadialLeft = 3;

    const Sprite& sprite() const { return look.sprite; }
    Type type() const { return look.type; }
    FillMethod fillMethod() const { return look.fillMethod; }
    int fillOrigin() const { return look.fillOrigin; }
    float fillAmount() const { return look.fillAmount; }
    bool fillClockwise() const { return look.fillClockwise; }
    // Canvas units; half the short side gives a circle or a pill.
    float cornerRadius() const { return look.cornerRadius; }
    void SetSprite(const Sprite& value) { Assign(look.sprite, value); }
    void SetType(Type value) { Assign(look.type, value); }
    void SetFillMethod(FillMethod value) { Assign(look.fillMethod, value); }
    void SetFillOrigin(int value) { Assign(look.fillOrigin, value); }
    void SetFillAmount(float value) { Assign(look.fillAmount, value); }
    void SetFillClockwise(bool value) { Assign(look.fillClockwise, value); }
    void SetCornerRadius(float value) { Assign(look.cornerRadius, value); }

    void Paint(UiPainter& painter, const CanvasItem& item) const override;

    // The filled part of a horizontal or vertical fill, as a fraction of the rectangle.
    Rect FilledFraction() const;
    // Outline of the radially filled part as a fan: the centre first, then the boundary points in
    // sweep order. Empty when nothing is filled. radius rounds the corners, in pixels.
    static std::vector<Vector2> RadialFan(const Rect& rect, float amount, int origin, bool clockwise,
                                          float radius);

private:
    struct Look {
        Sprite sprite;
        Type type = Type::Simple;
        FillMethod fillMethod = FillMethod::Horizontal;
        int fillOrigin = 0;
        float fillAmount = 1.0f;
        bool fillClockwise = true;
        float cornerRadius = 0.0f;
    };
    Look look;
};

}  // namespace engine
