/*
 * Turns one touch into a shot: the frame it begins spawns the trail and starts the power button,
 * later frames drag the trail over a plane fixed in Start, and the release casts a ray whose hit
 * point becomes the aim. A shot clears canShoot and sets lineDrawed, and CloseTrail resets only
 * lineDrawed, so canShoot has to be set from outside before another swipe counts.
 */
#include "game/penalty/SwipeTrail.h"


#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "game/penalty/PowerButton.h"

namespace game {

void SwipeTrail::Start() {
    // The plane is taken once, so a camera that moves later does not turn it. A forward vector too
    // short to normalise leaves a zero normal, for which DrawPlane::Raycast gives distance 0.
    const engine::Vector3 forward = shootCam ? shootCam->transform().forward() : engine::Vector3(0, 0, 1);
    const float length = glm::length(forward);
    objPlane.normal = length > DrawPlane::kTinyNormal ? forward / length : engine::Vector3(0.0f);
    objPlane.point = startPos ? startPos->transform().position() : transform().position();
}

void SwipeTrail::Update() {
    if (!canShoot || lineDrawed || engine::Input::touchCount() != 1 || !shootCam) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    const engine::Ray ray = shootCam->ScreenPointToRay(touch.position);
    switch (touch.phase) {
        case engine::TouchPhase::Began: {
            const engine::Vector3 from = startPos ? startPos->transform().position() : transform().position();
            currentTrail = engine::Instantiate(selectedTrail, from, engine::Quaternion(1, 0, 0, 0));
            if (powerButton) powerButton->Pressed();
            break;
        }
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
            objPlane.Raycast(ray, rayDistance);
            // A ray parallel to the plane gives 0 and a plane behind the ray's origin a negative
            // distance; in both cases the trail keeps its last position.
            if (rayDistance > 0.0f && currentTrail)
                currentTrail->transform().SetPosition(ray.GetPoint(rayDistance));
            break;
        case engine::TouchPhase::Ended: {
            if (!currentTrail) break;
            engine::RaycastHit hit;
            // Released off the aiming surface: no shot, and the next touch starts a new trail.
            if (!engine::Physics::Raycast(ray, hit, kAimRayLength, layermask1)) break;
            canShoot = false;
            lineDrawed = true;
            if (powerButton) {
                // The aim in the penalty mode's frame, which this component sits on.
                const engine::Vector3 aim = transform().InverseTransformPoint(hit.point);
                powerButton->ChangeDirAndShoot(aim.x, aim.y);
            }
            Invoke(&SwipeTrail::CloseTrail, kTrailLinger);
            break;
        }
        case engine::TouchPhase::Canceled:
            break;
    }
}

void SwipeTrail::SwitchTrail(bool enable) {
    if (enable) {
        selectedTrail = redTrailPrefab;
    } else {
        selectedTrail = emptyTrailPrefab;
        CloseTrail();
    }
}

void SwipeTrail::CloseTrail() {
    // When SwitchTrail(false) has already closed the trail, the delayed call from the shot finds
    // lineDrawed false and stops here, unless another shot was taken meanwhile.
    if (!lineDrawed) return;
    if (powerButton) powerButton->CloseSlider();
    if (currentTrail) engine::Destroy(currentTrail.Get());
    lineDrawed = false;
}

void SwipeTrail::DestroyLastTrail() {
    if (powerButton) powerButton->CloseSlider();
    if (currentTrail) engine::Destroy(currentTrail.Get());
}

}  // namespace game
