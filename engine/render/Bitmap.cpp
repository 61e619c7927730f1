/*
 * Paints shapes into a tightly packed RGBA8 byte array, row after row from the top, and can encode
 * the result as a PNG. Float colours become bytes through ToByte and come back through GetPixel.
 * Circles, ellipses, rings, blends and blits go pixel by pixel through SetPixel, which does their
 * clipping, while FillRect clips its rectangle first and then writes the bytes directly. The array
 * must stay w * h * 4 bytes long, since the drawing, flipping and saving code all index it on that
 * basis.
 */
#include "engine/render/Bitmap.h"

#include "engine/core/AtomicFile.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <unordered_set>

namespace engine {

namespace {
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f));
}
}  // namespace

// The header declares w and h before pixels, so they are already clamped when the array's size is
// worked out from them. Widening to size_t before multiplying keeps large pictures from
// overflowing int.
Bitmap::Bitmap(int width, int height, const Vector4& fill)
    : w(std::max(0, width)),
      h(std::max(0, height)),
      pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4) {
    Fill(fill);
}

Vector4 Bitmap::GetPixel(int x, int y) const {
    // Reading outside the picture gives transparent black, not the nearest edge pixel.
    if (x < 0 || y < 0 || x >= w || y >= h) return Vector4(0.0f);
    const std::uint8_t* p =
        &pixels[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
    return Vector4(p[0], p[1], p[2], p[3]) / 255.0f;
}

void Bitmap::SetPixel(int x, int y, const Vector4& color) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    std::uint8_t* p = &pixels[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
    p[0] = ToByte(color.x);
    p[1] = ToByte(color.y);
    p[2] = ToByte(color.z);
    p[3] = ToByte(color.w);
}

void Bitmap::Fill(const Vector4& color) {
    FillRect(0, 0, w, h, color);
}

void Bitmap::FillRect(int x, int y, int rectWidth, int rectHeight, const Vector4& color) {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    // Clips to the half-open range x0 to x1: x = -3 with a width of 5 paints columns 0 and 1. A
    // rectangle wholly outside, or with a negative size, leaves the range empty and paints
    // nothing.
    const int x1 = std::min(w, x + rectWidth), y1 = std::min(h, y + rectHeight);
    const std::uint8_t c[4] = {ToByte(color.x), ToByte(color.y), ToByte(color.z), ToByte(color.w)};
    for (int py = y0; py < y1; ++py) {
        std::uint8_t* row = &pixels[(static_cast<size_t>(py) * static_cast<size_t>(w)) * 4];
        for (int px = x0; px < x1; ++px) std::memcpy(row + static_cast<size_t>(px) * 4, c, 4);
    }
}

void Bitmap::BlendRect(int x, int y, int rectWidth, int rectHeight, const Vector4& color) {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(w, x + rectWidth), y1 = std::min(h, y + rectHeight);
    for (int py = y0; py < y1; ++py) {
        for (int px = x0; px < x1; ++px) {
            const Vector4 under = GetPixel(px, py);
            Vector4 mixed = glm::mix(under, color, color.w);
            // The mix has blended alpha as well, which would make an opaque picture see-through:
            // 0.5 over 1 gives 0.75. Keeping the larger of the two leaves it at 1.
            mixed.w = std::max(under.w, color.w);
            SetPixel(px, py, mixed);
        }
    }
}

void Bitmap::FillCircle(float cx, float cy, float radius, const Vector4& color) {
    FillEllipse(cx, cy, radius, radius, color);
}

void Bitmap::FillEllipse(float cx, float cy, float rx, float ry, const Vector4& color) {
    // The radii are divisors below, so zero must not get past here.
    if (rx <= 0.0f || ry <= 0.0f) return;
    const int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
    const int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // Tests the pixel's centre, hence the half. With cx = 2 and rx = 1, columns 1 and 2
            // lie 0.5 either side of the middle and can be painted, while column 3, at 1.5, falls
            // outside.
            const float dx = (static_cast<float>(x) + 0.5f - cx) / rx;
            const float dy = (static_cast<float>(y) + 0.5f - cy) / ry;
            if (dx * dx + dy * dy <= 1.0f) SetPixel(x, y, color);
        }
    }
}

