#pragma once

#include "engine/core/Component.h"

namespace game {

// Whoever the power control hands a released swipe to besides the match's taker: the training
// ground's player (TrainingPlayer).
class SwipeShooter : public engine::Component {
public:
    virtual void Shoot(float power, float xDir, float yDir) = 0;
};

}  // namespace game
