/*
 * Reports a box by half extents: size (2, -4, 1) gives (1, 2, 0.5).
 */
#include "engine/physics/BoxCollider.h"

#include <glm/common.hpp>

namespace engine {

Collider::Shape BoxCollider::GetShape() const {
    Shape s;
    s.kind = Shape::Kind::Box;
    s.halfExtents = glm::abs(size) * 0.5f;
    return s;
}

}  // namespace engine
