/*
 * Declares a box collider sized by full edge lengths, one by default.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 size{1.0f};
    Shape GetShape() const override;
};

}  // namespace engine
