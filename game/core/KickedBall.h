#pragma once

#include "engine/core/Component.h"

namespace game {

// The ball as a penalty taker kicks it: the taker hands it the shot, then his kick animation
// makes it leave the foot. The penalty ball (BallScript) is the implementation.
class KickedBall : public engine::Component {
public:
    virtual void Shoot(float power, float xDir, float yDir) = 0;
    virtual void AddForce() = 0;
};

}  // namespace game
