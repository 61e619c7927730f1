#pragma once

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

    std::string text;
    float fontSize = 14.0f;
    bool bold = false;  // the whole label; <b> tags bold parts of it
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
    float lineSpacing = 1.0f;
    bool supportRichText = true;
    // Shrinks (or grows) the font to the largest whole size in [min, max] that fits the rectangle.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    // Labels let touches through to what they sit on.
    Text() { raycastTarget = false; }

    // The layout for the current rectangle (cached until the text or the rectangle changes).
    const TextLayout& Layout() const;
    // The layout for a rectangle of this size in canvas units.
    const TextLayout& LayoutFor(float width, float height) const;
    // Size the text wants without wrapping, in canvas units.
    float preferredWidth() const;
    float preferredHeight() const;

    void Paint(UiPainter& painter, const CanvasItem& item) const override;

private:
    std::vector<TextSpan> Spans() const;
    TextLayout BuildLayout(float size, float width, float height, bool wrap, bool truncate) const;

    struct CacheKey {
        std::string text;
        float fontSize, width, height, lineSpacing;
        bool bold, wrap, truncate, rich, bestFit;
        int minSize, maxSize;
        bool operator==(const CacheKey&) const = default;
    };
    CacheKey MakeKey(float width, float height) const;
    mutable CacheKey cachedKey{};
    mutable TextLayout cached;
    mutable bool hasCache = false;
};

}  // namespace engine
