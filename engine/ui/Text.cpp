#include "engine/ui/Text.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace engine {

namespace {
// Rectangles come back from pixels; round so the cache does not miss on float noise.
float Quantize(float v) {
    return std::round(v * 64.0f) / 64.0f;
}
}  // namespace

Text::CacheKey Text::MakeKey(float width, float height) const {
    return CacheKey{text,
                    fontSize,
                    Quantize(width),
                    Quantize(height),
                    lineSpacing,
                    bold,
                    horizontalOverflow == HorizontalOverflow::Wrap,
                    verticalOverflow == VerticalOverflow::Truncate,
                    supportRichText,
                    resizeTextForBestFit,
                    resizeTextMinSize,
                    resizeTextMaxSize};
}

std::vector<TextSpan> Text::Spans() const {
    std::vector<TextSpan> spans =
        supportRichText ? RichText::Parse(text) : std::vector<TextSpan>{{text, false}};
    if (bold) {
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
    settings.lineSpacing = lineSpacing;
    return TextLayout::Build(Spans(), settings);
}

const TextLayout& Text::LayoutFor(float width, float height) const {
    const CacheKey key = MakeKey(width, height);
    if (hasCache && key == cachedKey) return cached;
    width = key.width;
    height = key.height;
    const bool wrap = horizontalOverflow == HorizontalOverflow::Wrap;
    const bool truncate = verticalOverflow == VerticalOverflow::Truncate;
    float size = fontSize;
    if (resizeTextForBestFit) {
        // The largest whole size whose untruncated layout fits; the smallest when none does.
        auto fits = [&](int trial) {
            const TextLayout l = BuildLayout(static_cast<float>(trial), width, height, wrap, false);
            return !l.brokeWords && l.height <= height + 1e-3f && (wrap || l.width <= width + 1e-3f);
        };
        int lo = std::max(1, std::min(resizeTextMinSize, resizeTextMaxSize));
        int hi = std::max(lo, resizeTextMaxSize);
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
    hasCache = true;
    return cached;
}

const TextLayout& Text::Layout() const {
    const RectTransform* rt = rectTransform();
    const Vector2 size = rt ? rt->size() : Vector2(0.0f);
    return LayoutFor(size.x, size.y);
}

float Text::preferredWidth() const {
    return BuildLayout(fontSize, 0.0f, 0.0f, false, false).width;
}

float Text::preferredHeight() const {
    const RectTransform* rt = rectTransform();
    const float width = rt ? rt->size().x : 0.0f;
    return BuildLayout(fontSize, width, 0.0f, horizontalOverflow == HorizontalOverflow::Wrap, false).height;
}

void Text::Paint(UiPainter& painter, const CanvasItem& item) const {
    const Vector4 col = DrawColor(item.alpha);
    if (col.w <= 0.0f || text.empty()) return;
    const float scale = painter.scale();
    if (scale <= 0.0f) return;
    const TextLayout& layout = LayoutFor(item.rect.width / scale, item.rect.height / scale);
    painter.DrawText(layout, item.rect, alignment, col);
}

}  // namespace engine
