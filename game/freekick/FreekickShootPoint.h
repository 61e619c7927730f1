#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

// One free-kick spot: where the ball lies, and where the camera starts and ends up for a left-
// and a right-footed taker.
class FreekickShootPoint : public engine::Component {
public:
    engine::Ref<engine::GameObject> startPos;
    engine::Ref<engine::GameObject> leftBefore;
    engine::Ref<engine::GameObject> leftAfter;
    engine::Ref<engine::GameObject> rightBefore;
    engine::Ref<engine::GameObject> rightAfter;

    engine::GameObject* Before(bool isLeft) const { return isLeft ? leftBefore.Get() : rightBefore.Get(); }
    engine::GameObject* After(bool isLeft) const { return isLeft ? leftAfter.Get() : rightAfter.Get(); }
};

}  // namespace game
