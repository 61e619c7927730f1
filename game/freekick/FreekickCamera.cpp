/*
 * Moves one borrowed camera through a free kick and hands it back afterwards. UseCamera has to
 * come first, since the placing and framing steps return at once while mainCam is null. SetCamPos
 * then sets the starting pose and remembers the after-shot marker, and FrameBall corrects that
 * pose for the ball. LateUpdate glides toward the marker while isShooted is set, and ChangeCam
 * ends the glide and switches to a result camera.
 */
#include "game/freekick/FreekickCamera.h"

#include <cmath>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/freekick/FreekickShootPoint.h"
#include "game/pitch/HeadClearance.h"
#include "game/ui/UiKit.h"

namespace game {

using UiKit::Show;

namespace {
constexpr float kFieldOfView = 48.0f;

// The shortest signed turn from a to b, in degrees.
float DeltaAngle(float a, float b) {
    // fmod keeps the sign of b - a, so d lies between -360 and 360 and one correction is enough:
    // from 350 to 10 gives -340, then 20, not a turn almost all the way round.
    float d = std::fmod(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

}  // namespace

void FreekickCamera::Awake() {
    Show(shooterCamera, false);
    Show(keeperCamera, false);
}

void FreekickCamera::UseCamera(engine::Camera* camera) {
    // Only the first camera is taken: a second call would save the already changed field of view
    // as the original one.
    if (saved || !camera) return;
    mainCam = camera;
    saved = true;
    savedPosition = camera->transform().position();
    savedRotation = camera->transform().rotation();
    savedFieldOfView = camera->fieldOfView;
    camera->fieldOfView = kFieldOfView;
}

void FreekickCamera::OnDestroy() {
    // The stadium's camera serves the play mode again.
    if (!mainCam || !saved) return;
    mainCam->SetEnabled(true);
    mainCam->transform().SetPositionAndRotation(savedPosition, savedRotation);
    mainCam->fieldOfView = savedFieldOfView;
}

void FreekickCamera::InitCamera(engine::GameObject* shooter, engine::GameObject* keeper) {
    shooterT = shooter;
    keeperT = keeper;
    if (shooterVirtualCamera && shooter) {
        shooterVirtualCamera->SetFollow(&shooter->transform());
        shooterVirtualCamera->SetLookAt(&shooter->transform());
    }
    if (keeperVirtualCamera && keeper) keeperVirtualCamera->SetLookAt(&keeper->transform());
}

void FreekickCamera::SetCamPos(int currentSP, bool isLft) {
    if (!mainCam || !shootPoints) return;
    engine::Transform& spots = shootPoints->transform();
    // A bad index, or no marker for this foot, leaves both the camera and afterShoot as they were.
    if (currentSP < 0 || currentSP >= spots.childCount()) return;
    auto* spot = spots.GetChild(currentSP)->gameObject().GetComponent<FreekickShootPoint>();
    if (!spot || !spot->Before(isLft)) return;
    const engine::Transform& before = spot->Before(isLft)->transform();
    mainCam->transform().SetPositionAndRotation(before.position(), before.rotation());
    afterShoot = spot->After(isLft);
}

void FreekickCamera::AddPositionZValueToCamera(float zV) {
    if (!mainCam) return;
    engine::Transform& camera = mainCam->transform();
    camera.SetPosition(camera.position() + camera.forward() * zV);
}

void FreekickCamera::FrameBall(const engine::Vector3& ball) {
    if (!mainCam) return;
    engine::Transform& camera = mainCam->transform();
    engine::Vector3 heading = camera.forward();
    heading.y = 0.0f;
    if (glm::length(heading) < 1e-4f) return;
    heading = glm::normalize(heading);
    // Measured flat along the heading, so height and sideways offset do not count: a ball 4.5
    // ahead moves the camera back 1.5.
    const float along = glm::dot(ball - camera.position(), heading);
    if (along < kNearestBallDistance)
        camera.SetPosition(camera.position() - heading * (kNearestBallDistance - along));
    camera.SetPosition(HeadClearance::Keep(camera.position(), heading, Heads()));
    // Taken after both moves above, because the tilt must fit the place where the camera ends up.
    const engine::Vector3 toBall = ball - camera.position();
    // The ball's angle under the horizon, less its angle under the middle of the picture; the
    // ball's distance to the side does not change its height on the screen.
    const float underHorizon = std::atan2(-toBall.y, glm::dot(toBall, heading));
    // With a 48 degree view and the ball a quarter up the screen this is atan(0.5 * tan 24), about
    // 12.5 degrees. A ball 20 degrees under the horizon then needs a downward tilt of 7.5.
    const float underMiddle =
        std::atan((1.0f - 2.0f * kBallScreenHeight) * std::tan(glm::radians(mainCam->fieldOfView) * 0.5f));
    const float tilt = underHorizon - underMiddle;
    camera.SetRotation(
        engine::LookRotation(heading * std::cos(tilt) - engine::Vector3(0.0f, std::sin(tilt), 0.0f)));
}

std::vector<engine::Vector3> FreekickCamera::Heads() const {
    std::vector<engine::Vector3> heads;
    for (const engine::Ref<engine::GameObject>& footballer : {shooterT, keeperT})
        if (footballer) heads.push_back(HeadClearance::HeadOf(footballer->transform().position()));
    return heads;
}

engine::Vector3 FreekickCamera::EaseAngles(const engine::Vector3& from, const engine::Vector3& to, float t) {
    return {from.x + DeltaAngle(from.x, to.x) * t, from.y + DeltaAngle(from.y, to.y) * t,
            from.z + DeltaAngle(from.z, to.z) * t};
}

void FreekickCamera::LateUpdate() {
    if (!isShooted || !afterShoot || !mainCam) return;
    engine::Transform& camera = mainCam->transform();
    const engine::Transform& target = afterShoot->transform();
    // A share of the distance left, about 0.027 at 60 frames a second, so the glide slows as it
    // nears the marker. The cap stops a long frame from overshooting.
    const float t = std::min(1.0f, cameraSpeed * engine::Time::deltaTime());
    // The glide passes over the taker: it keeps clear of his head on the way.
    camera.SetPosition(HeadClearance::Keep(camera.position() + (target.position() - camera.position()) * t,
                                           camera.forward(), Heads()));
    camera.SetEulerAngles(EaseAngles(camera.eulerAngles(), target.eulerAngles(), t));
}

void FreekickCamera::ChangeCam(bool isgol) {
    isShooted = false;
    Show(shooterCamera, isgol);
    Show(keeperCamera, !isgol);
    // With neither result camera set, the main one stays on so that something still draws the
    // scene.
    if (mainCam && (shooterCamera || keeperCamera)) mainCam->SetEnabled(false);
}

}  // namespace game
