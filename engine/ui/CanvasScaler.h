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

    ScaleMode uiScaleMode() const { return settings.uiScaleMode; }
    float scaleFactor() const { return settings.scaleFactor; }  // ConstantPixelSize only
    const Vector2& referenceResolution() const { return settings.referenceResolution; }
    float matchWidthOrHeight() const { return settings.matchWidthOrHeight; }
    // The canvas compares the scale it laid out at with the one it would get now, so these need
    // no more than the values.
    void SetUiScaleMode(ScaleMode value) { settings.uiScaleMode = value; }
    void SetScaleFactor(float value) { settings.scaleFactor = value; }
    void SetReferenceResolution(Vector2 value) { settings.referenceResolution = value; }
    void SetMatchWidthOrHeight(float value) { settings.matchWidthOrHeight = value; }

    float ComputeScaleFactor(int screenWidth, int screenHeight) const;

private:
    struct Settings {
        ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
        float scaleFactor = 1.0f;
        Vector2 referenceResolution{1280.0f, 720.0f};
        float matchWidthOrHeight = 0.0f;
    };
    Settings settings;
};

}  // namespace engine
