#pragma once

#include <memory>

namespace engine {
class AnimatorController;
}

namespace game {

// The penalty mode's animator controllers: the taker's run-up, kick and reactions, and the
// keeper's stances and closing animations. The kick's timing events come from the kick clip.
class PenaltyAnimators {
public:
    static constexpr float kClosingSeconds = 2.0f;

    static std::shared_ptr<engine::AnimatorController> Taker();
    static std::shared_ptr<engine::AnimatorController> Keeper();
};

}  // namespace game
