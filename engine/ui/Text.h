#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

// A label. fontSize and the layout are in canvas units, so text keeps its place on every screen;
// it is drawn from glyphs baked at the on-screen pixel size, so it stays sharp.
class Text : public Graphic {
public:
    enum class HorizontalOverflow { Wrap, Overflow };
    enum class VerticalOverflow { Truncate, Overflow };

    const std::string& text() const { return content; }
    float fontSize() const { return style.fontSize; }
    bool bold() const { return style.bold; }  // the whole label; <b> tags bold parts of it
    TextAnchor alignment() const { return style.alignment; }
    HorizontalOverflow horizontalOverflow() const { return style.horizontalOverflow; }
    VerticalOverflow verticalOverflow() const { return style.verticalOverflow; }
    float lineSpacing() const { return style.lineSpacing; }
    bool supportRichText() const { return style.supportRichText; }
    // Shrinks (or grows) the font to the largest whole size in [min, max] that fits the rectangle.
    bool resizeTextForBestFit() const { return style.resizeTextForBestFit; }
    int resizeTextMinSize() const { return style.resizeTextMinSize; }
    int resizeTextMaxSize() const { return style.resizeTextMaxSize; }
    void SetText(const std::string& value);
    void SetFontSize(float value) { Restyle(style.fontSize, value); }
    void SetBold(bool value) { Restyle(style.bold, value); }
    void SetAlignment(TextAnchor value) { Restyle(style.alignment, value); }
    void SetHorizontalOverflow(HorizontalOverflow value) { Restyle(style.horizontalOverflow, value); }
    void SetVerticalOverflow(VerticalOverflow value) { Restyle(style.verticalOverflow, value); }
    void SetLineSpacing(float value) { Restyle(style.lineSpacing, value); }
    void SetSupportRichText(bool value) { Restyle(style.supportRichText, value); }
    void SetResizeTextForBestFit(bool value) { Restyle(style.resizeTextForBestFit, value); }
    void SetResizeTextMinSize(int value) { Restyle(style.resizeTextMinSize, value); }
    void SetResizeTextMaxSize(int value) { Restyle(style.resizeTextMaxSize, value); }

    // Labels let touches through to what they sit on.
    Text() : Graphic(false) {}

    // The layout for the current rectangle (cached until the text or the rectangle changes).
    const TextLayout& Layout() const;
    // The layout for a rectangle of this size in canvas units.
    const TextLayout& LayoutFor(float width, float height) const;
    // Size the text wants without wrapping, in canvas units.
    float preferredWidth() const;
    float preferredHeight() const;

    void Paint(UiPainter& painter, const CanvasItem& item) const override;

private:
    template <class T>
    void Restyle(T& field, const T& value) {
        if (field == value) return;
        field = value;
        ++version;
        SetVisualsDirty();
    }
    std::vector<TextSpan> Spans() const;
    TextLayout BuildLayout(float size, float width, float height, bool wrap, bool truncate) const;

    struct Style {
        float fontSize = 14.0f;
        bool bold = false;
        TextAnchor alignment = TextAnchor::UpperLeft;
        HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
        VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
        float lineSpacing = 1.0f;
        bool supportRichText = true;
        bool resizeTextForBestFit = false;
        int resizeTextMinSize = 10;
        int resizeTextMaxSize = 40;
    };
    std::string content;
    Style style;
    // Bumped by every change of the text or its style, so the cache compares numbers, not strings.
    std::uint64_t version = 1;

    struct CacheKey {
        std::uint64_t version;
        float width, height;
        bool operator==(const CacheKey&) const = default;
    };
    mutable CacheKey cachedKey{0, 0.0f, 0.0f};
    mutable TextLayout cached;
};

}  // namespace engine
