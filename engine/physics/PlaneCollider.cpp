/*
 * Returns a shape with only its kind set, the rest left at defaults.
 */
#include "engine/physics/PlaneCollider.h"

namespace engine {

Collider::Shape PlaneCollider::GetShape() const {
    Shape s;
    s.kind = Shape::Kind::Plane;
    return s;
}

}  // namespace engine
