#pragma once

#include "engine/core/Component.h"

namespace game {

class ShooterController;

// Where the opponent's line-up list tells the computer's manager that one of its footballers has
// tired out; the opponent AI of the manager-mode match answers it (it lives above this folder).
class OpponentChanges : public engine::Component {
public:
    virtual void SubThisPlayerWSC(ShooterController& sc) = 0;
};

}  // namespace game
