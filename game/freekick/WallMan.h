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
    // The jump impulse over this mass is his take-off speed, 1.9 to 2.4 m/s: he is up 0.2 to 0.3 m
    // at best and nearly down again when a shot reaches the wall, so a ball struck well over it clears.
    static constexpr float kMass = 1.3f;
    static constexpr float kBodyRadius = 0.24f;
    static constexpr float kBodyHeight = 1.8f;  // the top of his head

    engine::Ref<engine::Animator> animator;
    bool lay = false;
    engine::Ref<engine::Rigidbody> rigid;

    void Awake() override;
    void LayMan();
    void Shooted();
};

}  // namespace game
