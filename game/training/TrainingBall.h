#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

namespace engine {
class AudioSource;
class Rigidbody;
}  // namespace engine

namespace game {

class GoalPostCont;
class TrainingManager;

// A training ball: one kick from the footballer's aim and power, the net's reaction when it goes
// in, the post's ring, and gone three seconds after the kick.
class TrainingBall : public engine::Component {
public:
    static constexpr float kLifeAfterKick = 3.0f;

    engine::Template ballCapsuleForWebsP;
    engine::Ref<engine::GameObject> ballCapsulT;
    engine::Ref<engine::Rigidbody> ballRigid;
    engine::Ref<TrainingManager> trainingManager;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<GoalPostCont> goalPostCont;
    float currentPower = 0.0f;
    float currentDir = 0.0f;
    float currentHeight = 0.0f;
    float shootResultTimer = 0.0f;
    bool shooted = false;
    bool goal = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    void Shoot(float power, float xDir, float yDir);
    void AddForce();
    void DestroyThisBall();
};

}  // namespace game
