/*
 * Solves for where a ray meets the plane; a plane behind the origin still yields its negative
 * distance, but returns false.
 */
#include "game/pitch/DrawPlane.h"

#include <cmath>

namespace game {

bool DrawPlane::Raycast(const engine::Ray& ray, float& distance) const {
    const float facing = glm::dot(ray.direction, normal);
    if (std::fabs(facing) < kTinyNormal) {
        distance = 0.0f;
        return false;
    }
    distance = glm::dot(point - ray.origin, normal) / facing;
    return distance > 0.0f;
}

}  // namespace game
