#pragma once

namespace engine {

class AnimationClip;
class AnimatorController;
struct AnimatorState;

// What an Animator plays: a controller, or an override controller that swaps some of its clips.
class RuntimeAnimatorController {
public:
    virtual ~RuntimeAnimatorController() = default;
    // The state machines; null when an override controller has no base.
    virtual AnimatorController* Graph() = 0;
    // The clip a state plays under this controller.
    virtual const AnimationClip* ClipFor(const AnimatorState& state) const = 0;
};

}  // namespace engine
