#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Metrics of one typeface, read with stb_truetype so that text is measured the same way with or
// without a window: advances and line metrics in em (multiply by the font size). When the file is
// missing the font falls back to the metrics of the renderer's built-in font, with a log line.
class UiFont {
public:
    // The UI's regular and bold faces (DejaVu Sans), loaded on first use.
    static const UiFont& Get(bool bold);
    // Points the UI at other font files (tests, other platforms); the faces reload on next use.
    static void SetFontFiles(std::string regularPath, std::string boldPath);
    static std::string DefaultPath(bool bold);

    explicit UiFont(std::string path);
    ~UiFont();
    UiFont(const UiFont&) = delete;
    UiFont& operator=(const UiFont&) = delete;

    bool IsLoaded() const { return loaded; }
    const std::string& Path() const { return path; }
    // The file's bytes, for the glyph atlas (empty when not loaded).
    const std::vector<unsigned char>& Data() const { return data; }

    // Horizontal advance of a code point, in em.
    float Advance(char32_t codepoint) const;
    float ascent() const { return ascentEm; }
    float descent() const { return descentEm; }  // negative: below the baseline
    // Baseline-to-baseline distance at line spacing 1, in em.
    float lineHeight() const { return lineHeightEm; }
    // The pixel height the glyph baker is given for a 1 px em (it scales ascent-to-descent).
    float bakeHeightPerEm() const { return ascentEm - descentEm; }

    // Built-in font stand-in: every glyph is this wide, in em.
    static constexpr float kFallbackAdvance = 7.0f / 13.0f;

private:
    struct Face;
    std::string path;
    std::vector<unsigned char> data;
    std::unique_ptr<Face> face;
    bool loaded = false;
    float ascentEm = 10.0f / 13.0f;
    float descentEm = -3.0f / 13.0f;
    float lineHeightEm = 1.0f;
    std::vector<float> asciiAdvance;  // cache for the first code points
};

}  // namespace engine
