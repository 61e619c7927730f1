#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class CapsuleCollider;
class ClothNet;
}  // namespace engine

namespace game {

// The goal: its net cloths react to the ball that went in, and it owns the post-hit hook.
class GoalPostCont : public engine::Component {
public:
    static GoalPostCont* Instance;

    std::vector<engine::Ref<engine::ClothNet>> cloths;
    engine::Ref<engine::AudioSource> aSource;

    GoalPostCont();
    ~GoalPostCont() override;

    // Every net cloth collides with this one capsule and nothing else.
    void FindBallCollider(engine::CapsuleCollider* currentBallCollider);
    // Nothing is played yet; the goal's source is there for a post sound.
    void PostSound();
};

}  // namespace game
