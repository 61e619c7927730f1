#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

namespace engine {
class Collider;
class Material;
class ParticleSystem;
}  // namespace engine

namespace game {

class AudioManager;

// One lesson target in the goal. The targets of a lesson sit under one parent, numbered 0, 1, 2
// in the order they are shown. On the training ground a hit shows the next target, and the last
// one ends the lesson; in a free-kick lesson a hit only marks the ball.
class TrainingLobut : public engine::Component {
public:
    static constexpr float kNextTargetDelay = 2.0f;
    static constexpr int kLastTarget = 2;
    static constexpr int kHitBurst = 60;

    engine::Ref<AudioManager> audioManager;
    // The target's own material: its colour is what turns from blue to green.
    std::shared_ptr<engine::Material> lobutMat;
    engine::Ref<engine::ParticleSystem> particle;
    engine::Vector4 green{0.2f, 0.95f, 0.35f, 1.0f};
    engine::Vector4 blue{0.15f, 0.55f, 1.0f, 1.0f};
    int lobutNum = 0;
    bool isFreekick = false;
    // Hit since it was last shown; a ball bouncing about inside counts once.
    bool hited = false;

    void OnEnable() override;
    void OnTriggerEnter(engine::Collider* other) override;

    // Hides this target and shows the sibling numbered one higher.
    void ShowNextLobut();
    // The sibling target with this number, hidden or shown, or null.
    TrainingLobut* Sibling(int num) const;

private:
    void Hit(engine::GameObject& ball);
    void EndTraining();
};

}  // namespace game
