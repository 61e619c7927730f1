/*
 * Describes the collider as a sphere, dropping the radius's sign, so -2 gives 2.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

namespace engine {

Collider::Shape SphereCollider::GetShape() const {
    Shape s;
    s.kind = Shape::Kind::Sphere;
    s.radius = std::fabs(radius);
    return s;
}

}  // namespace engine
