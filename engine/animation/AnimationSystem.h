#pragma once

#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

class Animator;

// Steps every enabled animator once a frame, after routines and delayed calls, by scaled time.
class AnimationSystem : public EngineSystem {
public:
    static constexpr SystemPlace kPlace = SystemPlace::Animation;

    // The current engine's system, added on first use.
    static AnimationSystem& Get();

    void Register(Animator* animator);
    void Unregister(Animator* animator);
    int animatorCount() const;

    void Animate(float dt) override;
    void EndFrame() override;

private:
    std::vector<Animator*> animators;  // in the order they were enabled; null once gone
    bool needsCompact = false;
};

}  // namespace engine
