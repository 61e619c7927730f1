/*
 * Swaps clips by the original clip's name, falling back to the state's own clip when no
 * replacement is stored.
 */
#include "engine/animation/AnimatorOverrideController.h"

namespace engine {

void AnimatorOverrideController::SetOverride(std::string originalClipName,
                                             std::shared_ptr<const AnimationClip> clip) {
    if (clip) {
        overrides[std::move(originalClipName)] = std::move(clip);
    } else {
        // Passing null removes the replacement, so the map holds no null clips and a null from
        // FindOverride means there is no entry.
        overrides.erase(originalClipName);
    }
}

const AnimationClip* AnimatorOverrideController::FindOverride(std::string_view originalClipName) const {
    auto it = overrides.find(originalClipName);
    return it == overrides.end() ? nullptr : it->second.get();
}

const AnimationClip* AnimatorOverrideController::ClipFor(const AnimatorState& state) const {
    if (!state.clip) return nullptr;
    const AnimationClip* replaced = FindOverride(state.clip->name);
    return replaced ? replaced : state.clip.get();
}

}  // namespace engine
