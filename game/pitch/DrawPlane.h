#pragma once

#include "engine/core/MathTypes.h"

namespace game {

// The plane a finger's stroke is read on: through the ball, facing the camera.
struct DrawPlane {
    // Shorter normals and more grazing rays than this count as none.
    static constexpr float kTinyNormal = 0.00001f;

    engine::Vector3 normal{0.0f};
    engine::Vector3 point{0.0f};
    // Distance along the ray to the plane; false when the ray runs parallel to it.
    bool Raycast(const engine::Ray& ray, float& distance) const;
};

}  // namespace game
