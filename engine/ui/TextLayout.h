#pragma once

#include <vector>

#include "engine/ui/RichText.h"

namespace engine {

// Where text sits in its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextGlyph {
    char32_t codepoint = 0;
    float x = 0.0f;  // pen position from the line's start
    bool bold = false;
};

struct TextLine {
    std::vector<TextGlyph> glyphs;
    float width = 0.0f;  // without trailing spaces
};

struct TextLayoutSettings {
    float fontSize = 14.0f;
    float width = 0.0f;   // of the rectangle
    float height = 0.0f;  // of the rectangle
    bool wrap = true;
    bool truncate = true;  // drop lines that do not fit the height
    float lineSpacing = 1.0f;
};

// Text broken into lines, in the units of the font size (canvas units for a Text). Lines break at
// spaces; a word longer than the whole width breaks between letters; "\n" always breaks.
class TextLayout {
public:
    static TextLayout Build(const std::vector<TextSpan>& spans, const TextLayoutSettings& settings);

    std::vector<TextLine> lines;
    float fontSize = 0.0f;
    float lineHeight = 0.0f;  // baseline to baseline
    float ascent = 0.0f;      // line top to baseline
    float width = 0.0f;       // widest line
    float height = 0.0f;      // all kept lines
    bool brokeWords = false;  // a word had to be split to fit the width
    bool truncated = false;   // lines were dropped to fit the height

    // Offset of a line's start from the rectangle's left edge and of the first line's top from the
    // rectangle's top edge (positive downwards), for an alignment.
    float LineOffsetX(const TextLine& line, TextAnchor alignment, float rectWidth) const;
    float TopOffset(TextAnchor alignment, float rectHeight) const;
};

// Decodes UTF-8; invalid bytes read as U+FFFD.
std::vector<char32_t> DecodeUtf8(const std::string& text);

}  // namespace engine
