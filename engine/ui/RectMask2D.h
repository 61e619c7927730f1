#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips drawing and touches of everything below this object to its rectangle (scroll views).
class RectMask2D : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
