#pragma once

#include "engine/core/Template.h"

namespace game {

// The manager-mode match screen, in code: score bar, clock and strengths, the line-ups, the pitch
// picture with the attack arrows, the commentary feed, the buttons and the overlays. Phones get a
// wide layout, tablets a taller one.
class ManagerModeScreen {
public:
    static engine::Template Phones();
    static engine::Template Tablets();
};

}  // namespace game
