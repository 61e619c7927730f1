#pragma once

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace game {

// The penalty flow as its taker sees it: where he runs up from and when the keeper must react.
// The shoot-out and single-penalty flow (MatchScript) is the implementation.
class PenaltyKickFlow : public engine::Component {
public:
    // The run-up spot of a left- or right-footed taker, in world space.
    virtual engine::Vector3 ShooterPoses(bool isHeLeft) const = 0;
    // The taker's kick animation cues the keeper.
    virtual void GkFlyAnim() = 0;
};

}  // namespace game
