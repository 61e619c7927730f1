/*
 * Adds a public radius to Collider, which GetShape reads on each call.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    Shape GetShape() const override;
};

}  // namespace engine
