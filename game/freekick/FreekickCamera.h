#pragma once

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class VirtualCamera;
}  // namespace engine

namespace game {

// The free kick's camera: the main camera starts at the spot's marker for the taker's foot, glides
// to the after-shot marker once the ball is struck, and hands over to a result camera on the taker
// (goal) or the keeper (miss). The main camera is given back as it was when the kick is gone.
class FreekickCamera : public engine::Component {
public:
    engine::Ref<engine::GameObject> afterShoot;
    float cameraSpeed = 1.6f;
    bool isShooted = false;
    engine::Ref<engine::GameObject> shootPoints;
    engine::Ref<engine::GameObject> shooterCamera;
    engine::Ref<engine::GameObject> keeperCamera;
    engine::Ref<engine::VirtualCamera> shooterVirtualCamera;
    engine::Ref<engine::VirtualCamera> keeperVirtualCamera;
    engine::Ref<engine::GameObject> shooterT;
    engine::Ref<engine::GameObject> keeperT;
    engine::Ref<engine::Camera> mainCam;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // The camera this kick moves; what it showed before is given back when the kick is gone.
    void UseCamera(engine::Camera* camera);
    void InitCamera(engine::GameObject* shooter, engine::GameObject* keeper);
    void SetCamPos(int currentSP, bool isLft);
    void AddPositionZValueToCamera(float zV);
    void ChangeCam(bool isgol);

    // One step of the glide toward the after-shot marker: each angle eases on its own.
    static engine::Vector3 EaseAngles(const engine::Vector3& from, const engine::Vector3& to, float t);

private:
    engine::Vector3 savedPosition{0.0f};
    engine::Quaternion savedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float savedFieldOfView = 60.0f;
    bool saved = false;
};

}  // namespace game
