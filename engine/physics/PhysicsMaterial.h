#pragma once

namespace engine {

// Surface response of a collider. Two touching colliders use the average of their values.
struct PhysicsMaterial {
    float bounciness = 0.0f;  // 0 no bounce, 1 keeps all the speed along the normal
    float friction = 0.6f;
};

}  // namespace engine
