#include "engine/render/ProceduralTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/render/BitmapFont.h"
#include "engine/render/GeneratedTextures.h"

namespace engine {

namespace {

float SegmentDistance(const Vector2& p, const Vector2& a, const Vector2& b) {
    const Vector2 ab = b - a;
    const float t = Clamp01(glm::dot(p - a, ab) / std::max(1e-6f, glm::dot(ab, ab)));
    return glm::length(p - (a + ab * t));
}

// Cheap repeatable noise so the grass is not a flat colour.
float Hash(int x, int y) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13u)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16u)) & 0xFFFFu) / 65535.0f;
}

Vector4 Pick(const std::vector<Vector4>& colors, size_t index) {
    if (colors.empty()) return Vector4(1.0f);
    return colors[std::min(index, colors.size() - 1)];
}

// Distance in metres from a point of the lawn to the nearest marking (centre lines of the paint).
float MarkingDistance(const Vector2& p, const std::vector<LawnMarking>& markings) {
    float d = 1e9f;
    for (const LawnMarking& m : markings) {
        switch (m.shape) {
            case LawnMarking::Shape::Line:
                d = std::min(d, SegmentDistance(p, m.a, m.b));
                break;
            case LawnMarking::Shape::Circle:
                if (p.x >= m.clipMin.x && p.x <= m.clipMax.x && p.y >= m.clipMin.y && p.y <= m.clipMax.y)
                    d = std::min(d, std::abs(glm::length(p - m.a) - m.radius));
                break;
            case LawnMarking::Shape::Spot:
                d = std::min(d, std::max(0.0f, glm::length(p - m.a) - m.radius));
                break;
        }
    }
    return d;
}

// Everything a lawn is painted from, and the painter's version: bump it when the picture changes.
std::string LawnKey(const LawnLayout& l) {
    std::string key = "lawn 1";
    const auto add = [&key](float v) {
        char text[32];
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
    const LawnMarking* marking;
    Vector2 min, max;
};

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
        hi = glm::min(hi, m.clipMax);
    }
    return {&m, lo, hi};
}

