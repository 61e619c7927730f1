#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A cylinder with hemispherical caps along one local axis.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;  // end to end, caps included; never less than the diameter
    int direction = 1;    // 0 x, 1 y, 2 z
    Shape GetShape() const override;
};

}  // namespace engine
