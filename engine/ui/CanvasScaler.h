#pragma once

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace engine {

// How many screen pixels one canvas unit covers. With ScaleWithScreenSize a layout made for the
// reference resolution keeps its proportions on every screen: the scale is the width ratio and the
// height ratio blended in log space by matchWidthOrHeight (0 width, 1 height).
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1.0f;  // ConstantPixelSize only
    Vector2 referenceResolution{1280.0f, 720.0f};
    float matchWidthOrHeight = 0.0f;

    float ComputeScaleFactor(int screenWidth, int screenHeight) const;
};

}  // namespace engine
