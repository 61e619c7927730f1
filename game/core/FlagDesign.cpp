/*
 * Works out a flag's colour at a point from its pattern and colour list, and samples that over a
 * grid for small badges. Both coordinates are clamped to 0..1 before the pattern is chosen, so
 * points outside the flag take the colour of its edge. The name table serves both directions
 * between patterns and their text.
 */
#include "game/core/FlagDesign.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace game {

namespace {
constexpr std::array<std::pair<FlagDesign::Pattern, const char*>, 5> kPatternNames{{
    {FlagDesign::Pattern::HorizontalStripes, "horizontal"},
    {FlagDesign::Pattern::VerticalStripes, "vertical"},
    {FlagDesign::Pattern::Cross, "cross"},
    {FlagDesign::Pattern::Disc, "disc"},
    {FlagDesign::Pattern::Diagonal, "diagonal"},
}};

int Band(float t, int count) {
    // With 3 bands, t = 0.5 gives band 1; t = 1.0 gives 3, which the clamp brings back to 2.
    return std::clamp(static_cast<int>(t * static_cast<float>(count)), 0, count - 1);
}
}  // namespace

engine::Vector4 FlagDesign::ColorAt(float u, float v) const {
    if (colors.empty()) return {1.0f, 1.0f, 1.0f, 1.0f};
    u = engine::Clamp01(u);
    v = engine::Clamp01(v);
    const int count = static_cast<int>(colors.size());
    const engine::Vector4& field = colors[0];
    // A design with one colour uses it here too, so its cross or disc vanishes into the field
    // instead of reading past the list.
    const engine::Vector4& second = colors[std::min(1, count - 1)];
    switch (pattern) {
        case Pattern::HorizontalStripes:
            return colors[Band(v, count)];
        case Pattern::VerticalStripes:
            return colors[Band(u, count)];
        case Pattern::Cross: {
            // A cross set toward the hoist; a third colour is a narrower cross inside it.
            const float x = std::fabs(u * kAspect - 0.6f);
            // Both distances are in flag heights, so the two arms come out equally thick: 0.1 each
            // side of the middle line. The upright stands at u = 0.6 / 1.5 = 0.4.
            const float y = std::fabs(v - 0.5f);
            const float dist = std::min(x, y);
            if (count >= 3 && dist < 0.05f) return colors[2];
            return dist < 0.1f ? second : field;
        }
        case Pattern::Disc: {
            // Scaling by the aspect keeps the disc round on a 3:2 flag.
            const float x = (u - 0.5f) * kAspect;
            const float y = v - 0.5f;
            const float r = std::sqrt(x * x + y * y);
            if (count >= 3 && r < 0.15f) return colors[2];
            return r < 0.3f ? second : field;
        }
        case Pattern::Diagonal: {
            // From the bottom of the hoist to the top of the fly; a middle colour is a band along it.
            const float side = u + v - 1.0f;
            // With two colours there is no band and the far side is colors[1]; with three the far
            // side is colors[2]. At (0.2, 0.3) side is -0.5, which is the field.
            if (count >= 3 && std::fabs(side) < 0.15f) return colors[1];
            return side < 0.0f ? field : colors[count - 1];
        }
    }
    return field;
}

std::vector<engine::Vector4> FlagDesign::Swatch(int columns, int rows) const {
    std::vector<engine::Vector4> out;
    if (colors.empty() || columns <= 0 || rows <= 0) return out;
    out.reserve(static_cast<size_t>(columns * rows));
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            out.push_back(ColorAt((static_cast<float>(x) + 0.5f) / static_cast<float>(columns),
                                  (static_cast<float>(y) + 0.5f) / static_cast<float>(rows)));
        }
    }
    return out;
}

std::optional<FlagDesign::Pattern> FlagDesign::PatternFromName(std::string_view name) {
    for (const auto& [pattern, text] : kPatternNames) {
        if (name == text) return pattern;
    }
    return std::nullopt;
}

const char* FlagDesign::PatternName(Pattern pattern) {
    for (const auto& [candidate, text] : kPatternNames) {
        if (candidate == pattern) return text;
    }
    return "horizontal";
}

}  // namespace game
