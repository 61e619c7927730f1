#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/SwipeShooter.h"

namespace engine {
class Animator;
}

namespace game {

class TrainingBall;
class TrainingManager;

// The training ground's footballer: kicks the current ball when the power button lets go, then
// turns, walks back to his spot and turns to the goal again, which asks for the next ball.
class TrainingPlayer : public SwipeShooter {
public:
    static constexpr float kWalkBackRate = 1.5f;  // share of the way back covered per second
    static constexpr float kTurnBackDistance = 0.75f;

    engine::Ref<engine::Animator> anim;
    bool shootsDone = false;
    bool goingToUsingPos = false;
    engine::Ref<TrainingManager> trainingManager;
    engine::Ref<TrainingBall> trainingBall;
    // Where he stands to shoot, facing the goal.
    engine::Ref<engine::GameObject> shooterCenter;
    bool ignoreThat = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    void Shoot(float power, float xDir, float yDir) override;
    void AnimatorTimingForce();
    void TurnDone();
    void Turn2Done();
    void AnotherShoot();

private:
    void SnapToCenter();
};

}  // namespace game
