#pragma once

#include <memory>

namespace engine {
class AnimatorController;
}

namespace game {

// The penalty mode's animator controllers: the taker's walk-in, kick and reactions, the keeper's
// stances, dives and closing animations, and the camera rig's shots. The kick's timing events come
// from the kick clip.
class PenaltyAnimators {
public:
    static constexpr float kClosingSeconds = 2.0f;
    static constexpr float kPreShotSeconds = 2.5f;    // the taker's walk-in
    static constexpr float kShootShotSeconds = 1.2f;  // the main camera following the ball
    static constexpr float kEndShotSeconds = 4.0f;    // the winners before the wide view

    static std::shared_ptr<engine::AnimatorController> Taker();
    static std::shared_ptr<engine::AnimatorController> Keeper();
    // The penalty cameras' rig: "pre", "Shoot" and "end" shots, each triggered by its name.
    static std::shared_ptr<engine::AnimatorController> CameraRig();
};

}  // namespace game
