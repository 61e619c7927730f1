#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// An endless plane through the object's origin (plus center) facing its local +Y: the pitch.
// Always static; it cannot be part of a moving body.
class PlaneCollider : public Collider {
public:
    Shape GetShape() const override;
};

}  // namespace engine
