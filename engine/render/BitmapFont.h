#pragma once

#include <string_view>

#include "engine/render/Bitmap.h"

namespace engine {

// A 5x7 pixel font for text painted into textures: advertising boards, printed numbers.
// Upper-case letters, digits and a little punctuation; anything else draws as a space.
class BitmapFont {
public:
    static constexpr int kGlyphWidth = 5;
    static constexpr int kGlyphHeight = 7;
    static constexpr int kAdvance = 6;  // glyph plus one column of spacing

    // Width in pixels of text drawn at this scale.
    static int Measure(std::string_view text, int scale);
    // Draws with the top-left corner at x, y (image rows run from the top).
    static void Draw(Bitmap& image, std::string_view text, int x, int y, int scale, const Vector4& color);
};

}  // namespace engine
