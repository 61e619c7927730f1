#pragma once

#include <array>
#include <memory>

namespace engine {
class AnimatorController;
class RuntimeAnimatorController;
}  // namespace engine

namespace game {

// The free-kick taker's animations: one controller (stance, run-up for either foot, the goal run
// and the reactions) and one override set per run-up style, which swaps in that style's run-up.
class FreekickAnimators {
public:
    static constexpr int kStyles = 7;
    static constexpr int kHappyVariants = 5;
    static constexpr int kSadVariants = 4;

    static std::shared_ptr<engine::AnimatorController> Taker();
    // The style's animation sets, built once and shared by every taker.
    static const std::array<std::shared_ptr<engine::RuntimeAnimatorController>, kStyles>& Styles();
};

}  // namespace game
