#pragma once

#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/render/RenderSettings.h"

namespace engine {

class Light;

// The lights a frame is drawn with, packed as the shaders take them, plus the same lighting
// worked out on the CPU for geometry lit once per card rather than once per corner.
// At most kMaxLights lights count, directional ones first and the shadowed one leading; only
// that one casts shadows (point lights never do).
struct LightSet {
    static constexpr int kMaxLights = 4;

    Vector3 ambient{0.0f};
    int count = 0;
    int directionalCount = 0;
    Vector4 vectors[kMaxLights]{};  // xyz direction (w 0) or position (w 1)
    Vector4 colors[kMaxLights]{};   // rgb times intensity, w range
    Vector3 fogColor{0.0f};
    float fogDensity = 0.0f;  // 0 without fog

    // `lights` sorted as above and already cut to kMaxLights.
    static LightSet From(const std::vector<const Light*>& lights, const RenderSettings& settings);

    // Ambient plus every light on a flat card facing `facing`, wrapped so the side away from a
    // light is not black.
    Vector3 CardLight(const Vector3& world, const Vector3& facing, float wrap) const;
    // 1 near the eye, towards 0 far away (exponential squared).
    float FogFactor(const Vector3& world, const Vector3& eye) const;

    bool operator==(const LightSet&) const = default;
};

}  // namespace engine
