#pragma once

#include "engine/core/Component.h"

namespace game {

// The keeper's penalty role as the free-kick mode takes his body over from it; the penalty keeper
// (GoalKeeperController) is the implementation.
class PenaltyKeeperRole : public engine::Component {
public:
    // Stops the penalty role and sets his hands' reach for the free kick.
    virtual void HandOver(float handRadius) = 0;
};

}  // namespace game
