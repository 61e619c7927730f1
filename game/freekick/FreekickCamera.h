#pragma once

#include <vector>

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
    // The ball's height on the screen as the kick starts, a fraction from the bottom: low enough
    // that the whole run to goal is above it, high enough that the finger starting on it is clear
    // of the edge and the hint drawn under it.
    static constexpr float kBallScreenHeight = 0.25f;
    // A close run-up brings the camera in, but no nearer the ball than this (metres along its
    // heading): nearer, the goal climbs up under the instruction line.
    static constexpr float kNearestBallDistance = 6.0f;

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
    // Keeps the heading and the height, steps back to kNearestBallDistance if nearer, stands off
    // the footballers' heads (HeadClearance), and tilts so the ball (a world position) sits
    // kBallScreenHeight up the screen.
    void FrameBall(const engine::Vector3& ball);
    void ChangeCam(bool isgol);

    // One step of the glide toward the after-shot marker: each angle eases on its own.
    static engine::Vector3 EaseAngles(const engine::Vector3& from, const engine::Vector3& to, float t);
    // Where the taker's and the keeper's heads are; the camera keeps clear of them.
    std::vector<engine::Vector3> Heads() const;

private:
    engine::Vector3 savedPosition{0.0f};
    engine::Quaternion savedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float savedFieldOfView = 60.0f;
    bool saved = false;
};

}  // namespace game