Bitmap PaintLawn(const LawnLayout& l) {
    const float totalW = l.width + 2.0f * l.margin, totalL = l.length + 2.0f * l.margin;
    // Power-of-two sides: software rasterisers sample those much faster, and mipmaps stay exact.
    const auto powerOfTwo = [](float pixels) {
        int n = 2;
        while (static_cast<float>(n) * 1.5f < pixels && n < 4096) n *= 2;
        return n;
    };
    const int w = powerOfTwo(totalW * l.pixelsPerMeter);
    const int h = powerOfTwo(totalL * l.pixelsPerMeter);
    Bitmap image(w, h);
    const float metersPerPixel = std::max(totalW / static_cast<float>(w), totalL / static_cast<float>(h));
    // Lines thinner than a pixel shimmer; keep them at least about two pixels wide.
    const float halfLine = std::max(l.lineWidth, 2.0f * metersPerPixel) * 0.5f;
    const float band = l.length / static_cast<float>(std::max(1, l.stripes));
    // Paint covers a pixel only within half a line and half a pixel of a marking; a whole pixel
    // of margin keeps the skipped ones well clear, so the picture is the one painted with all.
    std::vector<MarkingBox> boxes;
    for (const LawnMarking& m : l.markings) boxes.push_back(BoxOf(m, halfLine + metersPerPixel));
    std::vector<MarkingBox> row;
    std::vector<LawnMarking> near;
    for (int y = 0; y < h; ++y) {
        // Rows run from the top, which is the far (+Z) end of the lawn.
        const float z = totalL * 0.5f - (static_cast<float>(y) + 0.5f) * totalL / static_cast<float>(h);
        const int stripe = static_cast<int>(std::floor((z + l.length * 0.5f) / band));
        const Vector4 grass = (stripe & 1) ? l.darkGrass : l.lightGrass;
        row.clear();
        for (const MarkingBox& b : boxes) {
            if (z >= b.min.y && z <= b.max.y) row.push_back(b);
        }
        for (int x = 0; x < w; ++x) {
            const float px = (static_cast<float>(x) + 0.5f) * totalW / static_cast<float>(w) - totalW * 0.5f;
            Vector4 c = grass * (0.94f + 0.12f * Hash(x, y));
            near.clear();
            for (const MarkingBox& b : row) {
                if (px >= b.min.x && px <= b.max.x) near.push_back(*b.marking);
            }
            if (!near.empty()) {
                const float coverage =
                    Clamp01((halfLine - MarkingDistance({px, z}, near)) / metersPerPixel + 0.5f);
                c = glm::mix(c, l.lineColor, coverage);
            }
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
    auto texture = GeneratedTextures::Get(LawnKey(l), [l] { return PaintLawn(l); }, "lawn");
    texture->wrap = TextureWrap::Clamp;
    return texture;
}

void ProceduralTextures::PrepareLawn(const LawnLayout& l) {
    if (Texture::PaintingEnabled()) GeneratedTextures::Prepare(LawnKey(l), [l] { return PaintLawn(l); }, "lawn");
}

std::shared_ptr<Texture> ProceduralTextures::CrowdAtlas(int columns, int cw, int ch) {
    columns = std::max(1, columns);
    Bitmap image(columns * cw, ch, Vector4(0.0f));
    const Vector4 skins[] = {{0.96f, 0.80f, 0.66f, 1},
                             {0.80f, 0.60f, 0.45f, 1},
                             {0.55f, 0.38f, 0.26f, 1},
                             {0.36f, 0.24f, 0.16f, 1}};
    const Vector4 hairs[] = {{0.12f, 0.08f, 0.05f, 1},
                             {0.45f, 0.30f, 0.15f, 1},
                             {0.05f, 0.04f, 0.04f, 1},
                             {0.60f, 0.55f, 0.45f, 1}};
    const float fw = static_cast<float>(cw), fh = static_cast<float>(ch);
    for (int i = 0; i < columns; ++i) {
        const float x0 = static_cast<float>(i * cw);
        const Vector4 skin = skins[i % 4];
        const Vector4 hair = hairs[(i * 3 + 1) % 4];
        const bool armsUp = (i % 3) == 1;
        // Torso: a rounded block of grey, lighter at the shoulders (rows run from the top).
        const int top = static_cast<int>(fh * 0.42f), bottom = ch;
        for (int y = top; y < bottom; ++y) {
            const float t = static_cast<float>(y - top) / static_cast<float>(bottom - top);
            const float halfWidth = fw * (0.30f + 0.08f * std::min(1.0f, t * 4.0f));
            const float grey = 0.95f - 0.3f * t;
            image.FillRect(static_cast<int>(x0 + fw * 0.5f - halfWidth), y,
                           static_cast<int>(halfWidth * 2.0f), 1, Vector4(grey, grey, grey, 1.0f));
        }
        if (armsUp) {
            for (float side : {-1.0f, 1.0f}) {
                const int ax = static_cast<int>(x0 + fw * 0.5f + side * fw * 0.34f - fw * 0.07f);
                image.FillRect(ax, static_cast<int>(fh * 0.12f), static_cast<int>(fw * 0.14f),
                               static_cast<int>(fh * 0.34f), Vector4(0.85f, 0.85f, 0.85f, 1.0f));
                image.FillCircle(static_cast<float>(ax) + fw * 0.07f, fh * 0.11f, fw * 0.08f, skin);
            }
        }
        // Neck, head and hair.
        image.FillRect(static_cast<int>(x0 + fw * 0.44f), static_cast<int>(fh * 0.36f),
                       static_cast<int>(fw * 0.12f), static_cast<int>(fh * 0.08f),
                       skin * Vector4(0.85f, 0.85f, 0.85f, 1.0f));
        image.FillEllipse(x0 + fw * 0.5f, fh * 0.28f, fw * 0.17f, fh * 0.10f, skin);
        image.FillEllipse(x0 + fw * 0.5f, fh * 0.21f, fw * 0.17f, fh * 0.05f, hair);
    }
    auto texture = Texture::Create(std::move(image), "crowd");
    texture->wrap = TextureWrap::Clamp;
    return texture;
}

std::shared_ptr<Texture> ProceduralTextures::AdBoard(std::string_view text, const Vector4& background,
                                                     const Vector4& textColor, int width, int height) {
    Bitmap image(width, height, background);
    // A lighter band along the top edge, as printed boards have.
    image.BlendRect(0, 0, width, std::max(1, height / 10), Vector4(1.0f, 1.0f, 1.0f, 0.25f));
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
    const size_t count = std::max<size_t>(1, colors.size());
    switch (pattern) {
        case FlagPattern::HorizontalStripes:
            for (size_t i = 0; i < count; ++i) {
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
            const int border = colors.size() > 2 ? std::max(1, bar / 3) : 0;
            const int cx = width * 3 / 8;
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
    Bitmap image(size, size, Vector4(1.0f, 1.0f, 1.0f, 0.0f));
    const float r = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float d =
                std::hypot(static_cast<float>(x) + 0.5f - r, static_cast<float>(y) + 0.5f - r) / r;
            const float a = Clamp01(1.0f - d);
            image.SetPixel(x, y, Vector4(1.0f, 1.0f, 1.0f, a * a * (3.0f - 2.0f * a)));
        }
    }
    auto texture = Texture::Create(std::move(image), "dot");
    texture->wrap = TextureWrap::Clamp;
    return texture;
}

}  // namespace engine
