#pragma once

#include "engine/core/MathTypes.h"

namespace engine {

// Scene-wide lighting and fog. Night scenes use a dim blue ambient and dark fog
// so the floodlit ground stands out.
struct RenderSettings {
    Vector3 ambientLight{0.25f, 0.27f, 0.32f};
    bool fog = false;
    Vector3 fogColor{0.05f, 0.07f, 0.12f};
    float fogDensity = 0.01f;  // exponential squared
    int shadowMapSize = 2048;
    // Receivers look the shadow map up only where a caster's shadow can fall. Off, every lit
    // receiver looks it up everywhere: the same picture, slower (kept for comparing the two).
    bool shadowFootprints = true;
};

}  // namespace engine
