#pragma once

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/BotPace.h"
#include "game/penalty/PowerButton.h"

namespace engine {
class Transform;
}

namespace game {

class TrainingBall;
class TrainingManager;

// Plays the tutorial scenes for --autoplay with taps and touches only: presses on through the
// introduction and the lesson steps, and on the training ground holds for full power and swipes
// at the shown target, correcting its aim from where the last ball crossed the target's plane.
class TrainingBot : public engine::Component {
public:
    static constexpr float kReadTime = 1.2f;   // a person reads each lesson text first
    static constexpr float kThinkTime = 0.6f;  // and looks at the goal before shooting
    static constexpr float kHold = 0.8f;       // long enough to charge the full power
    // What a long hold releases: the charge stops at the shown maximum, plus its last step.
    static constexpr float kFullPower = PowerButton::kShownMax + PowerButton::kStep;

    void Update() override;

    // The release point on the goal line (x across, y up) that sends a ball kicked at `power`
    // from `spot` through `target`, all in the training frame.
    static engine::Vector2 AimFor(const engine::Vector3& spot, const engine::Vector3& target, float power);
    // Where a point of a frame is on the screen, in pixels.
    static engine::Vector2 OnScreen(const engine::Transform& frame, const engine::Vector3& at);

private:
    bool Act();
    bool Shoot(TrainingManager& manager);
    void Watch(TrainingManager& manager);

    BotPace pace;
    float ready = 0.0f;
    bool swiping = false;
    // The last kicked ball, where it was aimed and the target it went for.
    engine::Ref<TrainingBall> watched;
    engine::Vector3 watchedTarget{0.0f};
    engine::Vector3 lastPosition{0.0f};
    engine::Vector2 correction{0.0f};
    int correctedFor = -1;
    int aimedAt = -1;
};

}  // namespace game
