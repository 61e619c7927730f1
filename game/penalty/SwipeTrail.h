#pragma once

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

namespace engine {
class Camera;
}

namespace game {

class PowerButton;

// The swipe: a finger down starts a trail at the ball and charges the power, the trail follows the
// finger on a plane facing the camera, and releasing over the aiming surface fires at that point.
class SwipeTrail : public engine::Component {
public:
    static constexpr float kAimRayLength = 100.0f;
    static constexpr float kTrailLinger = 1.0f;

    // The plane trails are drawn on: through startPos, facing the camera.
    struct DrawPlane {
        engine::Vector3 normal{0.0f};
        engine::Vector3 point{0.0f};
        // Distance along the ray to the plane; false when the ray runs parallel to it.
        bool Raycast(const engine::Ray& ray, float& distance) const;
    };

    engine::Template redTrailPrefab;
    engine::Template emptyTrailPrefab;
    engine::Template selectedTrail;
    engine::Ref<engine::GameObject> currentTrail;
    engine::Ref<engine::GameObject> startPos;
    engine::Ref<engine::Camera> shootCam;
    DrawPlane objPlane;
    bool canShoot = false;
    bool lineDrawed = false;
    engine::Ref<PowerButton> powerButton;
    int layermask1 = 0;
    float rayDistance = 0.0f;

    void Start() override;
    void Update() override;
    void SwitchTrail(bool enable);
    void CloseTrail();
    void DestroyLastTrail();
};

}  // namespace game
