#pragma once

#include <memory>

#include "engine/core/MathTypes.h"

namespace engine {
class AnimatorController;
}

namespace game {

// The training ground's animator controllers: the footballer's kick and walk back, and the hint
// that shows a finger drawing the shot.
class TrainingAnimators {
public:
    static constexpr float kKickContact = 0.62f;
    static constexpr float kTurnLength = 1.0f;
    static constexpr float kTurnBackLength = 0.9f;
    static constexpr const char* kFingerPath = "Finger";
    static constexpr float kFadeLength = 1.4f;

    // Idle, "Shoot" (contact event AnimatorTimingForce), the turn (TurnDone), the walk back, "turn2"
    // (Turn2Done) and "done" back to idle.
    static std::shared_ptr<engine::AnimatorController> Footballer();
    // "teach1": the finger sweeps from the ball to the aim; "teach2": it holds on the ball first.
    // Positions are in the hint object's space; the finger is its child kFingerPath.
    static std::shared_ptr<engine::AnimatorController> HowToShoot(const engine::Vector3& from,
                                                                  const engine::Vector3& to);
    // The introduction's cover: "fade" plays kFadeLength seconds and ends with FadeAnimDone.
    static std::shared_ptr<engine::AnimatorController> IntroFade();
};

}  // namespace game
