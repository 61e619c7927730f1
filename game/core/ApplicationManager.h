#pragma once

#include "engine/core/Component.h"

namespace game {

// The hook an exit button calls.
class ApplicationManager : public engine::Component {
public:
    void Quit();
};

}  // namespace game
