#pragma once

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace engine {

enum class LightType { Directional, Point };

// A light. Directional lights shine along their transform's forward; point lights fall off
// to nothing at range. At most four lights (LightSet::kMaxLights) light a frame, directional ones
// first; the rest are ignored. Only the first shadowed directional light casts shadows: point
// lights never do, whatever `shadows` says (a cube map per lamp is beyond a software rasteriser).
class Light : public Component {
public:
    LightType type = LightType::Directional;
    Vector3 color{1.0f};
    float intensity = 1.0f;
    float range = 10.0f;  // point lights
    bool shadows = false;
    float shadowDistance = 60.0f;  // shadows are drawn this far from the camera
    float shadowStrength = 0.8f;   // 1 black shadows, 0 none

    Vector3 direction() const { return transform().forward(); }
};

}  // namespace engine
