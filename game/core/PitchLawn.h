#pragma once

#include "engine/render/ProceduralTextures.h"

namespace game {

// The pitch as the laws mark it out, as a lawn for the texture painter: 105 m by 68 m with its
// lines, circle, areas, spots and arcs, in 14 mown bands with 4 m of grass round it.
class PitchLawn {
public:
    static constexpr float kWidth = 68.0f;
    static constexpr float kLength = 105.0f;

    static engine::LawnLayout Layout();
};

}  // namespace game
