#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}

namespace game {

class Upgrade;

// One level button of the upgrade shop: a tap selects its level.
class MarketButtons : public engine::Component {
public:
    int upButNum = 0;  // 1 to 18
    engine::Ref<Upgrade> upgrade;
    engine::Ref<engine::Button> button;

    void Start() override;
};

}  // namespace game
