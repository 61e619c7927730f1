#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/MathTypes.h"

namespace game {

// A team's flag as a pattern and two or three colours, painted at run time so that a mod can add
// a team without drawing a picture. The same design goes on the shirts as the emblem.
struct FlagDesign {
    enum class Pattern { HorizontalStripes, VerticalStripes, Cross, Disc, Diagonal };

    // Flags are 3:2; ColorAt works in that frame.
    static constexpr float kAspect = 1.5f;

    Pattern pattern = Pattern::HorizontalStripes;
    // Field first; then the stripes, the cross, the disc or the diagonal's far side.
    std::vector<engine::Vector4> colors;

    // The colour at (u, v), u from the hoist (0) to the fly (1), v from the top (0) to the bottom (1).
    engine::Vector4 ColorAt(float u, float v) const;
    // The flag sampled at the middles of a grid of cells, rows from the top: a badge small enough
    // to be built from coloured cells. Empty for a design without colours.
    std::vector<engine::Vector4> Swatch(int columns, int rows) const;

    static std::optional<Pattern> PatternFromName(std::string_view name);
    static const char* PatternName(Pattern pattern);
};

}  // namespace game