void Bitmap::StrokeCircle(float cx, float cy, float radius, float thickness, const Vector4& color) {
    // The thickness straddles the radius: 10 with a thickness of 4 covers distances 8 to 12. When
    // it is more than twice the radius, inner stops at 0 and the ring becomes a full disc.
    const float outer = radius + thickness * 0.5f, inner = std::max(0.0f, radius - thickness * 0.5f);
    const int y0 = static_cast<int>(std::floor(cy - outer)), y1 = static_cast<int>(std::ceil(cy + outer));
    const int x0 = static_cast<int>(std::floor(cx - outer)), x1 = static_cast<int>(std::ceil(cx + outer));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
            if (d >= inner && d <= outer) SetPixel(x, y, color);
        }
    }
}

// Replaces what was there, alpha included, with no blending. Parts that hang over an edge are
// dropped by SetPixel.
void Bitmap::Blit(const Bitmap& source, int x, int y) {
    for (int sy = 0; sy < source.h; ++sy) {
        for (int sx = 0; sx < source.w; ++sx) SetPixel(x + sx, y + sy, source.GetPixel(sx, sy));
    }
}

void Bitmap::FlipVertically() {
    const size_t stride = static_cast<size_t>(w) * 4;
    std::vector<std::uint8_t> row(stride);
    // Swaps rows in pairs from the outside in, so only half the height is walked; going further
    // would swap them back. With 5 rows, 0 trades with 4, 1 with 3, and row 2 stays put.
    for (int y = 0; y < h / 2; ++y) {
        std::uint8_t* top = &pixels[static_cast<size_t>(y) * stride];
        std::uint8_t* bottom = &pixels[static_cast<size_t>(h - 1 - y) * stride];
        std::memcpy(row.data(), top, stride);
        std::memcpy(top, bottom, stride);
        std::memcpy(bottom, row.data(), stride);
    }
}

// Packs red, green and blue into one integer for the set. Alpha is left out, so pixels that differ
// only in alpha count as one colour.
int Bitmap::CountDistinctColors() const {
    std::unordered_set<std::uint32_t> seen;
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        seen.insert(static_cast<std::uint32_t>(pixels[i]) | static_cast<std::uint32_t>(pixels[i + 1]) << 8u |
                    static_cast<std::uint32_t>(pixels[i + 2]) << 16u);
    }
    return static_cast<int>(seen.size());
}

bool Bitmap::SavePng(const std::string& path, std::string* error) const {
    if (empty()) {
        if (error) *error = "the image is empty";
        return false;
    }
    // stb reports only success or failure, so find the usual causes ourselves for the message.
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    std::error_code ec;
    const std::filesystem::file_status folder = std::filesystem::status(parent, ec);
    // A bare file name has an empty parent and means the current folder, so it skips this check.
    if (!parent.empty() && !std::filesystem::is_directory(folder)) {
        // A missing folder may also set ec, so the file type is looked at too; ec's own message is
        // kept for other errors, such as denied access.
        const bool missing = !ec || folder.type() == std::filesystem::file_type::not_found;
        if (error)
            *error = "folder '" + parent.string() + "' " +
                     (missing ? "does not exist" : "cannot be used: " + ec.message());
        return false;
    }
    // Encoded in memory, then written whole or not at all, so a failed write never destroys an older file.
    std::vector<std::uint8_t> png;
    // stb takes a plain function pointer, so this lambda can capture nothing and gets the output
    // vector through context instead.
    const auto append = [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<std::uint8_t>*>(context);
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        out->insert(out->end(), bytes, bytes + size);
    };
    if (stbi_write_png_to_func(append, &png, w, h, 4, pixels.data(), w * 4) == 0) {
        if (error) *error = "cannot encode '" + path + "' as PNG";
        return false;
    }
    std::string reason;
    if (!AtomicFile::Write(path, png, reason)) {
        if (error) *error = "cannot write " + reason;
        return false;
    }
    return true;
}

}  // namespace engine
