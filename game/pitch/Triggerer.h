#pragma once

#include "engine/core/Component.h"

namespace game {

// A number on a collider that balls and taps read: 37 the goal's inner volume, 1 the goal frame,
// 10 to 12 the keeper's dive zones.
class Triggerer : public engine::Component {
public:
    static constexpr int kGoalVolume = 37;
    static constexpr int kGoalFrame = 1;

    int trigNum = 0;

    // The number on a collider's object, or -1 when it carries none.
    static int NumberOn(const engine::GameObject* object);
};

}  // namespace game
