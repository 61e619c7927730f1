/*
 * Draws a rectangle of colour or sprite, whole or partly filled. Paint chooses the route: whole
 * shapes go straight to the painter, radial fills become a fan of points built by RadialFan, and
 * bars are cut to the part given by FilledFraction. RadialFan takes the shape's edge from Outline
 * and uses Exit to find where the sweep's two end rays cross it.
 */
#include "engine/ui/Image.h"

#include <cmath>
#include <numbers>

#include "engine/ui/Canvas.h"
#include "engine/ui/UiPainter.h"

namespace engine {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

// The boundary of a (rounded) rectangle, counter-clockwise from the right edge's middle.
std::vector<Vector2> Outline(const Rect& r, float radius) {
    radius = std::clamp(radius, 0.0f, 0.5f * std::min(r.width, r.height));
    std::vector<Vector2> pts;
    if (radius <= 0.5f) {
        const Vector2 c = r.center();
        pts = {{r.xMax(), c.y}, r.max(), {r.xMin(), r.yMax()}, r.min(), {r.xMax(), r.yMin()}};
        return pts;
    }
    // Larger corners get more segments: a radius of 20 gives 10 steps, so 11 points per corner and
    // 44 in all.
    const int steps = std::clamp(static_cast<int>(radius * 0.5f), 4, 16);
    const Vector2 corners[4] = {{r.xMax() - radius, r.yMax() - radius},
                                {r.xMin() + radius, r.yMax() - radius},
                                {r.xMin() + radius, r.yMin() + radius},
                                {r.xMax() - radius, r.yMin() + radius}};
    // Corner q covers the quarter turn from q x 90 degrees. Both ends are included, so joining one
    // corner's last point to the next one's first makes the straight side.
    for (int q = 0; q < 4; ++q) {
        for (int i = 0; i <= steps; ++i) {
            const float a =
                (static_cast<float>(q) + static_cast<float>(i) / static_cast<float>(steps)) * 0.5f * kPi;
            pts.push_back(corners[q] + radius * Vector2(std::cos(a), std::sin(a)));
        }
    }
    return pts;
}

// Where the ray from c at angle a leaves the convex polygon.
Vector2 Exit(const std::vector<Vector2>& poly, Vector2 c, float a) {
    const Vector2 d(std::cos(a), std::sin(a));
    float best = 0.0f;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vector2 p = poly[i];
        const Vector2 q = poly[(i + 1) % poly.size()];
        const Vector2 e = q - p;
        // Solves c + t*d = p + u*e with cross products; a value near zero means the edge runs
        // parallel to the ray and has no single crossing.
        const float den = d.x * e.y - d.y * e.x;
        if (std::fabs(den) < 1e-9f) continue;
        const Vector2 w = p - c;
        const float t = (w.x * e.y - w.y * e.x) / den;
        const float u = (w.x * d.y - w.y * d.x) / den;
        // u within 0 to 1 means the crossing lies on this edge. The small margin keeps a ray
        // through a vertex from slipping between two edges.
        if (t > best && u >= -1e-4f && u <= 1.0f + 1e-4f) best = t;
    }
    return c + d * best;
}

float AngleOf(Vector2 v) {
    return std::atan2(v.y, v.x);
}
}  // namespace

std::vector<Vector2> Image::RadialFan(const Rect& rect, float amount, int origin, bool clockwise,
                                      float radius) {
    amount = Clamp01(amount);
    if (amount <= 0.0f || rect.Empty()) return {};
    const Vector2 c = rect.center();
    const std::vector<Vector2> outline = Outline(rect, radius);
    // Start direction: bottom, right, top, left.
    static constexpr float kStart[4] = {-0.5f * kPi, 0.0f, 0.5f * kPi, kPi};
    const float start = kStart[std::clamp(origin, 0, 3)];
    const float sweep = amount * 2.0f * kPi;
    const float dir = clockwise ? -1.0f : 1.0f;

    std::vector<Vector2> fan{c, Exit(outline, c, start)};
    // Outline vertices strictly inside the sweep, in sweep order.
    std::vector<std::pair<float, Vector2>> inside;
    for (const Vector2& p : outline) {
        // Turns each vertex into its angle from the start, measured along the sweep and wrapped to
        // 0 up to 2 pi. For a square filled a quarter clockwise from the bottom, the bottom-left
        // corner lies at 45 of 90 degrees, so the fan is centre, bottom middle, that corner, left
        // middle.
        float rel = (AngleOf(p - c) - start) * dir;
        rel = std::fmod(rel, 2.0f * kPi);
        if (rel < 0.0f) rel += 2.0f * kPi;
        if (rel > 1e-5f && rel < sweep - 1e-5f) inside.emplace_back(rel, p);
    }
    // The outline starts at the right and runs counter-clockwise, whatever the fill's origin and
    // direction, so its points need reordering.
    std::sort(inside.begin(), inside.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [rel, p] : inside) fan.push_back(p);
    fan.push_back(Exit(outline, c, start + dir * sweep));
    return fan;
}

Rect Image::FilledFraction() const {
    const float a = Clamp01(look.fillAmount);
    if (look.fillMethod == FillMethod::Horizontal) {
        // An amount of 0.25 from the right starts at 0.75 and is 0.25 wide.
        return look.fillOrigin == kOriginRight ? Rect{1.0f - a, 0.0f, a, 1.0f} : Rect{0.0f, 0.0f, a, 1.0f};
    }
    return look.fillOrigin == kOriginTop ? Rect{0.0f, 1.0f - a, 1.0f, a} : Rect{0.0f, 0.0f, 1.0f, a};
}

void Image::Paint(UiPainter& painter, const CanvasItem& item) const {
    const Vector4 col = DrawColor(item.alpha);
    if (col.w <= 0.0f || item.rect.Empty()) return;
    const Look& l = look;
    const Sprite& sprite = l.sprite;
    const float radius = l.cornerRadius * painter.scale();
    const Rect& r = item.rect;
    if (l.type == Type::Simple || (l.fillMethod != FillMethod::Radial360 && l.fillAmount >= 1.0f)) {
        painter.FillRect(r, col, radius, sprite);
        return;
    }
    if (l.fillMethod == FillMethod::Radial360) {
        painter.FillFan(RadialFan(r, l.fillAmount, l.fillOrigin, l.fillClockwise, radius), r, col, sprite);
        return;
    }
    const Rect f = FilledFraction();
    if (f.Empty()) return;
    const Rect part{r.x + f.x * r.width, r.y + f.y * r.height, f.width * r.width, f.height * r.height};
    if (radius > 0.5f) {
        // Rounded bars keep their full shape and are cut by a clip, so the cut edge stays straight.
        painter.PushClip(part);
        painter.FillRect(r, col, radius, sprite);
        painter.PopClip();
        return;
    }
    // The sprite is cut along with the rectangle, so the picture is revealed rather than squeezed.
    // A vertical fill of 0.25 from the bottom uses v from 0.75 to 1 of the sprite's range.
    Sprite cut = sprite;
    const Vector2 uvSize = sprite.uvMax - sprite.uvMin;
    // Sprite v runs down the image while rectangle y runs up.
    cut.uvMin = sprite.uvMin + uvSize * Vector2(f.x, 1.0f - (f.y + f.height));
    cut.uvMax = sprite.uvMin + uvSize * Vector2(f.x + f.width, 1.0f - f.y);
    painter.FillRect(part, col, 0.0f, cut);
}

}  // namespace engine
