/*
 * Turns the fields into a capsule shape; radius 0.5 with height 0.4 gives height 1, a sphere.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

Collider::Shape CapsuleCollider::GetShape() const {
    Shape s;
    s.kind = Shape::Kind::Capsule;
    s.radius = std::fabs(radius);
    s.height = std::max(std::fabs(height), 2.0f * s.radius);
    s.direction = std::clamp(direction, 0, 2);
    return s;
}

}  // namespace engine
