/*
 * Turns styled UTF-8 text into positioned lines. Build flattens the spans into one run of measured
 * characters, so a change to bold inside a word is no place to break, then splits the run into raw
 * lines, gives the glyphs their pen positions and drops lines that overflow the height. The two
 * offset methods work on the widths and height Build leaves behind.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/UiFont.h"

namespace engine {

std::vector<char32_t> DecodeUtf8(const std::string& s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t cp = 0;
        if (b < 0x80) {
            cp = b;
        } else if ((b & 0xE0) == 0xC0) {
            cp = b & 0x1F;
            extra = 1;
        } else if ((b & 0xF0) == 0xE0) {
            cp = b & 0x0F;
            extra = 2;
        } else if ((b & 0xF8) == 0xF0) {
            cp = b & 0x07;
            extra = 3;
        } else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // For a one-byte character extra is 0 and this cannot hold. A two-byte lead as the last
        // byte needs one more than there is, so it becomes one U+FFFD and decoding ends.
        if (i + static_cast<size_t>(extra) >= s.size()) {
            out.push_back(0xFFFD);  // cut short at the end
            break;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((c & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Skip the lead byte alone, so the byte that broke the sequence is read afresh: C3 41
            // gives U+FFFD and then the letter A.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

namespace {
struct Char {
    char32_t cp;
    bool bold;
    float advance;
};

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}
}  // namespace

TextLayout TextLayout::Build(const std::vector<TextSpan>& spans, const TextLayoutSettings& s) {
    TextLayout out;
    out.fontSize = s.fontSize;
    // Line metrics come from the regular font even for bold spans, which keeps the baselines
    // evenly spaced.
    const UiFont& regular = UiFont::Get(false);
    out.lineHeight = regular.lineHeight() * s.fontSize * s.lineSpacing;
    out.ascent = regular.ascent() * s.fontSize;

    std::vector<Char> chars;
    for (const TextSpan& span : spans) {
        const UiFont& font = UiFont::Get(span.bold);
        for (char32_t cp : DecodeUtf8(span.text)) {
            // Dropped so that a CR LF pair makes one line break.
            if (cp == U'\r') continue;
            chars.push_back(Char{cp, span.bold, cp == U'\n' ? 0.0f : font.Advance(cp) * s.fontSize});
        }
    }

    const float maxWidth = s.wrap ? std::max(0.0f, s.width) : 0.0f;
    // Starts with one empty line, so empty text still has the height of a line.
    std::vector<std::vector<Char>> rawLines(1);
    // Greedy breaking: remember the last space on the line and break there when a letter overflows.
    float lineWidth = 0.0f;
    for (size_t i = 0; i < chars.size(); ++i) {
        const Char& c = chars[i];
        auto& line = rawLines.back();
        if (c.cp == U'\n') {
            rawLines.emplace_back();
            lineWidth = 0.0f;
            continue;
        }
        // With width 50 and advances of 10, "abc def" overflows at "e"; the "d" after the space is
        // carried down and "e" joins it. A space never starts a break, and a letter wider than the
        // box still gets placed because an empty line is not broken.
        if (s.wrap && !IsSpace(c.cp) && lineWidth + c.advance > maxWidth + 1e-3f && !line.empty()) {
            auto lastSpace =
                std::find_if(line.rbegin(), line.rend(), [](const Char& x) { return IsSpace(x.cp); });
            std::vector<Char> carry;
            if (lastSpace != line.rend()) {
                const auto cut = lastSpace.base();  // first char after the space
                carry.assign(cut, line.end());
                line.erase(cut, line.end());
            } else {
                out.brokeWords = true;
            }
            rawLines.emplace_back(std::move(carry));
            lineWidth = 0.0f;
            for (const Char& k : rawLines.back()) lineWidth += k.advance;
        }
        // Adding a line may have moved the vector's storage, leaving the reference taken above
        // dangling, so the line is fetched again.
        rawLines.back().push_back(c);
        lineWidth += c.advance;
    }

    for (auto& raw : rawLines) {
        TextLine line;
        float x = 0.0f;
        // Spaces that start a wrapped line are dropped; trailing spaces take no width.
        float visible = 0.0f;
        for (const Char& c : raw) {
            line.glyphs.push_back(TextGlyph{c.cp, x, c.bold});
            x += c.advance;
            // Two letters and two spaces of 10 each move the pen to 40 but leave a width of 20, so
            // trailing spaces do not shift centred or right-aligned text.
            if (!IsSpace(c.cp)) visible = x;
        }
        line.width = visible;
        out.lines.push_back(std::move(line));
    }

    if (s.truncate && out.lineHeight > 0.0f) {
        // The first line always stays, so a too-small box still shows something.
        const float contentHeight = (regular.ascent() - regular.descent()) * s.fontSize;
        size_t keep = 1;
        // The last line needs its content height, not a full line step. With step 20, content 18
        // and a box of 60, three lines take 58 and stay; a fourth would need 78.
        while (keep < out.lines.size() &&
               static_cast<float>(keep) * out.lineHeight + contentHeight <= s.height + 1e-3f) {
            ++keep;
        }
        if (keep < out.lines.size()) {
            out.lines.resize(keep);
            out.truncated = true;
        }
    }
    // Measured after truncation, so dropped lines do not widen the result.
    for (const TextLine& l : out.lines) out.width = std::max(out.width, l.width);
    const float contentHeight = (regular.ascent() - regular.descent()) * s.fontSize;
    out.height =
        out.lines.empty() ? 0.0f : static_cast<float>(out.lines.size() - 1) * out.lineHeight + contentHeight;
    return out;
}

float TextLayout::LineOffsetX(const TextLine& line, TextAnchor alignment, float rectWidth) const {
    switch (alignment) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            // Negative when the line is wider than the rectangle: 140 in 100 gives -20, an equal
            // overhang on both sides.
            return 0.5f * (rectWidth - line.width);
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return rectWidth - line.width;
        default:
            return 0.0f;
    }
}

float TextLayout::TopOffset(TextAnchor alignment, float rectHeight) const {
    switch (alignment) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            return 0.5f * (rectHeight - height);
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return rectHeight - height;
        default:
            return 0.0f;
    }
}

}  // namespace engine
