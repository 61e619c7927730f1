#pragma once

#include "engine/core/Component.h"
#include "engine/core/Template.h"

namespace game {

// Puts up the menu layout that suits the device: the phone one or the tablet one.
class MainMenuCreate : public engine::Component {
public:
    engine::Template mainPhone;
    engine::Template mainTablet;

    void Start() override;
};

}  // namespace game
