#pragma once

#include <string>
#include <string_view>

namespace engine {

// What a layer is playing: handed to state hooks and returned by Animator::GetCurrentAnimatorStateInfo.
struct AnimatorStateInfo {
    std::string name;
    int nameHash = 0;
    float length = 0.0f;  // seconds one pass takes at the state's own speed
    float normalizedTime =
        0.0f;  // 0 at the start, 1 at the end of the first pass, 2.5 mid-way through the third
    float speed = 1.0f;
    bool loop = false;

    bool IsName(std::string_view stateName) const { return name == stateName; }
    bool valid() const { return !name.empty(); }
};

}  // namespace engine
