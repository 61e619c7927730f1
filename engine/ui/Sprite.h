#pragma once

#include <cstdint>

#include "engine/core/MathTypes.h"

namespace engine {

// An image to draw: an opaque texture id the renderer owns (a GL texture name; 0 means none, so the
// graphic draws as a solid shape) and the part of the texture to use, with v = 0 at the top row.
struct Sprite {
    std::uintptr_t texture = 0;
    Vector2 uvMin{0.0f, 0.0f};
    Vector2 uvMax{1.0f, 1.0f};

    bool HasTexture() const { return texture != 0; }
    bool operator==(const Sprite&) const = default;
};

}  // namespace engine
