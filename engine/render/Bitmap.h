#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MathTypes.h"

namespace engine {

// An RGBA8 picture in memory, rows from the top. Procedural textures paint into one and
// screenshots read the frame back into one.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, const Vector4& fill = Vector4(0, 0, 0, 1));

    int width() const { return w; }
    int height() const { return h; }
    bool empty() const { return w == 0 || h == 0; }
    std::vector<std::uint8_t>& Pixels() { return pixels; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels; }

    // Colours are 0..1 floats; coordinates outside the picture are clipped.
    Vector4 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Vector4& color);
    void Fill(const Vector4& color);
    void FillRect(int x, int y, int rectWidth, int rectHeight, const Vector4& color);
    // Blends by the colour's alpha, so soft shapes can be layered.
    void BlendRect(int x, int y, int rectWidth, int rectHeight, const Vector4& color);
    void FillCircle(float centerX, float centerY, float radius, const Vector4& color);
    void FillEllipse(float centerX, float centerY, float radiusX, float radiusY, const Vector4& color);
    // A ring between two radii (centre circles, penalty arcs).
    void StrokeCircle(float centerX, float centerY, float radius, float thickness, const Vector4& color);
    // Copies another image here at x, y.
    void Blit(const Bitmap& source, int x, int y);
    void FlipVertically();

    // Distinct colours, counted exactly (tests use it to tell a real frame from a blank one).
    int CountDistinctColors() const;

    // Writes a PNG; false with a reason when it cannot.
    bool SavePng(const std::string& path, std::string* error = nullptr) const;

private:
    int w = 0;
    int h = 0;
    std::vector<std::uint8_t> pixels;
};

}  // namespace engine
