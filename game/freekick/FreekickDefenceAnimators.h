#pragma once

#include <memory>

namespace engine {
class AnimatorController;
}

namespace game {

// The defending side's animator controllers in a free kick: the keeper's steps, saves, dives and
// reactions on three layers (whole body, upper body, legs), and the wall men's stand, jumps and lie.
class FreekickDefenceAnimators {
public:
    static constexpr int kUpperBodyLayer = 1;
    static constexpr int kLegsLayer = 2;
    static constexpr int kKeeperHappyVariants = 2;  // "happy0", "happy1"
    static constexpr int kKeeperSadVariants = 3;    // "sad0" to "sad2"

    static std::shared_ptr<engine::AnimatorController> Keeper();
    static std::shared_ptr<engine::AnimatorController> WallMan();
};

}  // namespace game
