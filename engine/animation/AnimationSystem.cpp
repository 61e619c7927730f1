#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"

namespace engine {

AnimationSystem& AnimationSystem::Get() {
    Engine& engine = Engine::Current();
    if (auto* system = engine.GetSystem<AnimationSystem>()) return *system;
    return *engine.AddSystem<AnimationSystem>();
}

void AnimationSystem::Register(Animator* animator) {
    if (std::find(animators.begin(), animators.end(), animator) == animators.end())
        animators.push_back(animator);
}

void AnimationSystem::Unregister(Animator* animator) {
    // Cleared, not erased: an event handler may disable an animator while the list is being walked.
    for (Animator*& slot : animators) {
        if (slot == animator) {
            slot = nullptr;
            needsCompact = true;
        }
    }
}

int AnimationSystem::animatorCount() const {
    return static_cast<int>(std::count_if(animators.begin(), animators.end(), [](Animator* a) { return a; }));
}

void AnimationSystem::Animate(float dt) {
    // Animators enabled during the walk start on the next frame.
    const size_t count = animators.size();
    for (size_t i = 0; i < count; ++i) {
        Animator* animator = animators[i];
        if (animator && animator->isActiveAndEnabled()) animator->Advance(dt);
    }
}

void AnimationSystem::EndFrame() {
    if (!needsCompact) return;
    needsCompact = false;
    animators.erase(std::remove(animators.begin(), animators.end(), nullptr), animators.end());
}

}  // namespace engine
