#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

namespace engine {

// A camera position the brain can show: it follows a target at an offset and turns to look at
// another, easing by its damping. It moves its own transform; the CameraBrain on the real camera
// copies (or blends to) the live one, picked by priority.
class VirtualCamera : public Component {
public:
    enum class OffsetSpace {
        World,      // the offset is in world axes
        TargetYaw,  // the offset turns with the target's heading
    };

    int priority = 10;
    float fieldOfView = 60.0f;
    Vector3 followOffset{0.0f, 2.0f, -5.0f};
    OffsetSpace offsetSpace = OffsetSpace::World;
    // Seconds to close all but 1% of a gap, per world axis; 0 keeps up at once.
    Vector3 followDamping{0.0f};
    float lookAtDamping = 0.0f;
    Vector3 lookAtOffset{0.0f};

    void SetFollow(Transform* target);
    void SetLookAt(Transform* target);
    Transform* follow() const;
    Transform* lookAt() const;
    // The side offset the penalty camera changes for left- and right-footed takers.
    void SetFollowOffsetX(float x) { followOffset.x = x; }

    // The next update puts the camera where it wants to be without easing (done on enable).
    void SnapNextUpdate() { snap = true; }
    void UpdateCamera(float dt);
    std::uint64_t enableOrder() const { return enabledAt; }

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<GameObject> followTarget;
    Ref<GameObject> lookAtTarget;
    bool snap = true;
    std::uint64_t enabledAt = 0;
};

}  // namespace engine
