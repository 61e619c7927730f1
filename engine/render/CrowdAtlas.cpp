/*
 * Paints a grid of small figures on a transparent background, one column to a fan and one row to a
 * pose. Paint asks FanOf for a column's look, which depends on the column number alone, and hands
 * it to PaintFan once per row. PaintFan overwrites pixels instead of blending, so its order is the
 * layering: torso, arms, neck, head, hair or cap, then the band at the neck.
 */
#include "engine/render/CrowdAtlas.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

// FanOf casts column % 4 to this, so the order decides who wears what, and a new entry needs that
// 4 changed too.
enum class Wear { Shirt, Scarf, Jacket, Cap };

struct Fan {
    Vector4 skin;
    Vector4 hair;
    Vector4 jacket;  // the torso's colour when it is not a tinted shirt
    Wear wear;
    float build;     // shoulders' share of the cell's width
};

// Steps through each list at a different pace so neighbouring columns differ in several ways at
// once. Column 1 gets skin 3, hair 3, jacket 1, a scarf and a build of 0.26 + 0.05 * 2 = 0.36; the
// whole combination repeats after 60 columns. The column must not be negative.
Fan FanOf(int column) {
    static constexpr std::array<Vector4, 5> skins = {{{0.96f, 0.80f, 0.66f, 1},
                                                      {0.86f, 0.66f, 0.50f, 1},
                                                      {0.70f, 0.50f, 0.36f, 1},
                                                      {0.50f, 0.34f, 0.23f, 1},
                                                      {0.33f, 0.22f, 0.15f, 1}}};
    static constexpr std::array<Vector4, 5> hairs = {{{0.12f, 0.08f, 0.05f, 1},
                                                      {0.45f, 0.30f, 0.15f, 1},
                                                      {0.05f, 0.04f, 0.04f, 1},
                                                      {0.62f, 0.56f, 0.46f, 1},
                                                      {0.70f, 0.52f, 0.22f, 1}}};
    static constexpr std::array<Vector4, 3> jackets = {
        {{0.10f, 0.12f, 0.20f, 1}, {0.16f, 0.15f, 0.13f, 1}, {0.20f, 0.24f, 0.16f, 1}}};
    const auto c = static_cast<size_t>(column);
    return {skins[(c * 3) % skins.size()], hairs[(c * 2 + 1) % hairs.size()], jackets[c % jackets.size()],
            static_cast<Wear>(c % 4), 0.26f + 0.05f * static_cast<float>((c * 5) % 3)};
}

// One fan in the cell whose top-left corner is (x0, y0); rows run from the top.
void PaintFan(Bitmap& image, float x0, float y0, float fw, float fh, const Fan& fan, bool armsUp) {
    // Truncates to whole pixels, so thin parts vanish in small cells: a height of 0.05 * 16 = 0.8
    // becomes 0 and paints nothing.
    const auto px = [](float v) { return static_cast<int>(v); };
    const float mid = x0 + fw * 0.5f;
    const bool shirt = fan.wear != Wear::Jacket;
    const float top = y0 + fh * 0.42f, bottom = y0 + fh;
    for (float y = top; y < bottom; y += 1.0f) {
        const float t = (y - top) / (bottom - top);
        // Measured from the middle to one side. The torso widens over its top quarter to slope the
        // shoulders, from 0.26 to 0.34 of the cell for the slimmest build, then runs straight
        // down.
        const float halfWidth = fw * (fan.build + 0.08f * std::min(1.0f, t * 4.0f));
        const float shade = 0.95f - 0.3f * t;
        // Both kinds darken downwards: shirts from 0.95 to about 0.65 grey, jackets from 1.2 to
        // about 0.8 times their colour.
        const Vector4 colour = shirt ? Vector4(shade, shade, shade, 1.0f)
                                     : fan.jacket * Vector4(Vector3(0.8f + 0.4f * (1.0f - t)), 1.0f);
        image.FillRect(px(mid - halfWidth), px(y), px(halfWidth * 2.0f), 1, colour);
    }
    const Vector4 sleeve = shirt ? Vector4(0.85f, 0.85f, 0.85f, 1.0f) : fan.jacket;
    if (armsUp) {
        for (float side : {-1.0f, 1.0f}) {
            // The left edge of a sleeve 0.14 wide, centred just outside the shoulder. For the
            // broadest build, 0.36, the sleeve ends 0.47 of the cell from the middle and the hand
            // 0.48, so neither spills into the next column.
            const float ax = mid + side * fw * (fan.build + 0.04f) - fw * 0.07f;
            image.FillRect(px(ax), px(y0 + fh * 0.12f), px(fw * 0.14f), px(fh * 0.34f), sleeve);
            image.FillCircle(ax + fw * 0.07f, y0 + fh * 0.11f, fw * 0.08f, fan.skin);
        }
        // A scarf held up between the hands.
        if (fan.wear == Wear::Scarf)
            image.FillRect(px(mid - fw * 0.4f), px(y0 + fh * 0.04f), px(fw * 0.8f), px(fh * 0.05f),
                           Vector4(0.9f, 0.9f, 0.9f, 1.0f));
    }
    // Neck, head and hair or a cap.
    image.FillRect(px(mid - fw * 0.06f), px(y0 + fh * 0.36f), px(fw * 0.12f), px(fh * 0.08f),
                   fan.skin * Vector4(0.85f, 0.85f, 0.85f, 1.0f));
    image.FillEllipse(mid, y0 + fh * 0.28f, fw * 0.17f, fh * 0.10f, fan.skin);
    if (fan.wear == Wear::Cap) {
        image.FillEllipse(mid, y0 + fh * 0.205f, fw * 0.18f, fh * 0.055f, Vector4(0.8f, 0.8f, 0.8f, 1.0f));
    } else {
        // Painted after the head, so it covers the top of the face's ellipse and leaves the rest
        // showing.
        image.FillEllipse(mid, y0 + fh * 0.21f, fw * 0.17f, fh * 0.05f, fan.hair);
    }
    // Hides the join between neck and torso. On a jacket wearer it is the only grey part, and so
    // the only one that takes the member's colour.
    if (fan.wear == Wear::Scarf || fan.wear == Wear::Jacket)
        image.FillRect(px(mid - fw * 0.2f), px(y0 + fh * 0.41f), px(fw * 0.4f), px(fh * 0.06f),
                       Vector4(0.9f, 0.9f, 0.9f, 1.0f));
}

}  // namespace

Bitmap CrowdAtlas::Paint(int columns, int cw, int ch) {
    columns = std::max(1, columns);
    Bitmap image(columns * cw, ch * kRows, Vector4(0.0f));
    const float fw = static_cast<float>(cw), fh = static_cast<float>(ch);
    for (int i = 0; i < columns; ++i) {
        // Chosen once per column, so the seated and arms-up cells show the same fan.
        const Fan fan = FanOf(i);
        for (int row = 0; row < kRows; ++row)
            PaintFan(image, static_cast<float>(i * cw), static_cast<float>(row * ch), fw, fh, fan, row == 1);
    }
    return image;
}

}  // namespace engine
