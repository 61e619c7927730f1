#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"

namespace engine {

// Plays a base controller's state machines with some clips replaced, matched by the original
// clip's name. One base serves many animation sets (the free-kick styles, say).
class AnimatorOverrideController : public RuntimeAnimatorController {
public:
    std::shared_ptr<AnimatorController> baseController;

    void SetOverride(std::string originalClipName, std::shared_ptr<const AnimationClip> clip);
    const AnimationClip* FindOverride(std::string_view originalClipName) const;

    AnimatorController* Graph() override { return baseController.get(); }
    const AnimationClip* ClipFor(const AnimatorState& state) const override;

private:
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> overrides;
};

}  // namespace engine
