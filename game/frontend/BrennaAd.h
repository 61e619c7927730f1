#pragma once

#include "engine/core/Component.h"

namespace game {

// The tile for a sibling game on the Steam store.
class BrennaAd : public engine::Component {
public:
    void OpenLink();
};

}  // namespace game
