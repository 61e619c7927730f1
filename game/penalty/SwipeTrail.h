#pragma once

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "game/pitch/DrawPlane.h"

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

    engine::Template redTrailPrefab;
    engine::Template emptyTrailPrefab;
    engine::Template selectedTrail;
    engine::Ref<engine::GameObject> currentTrail;
    engine::Ref<engine::GameObject> startPos;
    engine::Ref<engine::Camera> shootCam;
    DrawPlane objPlane;  // through startPos, facing the camera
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
