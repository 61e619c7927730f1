/*
 * Switches the penalty cameras by turning their objects on and off and sending triggers to the
 * rig's animator. SelectFollowPlayer prepares each kick: it resets the main view and draws one
 * close-up of the taker and one of the keeper, which ChangeCam shows later. A close-up opens with
 * a replay that borrows the camera's offset and damping, and LateUpdate hands them back when the
 * time runs out. LateUpdate also pushes the follow point forward after the shot.
 */
#include "game/penalty/CameraController.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/penalty/Hud.h"
#include "game/penalty/MatchScript.h"
#include "game/ui/UiKit.h"

namespace game {

using UiKit::Show;

namespace {


// Returns null for an index outside the list, so empty or unequal camera lists just leave that
// close-up out.
template <class T>
T* Pick(const std::vector<engine::Ref<T>>& items, int index) {
    if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
    return items[static_cast<size_t>(index)].Get();
}

}  // namespace

void CameraController::Awake() {
    if (!anim) anim = GetComponent<engine::Animator>();
    // Lets the rig's animation reach Fading by its message name, so the two names must stay in
    // step.
    RegisterMessage("Fading", [this](const engine::MessageArgument&) { Fading(); });
}

void CameraController::CloseUpsOff() {
    EndReplay();
    if (auto* cam = Pick(shooterCams, selectedShooterCam)) cam->SetActive(false);
    if (auto* cam = Pick(keeperCams, selectedKeeperCam)) cam->SetActive(false);
}

void CameraController::SelectFollowPlayer(bool isShooterRight, engine::GameObject* shooter,
                                          engine::GameObject* keeper) {
    // Undoes the previous kick's push: the distance and the follow point must be reset together,
    // or the next push would start from the wrong place.
    pushed = 0.0f;
    if (follow) follow->transform().SetLocalPosition({0.0f, kFollowY, kFollowZ});
    if (pkVc) {
        const engine::Ref<engine::GameObject>& look = isShooterRight ? lookRight : lookLeft;
        pkVc->SetLookAt(look ? &look->transform() : nullptr);
        pkVc->SetFollowOffsetX(isShooterRight ? kFollowOffsetX : -kFollowOffsetX);
        pkVc->SnapNextUpdate();
    }
    // Has to run before the new draw, because it finds the cameras to switch off by the old
    // indices.
    CloseUpsOff();
    selectedShooterCam =
        shooterVcs.empty() ? 0 : engine::Random::Range(0, static_cast<int>(shooterVcs.size()));
    selectedKeeperCam = keeperVcs.empty() ? 0 : engine::Random::Range(0, static_cast<int>(keeperVcs.size()));
    if (auto* vc = Pick(shooterVcs, selectedShooterCam)) {
        vc->SetFollow(shooter ? &shooter->transform() : nullptr);
        vc->SetLookAt(shooter ? &shooter->transform() : nullptr);
    }
    if (auto* vc = Pick(keeperVcs, selectedKeeperCam)) {
        vc->SetFollow(keeper ? &keeper->transform() : nullptr);
        vc->SetLookAt(keeper ? &keeper->transform() : nullptr);
    }
}

void CameraController::ChangeCam(int num) {
    switch (num) {
        case 0:
            Show(pkCam, true);
            CloseUpsOff();
            break;
        case 1:
            Show(pkCam, false);
            if (auto* cam = Pick(shooterCams, selectedShooterCam)) cam->SetActive(true);
            // The camera object is switched on first; StartReplay then replaces the framing it was
            // enabled with.
            StartReplay(Pick(shooterVcs, selectedShooterCam), kTakerReplay);
            break;
        case 2:
            Show(pkCam, false);
            if (auto* cam = Pick(keeperCams, selectedKeeperCam)) cam->SetActive(true);
            StartReplay(Pick(keeperVcs, selectedKeeperCam), kKeeperReplay);
            break;
        case 3:
            if (anim) anim->SetTrigger("pre");
            break;
        default:
            break;
    }
}

// Ending the pre-kick shot also moves the match on, through PrepareShoot, so passing false is more
// than a camera change.
void CameraController::PreShootCam(bool isActive) {
    Show(preShootCam, isActive);
    Show(pkCam, !isActive);
    CloseUpsOff();
    if (!isActive && matchScript) matchScript->PrepareShoot();
}

void CameraController::WatchWalkIn(engine::GameObject* shooter) {
    auto* vc = preShootCam ? preShootCam->GetComponent<engine::VirtualCamera>() : nullptr;
    if (!vc) return;
    vc->SetFollow(shooter ? &shooter->transform() : nullptr);
    vc->SetLookAt(shooter ? &shooter->transform() : nullptr);
}

void CameraController::ShootFollow() {
    if (anim) anim->SetTrigger("Shoot");
}

void CameraController::EndMatch() {
    Show(pkCam, false);
    CloseUpsOff();
    Show(endMatch, true);
    if (anim) anim->SetTrigger("end");
}

void CameraController::StadiumCamera() {
    Show(endMatch, false);
    CloseUpsOff();
    Show(std, true);
}

void CameraController::FadeBeforeNextKick() {
    if (anim) anim->SetTrigger("close");
}

void CameraController::Fading() {
    if (Hud::hud) Hud::hud->Fade(true, 0.0f);
}

void CameraController::StartReplay(engine::VirtualCamera* vc, const ReplayShot& shot) {
    // Restores any replay still running before the values are saved below. Otherwise restarting on
    // the same camera would save the replay's offset as its own framing.
    EndReplay();
    if (!vc) return;
    replayVc = vc;
    replaySavedOffset = vc->followOffset;
    replaySavedDamping = vc->followDamping;
    // Snapped to the opening angle (after its enabling, which asks for a snap to its own), then
    // easing slowly towards the nearer one while it is held.
    vc->followOffset = shot.from;
    vc->SnapNextUpdate();
    // Uses up the snap while the offset is still shot.from. Without this call the next update
    // would snap to shot.to and the slow move in would be lost.
    vc->UpdateCamera(0.0f);
    vc->followOffset = shot.to;
    vc->followDamping = engine::Vector3(kReplayDamping);
    replayLeft = kReplaySeconds;
}

// Can be called at any time: with no replay running it changes no camera. The reference is cleared
// first, so the saved values are put back just once.
void CameraController::EndReplay() {
    engine::VirtualCamera* vc = replayVc.Get();
    replayVc = nullptr;
    replayLeft = 0.0f;
    if (!vc) return;
    // Back to the close-up's own framing, reached at its own pace: a quick settle, not a cut.
    vc->followOffset = replaySavedOffset;
    vc->followDamping = replaySavedDamping;
}

void CameraController::LateUpdate() {
    if (replayLeft > 0.0f) {
        replayLeft -= engine::Time::deltaTime();
        if (replayLeft <= 0.0f) EndReplay();
    }
    PushAfterShot();
}

// Moves the follow point only while the animator is in its "Shoot" state. At 2.5 units a second
// the full 3 units take 1.2 seconds.
void CameraController::PushAfterShot() {
    // The rig's "Shoot" shot: the main camera edges down the run-up after the ball.
    if (!anim || !follow || pushed >= kShootPushMax) return;
    if (!anim->GetCurrentAnimatorStateInfo(0).IsName("Shoot")) return;
    // The last step is cut to what remains, so from 2.98 it moves 0.02 at most and stops at the
    // limit.
    const float step = std::min(kShootPushMax - pushed, engine::Time::deltaTime() * kShootPushSpeed);
    pushed += step;
    engine::Vector3 at = follow->transform().localPosition();
    at.z += step;
    follow->transform().SetLocalPosition(at);
}

}  // namespace game
