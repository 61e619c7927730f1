/*
 * Moves its own transform and camera to match the live virtual camera, cutting or easing when a
 * different one becomes live. Each update compares the live camera with the remembered one, starts
 * or cancels a blend, then writes the resulting shot. That written pose is also where the next
 * blend starts.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/CameraSystem.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

namespace engine {

// Clearing showing makes the first shot after enabling a cut, not a blend from an old pose.
void CameraBrain::OnEnable() {
    showing = false;
    CameraSystem::Get().Register(this);
}

// Engine and system are looked up with null checks, so disabling still works when either is
// absent.
void CameraBrain::OnDisable() {
    if (Engine* engine = Engine::CurrentOrNull()) {
        if (auto* system = engine->GetSystem<CameraSystem>()) system->Unregister(this);
    }
}

float CameraBrain::blendProgress() const {
    if (!blending || blendDuration <= 0.0f) return 1.0f;
    return Clamp01(blendElapsed / blendDuration);
}

CameraBrain::Shot CameraBrain::ShotOf(const VirtualCamera& camera) const {
    return {camera.transform().position(), camera.transform().rotation(), camera.fieldOfView};
}

CameraBrain::Shot CameraBrain::OnScreen() const {
    const Camera* camera = GetComponent<Camera>();
    return {transform().position(), transform().rotation(), camera ? camera->fieldOfView : 60.0f};
}

void CameraBrain::Show(const Shot& shot) {
    transform().SetPositionAndRotation(shot.position, shot.rotation);
    if (Camera* camera = GetComponent<Camera>()) camera->fieldOfView = shot.fieldOfView;
    showing = true;
}

void CameraBrain::UpdateBrain(float scaledDt, float unscaledDt) {
    VirtualCamera* live = CameraSystem::Get().LiveCamera();
    if (live != active.Get()) {
        // A blend starts from what is on screen, even part-way through another blend.
        if (showing && live && defaultBlend > 0.0f) {
            blendFrom = OnScreen();
            blending = true;
            blendElapsed = 0.0f;
            blendDuration = defaultBlend;
        } else {
            // Also reached when no camera is live: the picture then stays where it is, and the
            // next camera can blend from there.
            blending = false;
        }
        active = live;
    }
    if (!live) return;
    // Read anew on each update, so a blend follows a moving target while its starting shot stays
    // fixed.
    const Shot target = ShotOf(*live);
    if (!blending) {
        Show(target);
        return;
    }
    blendElapsed += ignoreTimeScale ? unscaledDt : scaledDt;
    const float t = blendProgress();
    // Eases in and out: a quarter of the way through gives about 0.16.
    const float eased = t * t * (3.0f - 2.0f * t);
    Show({glm::mix(blendFrom.position, target.position, eased),
          glm::slerp(blendFrom.rotation, target.rotation, eased),
          Lerp(blendFrom.fieldOfView, target.fieldOfView, eased)});
    // Cleared after showing, so the last blended frame lands exactly on the target.
    if (t >= 1.0f) blending = false;
}

}  // namespace engine
