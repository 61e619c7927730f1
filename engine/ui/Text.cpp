/*
 * Lays out a label's string and style and hands the result to the painter. Layout and Paint both
 * go through LayoutFor, which keeps one layout keyed by the version counter and the rounded size;
 * a change of text or style bumps the counter, so the next request rebuilds. The preferred sizes
 * skip that cache and build a new layout per call.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace engine {

namespace {
// Rectangles come back from pixels; round so the cache does not miss on float noise.
float Quantize(float v) {
    // Steps of 1/64 unit: 100.003 times 64 is 6400.19, which rounds to 6400 and comes back as 100.
    return std::round(v * 64.0f) / 64.0f;
}
}  // namespace

void Text::SetText(const std::string& value) {
    if (content == value) return;
    content = value;
    ++version;
    SetVisualsDirty();
}

std::vector<TextSpan> Text::Spans() const {
    std::vector<TextSpan> spans =
        style.supportRichText ? RichText::Parse(content) : std::vector<TextSpan>{{content, false}};
    if (style.bold) {
        for (TextSpan& s : spans) s.bold = true;
    }
    return spans;
}

TextLayout Text::BuildLayout(float size, float width, float height, bool wrap, bool truncate) const {
    TextLayoutSettings settings;
    settings.fontSize = size;
    settings.width = width;
    settings.height = height;
    settings.wrap = wrap;
    settings.truncate = truncate;
    settings.lineSpacing = style.lineSpacing;
    return TextLayout::Build(Spans(), settings);
}

const TextLayout& Text::LayoutFor(float width, float height) const {
    const CacheKey key{version, Quantize(width), Quantize(height)};
    // The stored key starts at version 0 and the counter at 1, so the first call builds. The
    // returned reference points at the one stored layout, which a later call with another size
    // overwrites.
    if (key == cachedKey) return cached;
    // Use the rounded size, so the result depends on the key alone and not on which caller came
    // first.
    width = key.width;
    height = key.height;
    const bool wrap = style.horizontalOverflow == HorizontalOverflow::Wrap;
    const bool truncate = style.verticalOverflow == VerticalOverflow::Truncate;
    float size = style.fontSize;
    if (style.resizeTextForBestFit) {
        // The largest whole size whose untruncated layout fits; the smallest when none does.
        auto fits = [&](int trial) {
            const TextLayout l = BuildLayout(static_cast<float>(trial), width, height, wrap, false);
            return !l.brokeWords && l.height <= height + 1e-3f && (wrap || l.width <= width + 1e-3f);
        };
        // Binary search, relying on smaller sizes fitting whenever a larger one does. With limits
        // 10 and 40 it tries 25, then 33 if that fits or 17 if not. A minimum above the maximum is
        // lowered to it.
        int lo = std::max(1, std::min(style.resizeTextMinSize, style.resizeTextMaxSize));
        int hi = std::max(lo, style.resizeTextMaxSize);
        int best = lo;
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            if (fits(mid)) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        size = static_cast<float>(best);
    }
    cached = BuildLayout(size, width, height, wrap, truncate);
    cachedKey = key;
    return cached;
}

const TextLayout& Text::Layout() const {
    const RectTransform* rt = rectTransform();
    const Vector2 size = rt ? rt->size() : Vector2(0.0f);
    return LayoutFor(size.x, size.y);
}

float Text::preferredWidth() const {
    return BuildLayout(style.fontSize, 0.0f, 0.0f, false, false).width;
}

float Text::preferredHeight() const {
    const RectTransform* rt = rectTransform();
    const float width = rt ? rt->size().x : 0.0f;
    return BuildLayout(style.fontSize, width, 0.0f, style.horizontalOverflow == HorizontalOverflow::Wrap,
                       false)
        .height;
}

void Text::Paint(UiPainter& painter, const CanvasItem& item) const {
    const Vector4 col = DrawColor(item.alpha);
    if (col.w <= 0.0f || content.empty()) return;
    const float scale = painter.scale();
    if (scale <= 0.0f) return;
    // The item's rectangle is in pixels: 300 pixels at scale 1.5 lay out as 200 canvas units.
    const TextLayout& layout = LayoutFor(item.rect.width / scale, item.rect.height / scale);
    painter.DrawText(layout, item.rect, style.alignment, col);
}

}  // namespace engine
