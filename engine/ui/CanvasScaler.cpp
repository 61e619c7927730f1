/*
 * Turns the screen size and the scaler's settings into one factor, falling back to 1 when they are
 * unusable.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace engine {

float CanvasScaler::ComputeScaleFactor(int screenWidth, int screenHeight) const {
    const Settings& s = settings;
    if (s.uiScaleMode == ScaleMode::ConstantPixelSize) return s.scaleFactor > 0.0f ? s.scaleFactor : 1.0f;
    if (screenWidth <= 0 || screenHeight <= 0 || s.referenceResolution.x <= 0.0f ||
        s.referenceResolution.y <= 0.0f) {
        return 1.0f;
    }
    const float logWidth = std::log2(static_cast<float>(screenWidth) / s.referenceResolution.x);
    const float logHeight = std::log2(static_cast<float>(screenHeight) / s.referenceResolution.y);
    // A 2560x720 screen against 1280x720 gives logs 1 and 0; a match of 0.5 yields exp2(0.5),
    // about 1.41.
    return std::exp2(Lerp(logWidth, logHeight, Clamp01(s.matchWidthOrHeight)));
}

}  // namespace engine
