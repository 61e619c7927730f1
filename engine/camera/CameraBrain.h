#pragma once

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

namespace engine {

class VirtualCamera;

// Sits on the real camera and shows the live virtual camera: the enabled one with the highest
// priority, the most recently enabled on a tie. A change of live camera blends position, rotation
// and field of view over defaultBlend seconds, easing in and out, from whatever was on screen.
class CameraBrain : public Component {
public:
    float defaultBlend = 2.0f;     // seconds; 0 cuts
    bool ignoreTimeScale = false;  // blend on real time, so it runs through a pause

    VirtualCamera* activeVirtualCamera() const { return active.Get(); }
    bool IsBlending() const { return blending; }
    // 0 at the start of a blend, 1 when settled.
    float blendProgress() const;

    // The camera system calls it after every LateUpdate.
    void UpdateBrain(float scaledDt, float unscaledDt);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Shot {
        Vector3 position{0.0f};
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        float fieldOfView = 60.0f;
    };
    Shot ShotOf(const VirtualCamera& camera) const;
    Shot OnScreen() const;
    void Show(const Shot& shot);

    Ref<VirtualCamera> active;
    Shot blendFrom;
    float blendElapsed = 0.0f;
    float blendDuration = 0.0f;
    bool blending = false;
    bool showing = false;  // something has been shown since the brain was enabled
};

}  // namespace engine
