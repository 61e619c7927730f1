#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class Rigidbody;
}  // namespace engine

namespace game {

// A man in the free-kick wall: he jumps when the ball is struck; the one lying behind the wall
// stays down, frozen in place.
class WallMan : public engine::Component {
public:
    static constexpr float kMinJumpImpulse = 2.5f;
    static constexpr float kMaxJumpImpulse = 3.1f;
    static constexpr int kJumpVariants = 3;
    // With a mass of 1 the jump impulse is his take-off speed in m/s: 0.3 to 0.5 m off the ground.
    static constexpr float kMass = 1.0f;
    static constexpr float kBodyRadius = 0.24f;
    static constexpr float kBodyHeight = 1.85f;

    engine::Ref<engine::Animator> animator;
    bool lay = false;
    engine::Ref<engine::Rigidbody> rigid;

    void Awake() override;
    void LayMan();
    void Shooted();
};

}  // namespace game
