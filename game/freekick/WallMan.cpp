#include "game/freekick/WallMan.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"

namespace game {

namespace {
// A body that only goes up and down: the ball must not knock a wall man over or aside.
constexpr engine::RigidbodyConstraints kStanding = engine::RigidbodyConstraints::FreezeRotation |
                                                   engine::RigidbodyConstraints::FreezePositionX |
                                                   engine::RigidbodyConstraints::FreezePositionZ;
}  // namespace

void WallMan::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
    if (!rigid) rigid = GetComponent<engine::Rigidbody>();
    if (!rigid) {
        // Footballers come without a body of their own; in the wall they need one that blocks the ball.
        auto* body = gameObject().AddComponent<engine::Rigidbody>();
        body->mass = kMass;
        body->constraints = kStanding;
        rigid = body;
    }
    if (!GetComponent<engine::CapsuleCollider>()) {
        auto* capsule = gameObject().AddComponent<engine::CapsuleCollider>();
        capsule->radius = kBodyRadius;
        capsule->height = kBodyHeight;
        capsule->center = {0.0f, kBodyHeight / 2.0f, 0.0f};
    }
}

void WallMan::LayMan() {
    if (animator) animator->SetTrigger("lay");
    lay = true;
    if (rigid) {
        rigid->constraints = engine::RigidbodyConstraints::FreezeAll;
        rigid->velocity = engine::Vector3(0.0f);
        rigid->angularVelocity = engine::Vector3(0.0f);
    }
    // Lying, he blocks a low shot under the jumping wall, not one over it.
    if (auto* capsule = GetComponent<engine::CapsuleCollider>()) {
        capsule->direction = 0;
        capsule->height = kBodyHeight;
        capsule->center = {0.0f, kBodyRadius, 0.0f};
    }
}

void WallMan::Shooted() {
    if (lay) return;
    if (animator) animator->SetTrigger("jump" + std::to_string(engine::Random::Range(0, kJumpVariants)));
    if (rigid) {
        rigid->AddForce(engine::Vector3(0.0f, engine::Random::Range(kMinJumpImpulse, kMaxJumpImpulse), 0.0f),
                        engine::ForceMode::Impulse);
    }
}

}  // namespace game
