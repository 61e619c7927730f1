/*
 * Keeps one extra light aimed for the camera on screen. Create sets it up dark in the key light's
 * colour; each LateUpdate then finds the showing camera, asks FloodlightKey for a direction and
 * weight, and applies them only if they differ enough from the last ones applied.
 */
#include "game/pitch/CameraKeyLight.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/pitch/FloodlightKey.h"

namespace game {

CameraKeyLight* CameraKeyLight::Create(engine::Light& key, const std::vector<engine::Vector3>& towers) {
    engine::GameObject* object = engine::GameObject::Create("Face light");
    auto* rig = object->AddComponent<CameraKeyLight>();
    rig->key = &key;
    rig->towers = towers;
    rig->light = object->AddComponent<engine::Light>();
    rig->light->color = key.color;
    rig->light->intensity = 0.0f;  // off until a camera needs it
    rig->light->shadows = false;
    return rig;
}

const engine::Camera* CameraKeyLight::Showing() {
    const engine::Camera* showing = nullptr;
    for (const engine::Camera* camera : engine::Camera::allCameras()) {
        if (camera->cullingMask == 0u) continue;
        // At equal depth the later camera in the list wins.
        if (!showing || camera->depth >= showing->depth) showing = camera;
    }
    return showing;
}

void CameraKeyLight::LateUpdate() {
    const engine::Camera* camera = Showing();
    if (!light || !key || !camera) return;
    const engine::Transform& eye = camera->transform();
    const FloodlightKey::Aim aim =
        FloodlightKey::For(eye.position(), eye.forward(), key->direction(), towers);
    // A turn of up to about 2.6 degrees (cosine 0.999) is ignored. The on/off test is separate
    // because a weight going from 0.02 to 0 is under the step and would otherwise leave the light
    // faintly on.
    if (std::abs(aim.weight - weight) < kStepWeight && glm::dot(aim.direction, aimed) > kStepTurn &&
        (aim.weight > 0.0f) == (weight > 0.0f))
        return;
    weight = aim.weight;
    aimed = aim.direction;
    light->intensity = kIntensity * weight;
    light->transform().SetRotation(engine::LookRotation(aimed));
}

}  // namespace game
