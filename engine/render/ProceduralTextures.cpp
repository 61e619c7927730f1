/*
 * Paints textures on the CPU and turns them into clamped textures, so their edges do not blend
 * with the opposite side. The lawn goes through a cache: LawnKey writes the layout out as text,
 * and PaintLawn runs inside a callback handed over with that key. PaintLawn first narrows the
 * markings to those that can reach a row, then a pixel, and measures distance only to these. The
 * other painters work directly on each call, sizing text, stripes and bars as fractions of the
 * bitmap.
 */
#include "engine/render/ProceduralTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/render/BitmapFont.h"
#include "engine/render/CrowdAtlas.h"
#include "engine/render/GeneratedTextures.h"

namespace engine {

namespace {

// Projects p onto the segment and clamps the result, so past an end the distance is to that end.
// From (0,0) to (10,0), the point (13,4) has t = 1.3, clamped to 1, and distance 5. The 1e-6 floor
// keeps a segment of zero length from dividing by zero; it then acts as a point.
float SegmentDistance(const Vector2& p, const Vector2& a, const Vector2& b) {
    const Vector2 ab = b - a;
    const float t = Clamp01(glm::dot(p - a, ab) / std::max(1e-6f, glm::dot(ab, ab)));
    return glm::length(p - (a + ab * t));
}

// Cheap repeatable noise so the grass is not a flat colour.
float Hash(int x, int y) {
    // Unsigned arithmetic wraps on overflow, where the same products in int would be undefined.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13u)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16u)) & 0xFFFFu) / 65535.0f;
}

// An index past the end repeats the last colour, so a flag given too few colours still paints.
Vector4 Pick(const std::vector<Vector4>& colors, size_t index) {
    // Must come first: size() - 1 would wrap round on an empty list.
    if (colors.empty()) return Vector4(1.0f);
    return colors[std::min(index, colors.size() - 1)];
}

// Distance in metres from a point of the lawn to the nearest marking (centre lines of the paint).
float MarkingDistance(const Vector2& p, const std::vector<LawnMarking>& markings) {
    // Stays this large when no marking applies, which PaintLawn's coverage clamps to zero.
    float d = 1e9f;
    for (const LawnMarking& m : markings) {
        switch (m.shape) {
            case LawnMarking::Shape::Line:
                d = std::min(d, SegmentDistance(p, m.a, m.b));
                break;
            case LawnMarking::Shape::Circle:
                // The clip box is tested against the point itself, so an arc ends in a straight
                // cut along the box.
                if (p.x >= m.clipMin.x && p.x <= m.clipMax.x && p.y >= m.clipMin.y && p.y <= m.clipMax.y)
                    d = std::min(d, std::abs(glm::length(p - m.a) - m.radius));
                break;
            case LawnMarking::Shape::Spot:
                // Zero anywhere inside the spot, so it fills; outside, the distance runs from its
                // rim.
                d = std::min(d, std::max(0.0f, glm::length(p - m.a) - m.radius));
                break;
        }
    }
    return d;
}

// Everything a lawn is painted from, and the painter's version: bump it when the picture changes.
std::string LawnKey(const LawnLayout& l) {
    // Every field of the layout goes into the key, since two layouts with equal keys would share
    // one picture. Fields a shape ignores count too, which at worst paints the same picture twice.
    std::string key = "lawn 1";
    const auto add = [&key](float v) {
        char text[32];
        // Hexadecimal output is exact, so floats differing only in their last bit still get
        // different keys.
        std::snprintf(text, sizeof text, " %a", static_cast<double>(v));
        key += text;
    };
    for (float v : {l.width, l.length, l.margin, l.pixelsPerMeter, l.lineWidth}) add(v);
    key += ' ';
    key += std::to_string(l.stripes);
    for (const Vector4& c : {l.lightGrass, l.darkGrass, l.lineColor})
        for (int i = 0; i < 4; ++i) add(c[i]);
    for (const LawnMarking& m : l.markings) {
        key += " m";
        key += std::to_string(static_cast<int>(m.shape));
        for (float v : {m.a.x, m.a.y, m.b.x, m.b.y, m.radius, m.clipMin.x, m.clipMin.y, m.clipMax.x, m.clipMax.y})
            add(v);
    }
    return key;
}

// The box a marking's paint can reach, grown by `reach`: outside it the marking paints nothing.
struct MarkingBox {
    // Points into the layout's own vector, which must stay alive and unresized while the boxes are
    // used.
    const LawnMarking* marking;
    Vector2 min, max;
};

// Taking the minimum and maximum of both ends makes the direction of a line irrelevant. Circles
// and spots ignore b and use a square round a.
MarkingBox BoxOf(const LawnMarking& m, float reach) {
    Vector2 lo = glm::min(m.a, m.b), hi = glm::max(m.a, m.b);
    if (m.shape != LawnMarking::Shape::Line) {
        lo = m.a - Vector2(m.radius);
        hi = m.a + Vector2(m.radius);
    }
    lo -= Vector2(reach);
    hi += Vector2(reach);
    if (m.shape == LawnMarking::Shape::Circle) {
        // Arcs paint only inside their clip box.
        lo = glm::max(lo, m.clipMin);
        // Clipping comes after growing, because MarkingDistance paints nothing past the clip. With
        // centre 0, radius 5, reach 0.2 and clipMin.y 3, the box spans y from 3 to 5.2. A clip
        // that misses the circle leaves lo above hi, which no pixel passes.
        hi = glm::min(hi, m.clipMax);
    }
    return {&m, lo, hi};
}

Bitmap PaintLawn(const LawnLayout& l) {
    const float totalW = l.width + 2.0f * l.margin, totalL = l.length + 2.0f * l.margin;
    // Power-of-two sides: software rasterisers sample those much faster, and mipmaps stay exact.
    const auto powerOfTwo = [](float pixels) {
        // Settles on a nearby power of two from 2 to 4096, stepping up only when the wanted size
        // exceeds 1.5 times the current one. The default lawn wants 440 by 640 pixels and gets 512
        // by 512.
        int n = 2;
        while (static_cast<float>(n) * 1.5f < pixels && n < 4096) n *= 2;
        return n;
    };
    const int w = powerOfTwo(totalW * l.pixelsPerMeter);
    const int h = powerOfTwo(totalL * l.pixelsPerMeter);
    Bitmap image(w, h);
    // The two axes can have different scales, so the coarser one counts. By default that is 64 m /
    // 512 = 0.125 m, which widens the 0.12 m line to 0.25 m.
    const float metersPerPixel = std::max(totalW / static_cast<float>(w), totalL / static_cast<float>(h));
    // Lines thinner than a pixel shimmer; keep them at least about two pixels wide.
    const float halfLine = std::max(l.lineWidth, 2.0f * metersPerPixel) * 0.5f;
    // Bands divide the length without the margin; at least one stripe avoids a division by zero.
    const float band = l.length / static_cast<float>(std::max(1, l.stripes));
    // Paint covers a pixel only within half a line and half a pixel of a marking; a whole pixel
    // of margin keeps the skipped ones well clear, so the picture is the one painted with all.
    std::vector<MarkingBox> boxes;
    for (const LawnMarking& m : l.markings) boxes.push_back(BoxOf(m, halfLine + metersPerPixel));
    // Markings whose box meets the current row, so that each pixel has only x left to test.
    std::vector<MarkingBox> row;
    std::vector<LawnMarking> near;
    for (int y = 0; y < h; ++y) {
        // Rows run from the top, which is the far (+Z) end of the lawn.
        const float z = totalL * 0.5f - (static_cast<float>(y) + 0.5f) * totalL / static_cast<float>(h);
        // Rounding down rather than towards zero keeps the near margin apart from stripe 0. With 6
        // m bands, z = -31 gives stripe -1, which is odd and therefore dark, so the pattern
        // alternates on into the margin.
        const int stripe = static_cast<int>(std::floor((z + l.length * 0.5f) / band));
        const Vector4 grass = (stripe & 1) ? l.darkGrass : l.lightGrass;
        row.clear();
        for (const MarkingBox& b : boxes) {
            if (z >= b.min.y && z <= b.max.y) row.push_back(b);
        }
        for (int x = 0; x < w; ++x) {
            const float px = (static_cast<float>(x) + 0.5f) * totalW / static_cast<float>(w) - totalW * 0.5f;
            // Varies the brightness by up to 6 percent either way.
            Vector4 c = grass * (0.94f + 0.12f * Hash(x, y));
            near.clear();
            for (const MarkingBox& b : row) {
                if (px >= b.min.x && px <= b.max.x) near.push_back(*b.marking);
            }
            if (!near.empty()) {
                // Fades the edge over one pixel, centred on half a line width. With both values at
                // 0.125 m, coverage is 1 up to 0.0625 m, 0.5 at 0.125 m and 0 from 0.1875 m.
                const float coverage =
                    Clamp01((halfLine - MarkingDistance({px, z}, near)) / metersPerPixel + 0.5f);
                c = glm::mix(c, l.lineColor, coverage);
            }
            // The noise scaled alpha along with the colour, so it is set back to opaque.
            c.w = 1.0f;
            image.SetPixel(x, y, c);
        }
    }
    return image;
}

}  // namespace

std::shared_ptr<Texture> ProceduralTextures::Lawn(const LawnLayout& l) {
    // Nothing will show it: the grass, without painting megapixels.
    if (!Texture::PaintingEnabled()) return Texture::Create(Bitmap(1, 1, l.lightGrass), "lawn");
    // The callback captures the layout by value, so it does not depend on the caller's object.
    // Key, painter and name must match those in PrepareLawn for the prepared picture to be found.
    auto texture = GeneratedTextures::Get(LawnKey(l), [l] { return PaintLawn(l); }, "lawn");
    texture->wrap = TextureWrap::Clamp;
    return texture;
}

void ProceduralTextures::PrepareLawn(const LawnLayout& l) {
    if (Texture::PaintingEnabled()) GeneratedTextures::Prepare(LawnKey(l), [l] { return PaintLawn(l); }, "lawn");
}

std::shared_ptr<Texture> ProceduralTextures::CrowdAtlas(int columns, int cw, int ch) {
    // Before a double colon, lookup ignores functions, so this names the painter from CrowdAtlas.h
    // and not this method.
    auto texture = Texture::Create(CrowdAtlas::Paint(columns, cw, ch), "crowd");
    texture->wrap = TextureWrap::Clamp;
    return texture;
}

std::shared_ptr<Texture> ProceduralTextures::AdBoard(std::string_view text, const Vector4& background,
                                                     const Vector4& textColor, int width, int height) {
    Bitmap image(width, height, background);
    // A lighter band along the top edge, as printed boards have.
    image.BlendRect(0, 0, width, std::max(1, height / 10), Vector4(1.0f, 1.0f, 1.0f, 0.25f));
    // Takes the largest whole scale that fits 60 percent of the height and 90 percent of the
    // width. Empty text counts as one pixel wide to avoid dividing by zero. The scale never falls
    // below 1, so very long text can be wider than the board and x turns negative.
    const int scale =
        std::max(1, std::min(height * 6 / 10 / BitmapFont::kGlyphHeight,
                             static_cast<int>((width * 9 / 10) / std::max(1, BitmapFont::Measure(text, 1)))));
    const int x = (width - BitmapFont::Measure(text, scale)) / 2;
    const int y = (height - BitmapFont::kGlyphHeight * scale) / 2;
    BitmapFont::Draw(image, text, x, y, scale, textColor);
    auto texture = Texture::Create(std::move(image), "ad " + std::string(text));
    texture->wrap = TextureWrap::Clamp;
    return texture;
}

std::shared_ptr<Texture> ProceduralTextures::Flag(FlagPattern pattern, const std::vector<Vector4>& colors,
                                                  int width, int height) {
    Bitmap image(width, height, Pick(colors, 0));
    // An empty list counts as one stripe, which Pick paints white.
    const size_t count = std::max<size_t>(1, colors.size());
    switch (pattern) {
        case FlagPattern::HorizontalStripes:
            for (size_t i = 0; i < count; ++i) {
                // Each stripe ends exactly where the next begins, so rounding leaves no gap. Three
                // colours on 128 rows have edges at 0, 42, 85 and 128.
                const int y0 = static_cast<int>(i) * height / static_cast<int>(count);
                const int y1 = static_cast<int>(i + 1) * height / static_cast<int>(count);
                image.FillRect(0, y0, width, y1 - y0, Pick(colors, i));
            }
            break;
        case FlagPattern::VerticalStripes:
            for (size_t i = 0; i < count; ++i) {
                const int x0 = static_cast<int>(i) * width / static_cast<int>(count);
                const int x1 = static_cast<int>(i + 1) * width / static_cast<int>(count);
                image.FillRect(x0, 0, x1 - x0, height, Pick(colors, i));
            }
            break;
        case FlagPattern::Cross: {
            const int bar = std::max(1, height / 5);
            image.FillRect(0, (height - bar) / 2, width, bar, Pick(colors, 1));
            image.FillRect((width - bar) / 2, 0, bar, height, Pick(colors, 1));
            break;
        }
        case FlagPattern::NordicCross: {
            const int bar = std::max(1, height / 6);
            // Only a third colour brings a border. At 192 by 128 the bar is 21 pixels, the border
            // 7 and the upright is centred on x = 72.
            const int border = colors.size() > 2 ? std::max(1, bar / 3) : 0;
            const int cx = width * 3 / 8;
            // Both border arms go down before either inner bar, otherwise a border would cut
            // across the middle of the cross.
            if (border) {
                image.FillRect(0, (height - bar) / 2 - border, width, bar + 2 * border, colors[2]);
                image.FillRect(cx - bar / 2 - border, 0, bar + 2 * border, height, colors[2]);
            }
            image.FillRect(0, (height - bar) / 2, width, bar, Pick(colors, 1));
            image.FillRect(cx - bar / 2, 0, bar, height, Pick(colors, 1));
            break;
        }
        case FlagPattern::Disc:
            image.FillCircle(static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f,
                             static_cast<float>(height) * 0.3f, Pick(colors, 1));
            break;
    }
    auto texture = Texture::Create(std::move(image), "flag");
    texture->wrap = TextureWrap::Clamp;
    return texture;
}

std::shared_ptr<Texture> ProceduralTextures::PrintedNumber(int number, const Vector4& cloth,
                                                           const Vector4& ink, int size) {
    Bitmap image(size, size, cloth);
    // Out-of-range numbers are pulled in, 120 to 99 and -5 to 0, so the text has one or two digits
    // and is never empty.
    const std::string text = std::to_string(std::clamp(number, 0, 99));
    const int scale = std::max(
        1, std::min(size * 7 / 10 / BitmapFont::kGlyphHeight, size * 8 / 10 / BitmapFont::Measure(text, 1)));
    const int x = (size - BitmapFont::Measure(text, scale)) / 2;
    const int y = (size - BitmapFont::kGlyphHeight * scale) / 2;
    BitmapFont::Draw(image, text, x, y, scale, ink);
    auto texture = Texture::Create(std::move(image), "number " + text);
    texture->wrap = TextureWrap::Clamp;
    return texture;
}

std::shared_ptr<Texture> ProceduralTextures::SoftDot(int size) {
    // Colour is white even where alpha is 0, so filtering across the rim brings in no dark fringe.
    Bitmap image(size, size, Vector4(1.0f, 1.0f, 1.0f, 0.0f));
    const float r = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Distance of the pixel's centre in units of the radius: 0 in the middle, 1 at the rim
            // and more in the corners, which the clamp turns fully transparent.
            const float d =
                std::hypot(static_cast<float>(x) + 0.5f - r, static_cast<float>(y) + 0.5f - r) / r;
            const float a = Clamp01(1.0f - d);
            // The smoothstep curve is level at both ends, so neither the middle nor the rim shows
            // a crease; a = 0.25 gives about 0.16.
            image.SetPixel(x, y, Vector4(1.0f, 1.0f, 1.0f, a * a * (3.0f - 2.0f * a)));
        }
    }
    auto texture = Texture::Create(std::move(image), "dot");
    texture->wrap = TextureWrap::Clamp;
    return texture;
}

}  // namespace engine
