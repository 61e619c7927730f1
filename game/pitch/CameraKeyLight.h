#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class Light;
}  // namespace engine

namespace game {

// The floodlights' light on the faces, for whichever camera is showing: a second directional light,
// aimed and faded by FloodlightKey from that camera's place, without shadows (the main key keeps
// those). It is off, and costs nothing, for the shots that look along the main key.
class CameraKeyLight : public engine::Component {
public:
    static constexpr float kIntensity = 0.85f;
    // Smaller changes are not passed on, so a drifting camera does not relight the crowd every frame.
    static constexpr float kStepWeight = 0.03f;
    static constexpr float kStepTurn = 0.999f;  // the cosine of the turn

    engine::Ref<engine::Light> key;  // the stadium's shadowed floodlight key
    std::vector<engine::Vector3> towers;

    // Made under `key`'s scene with its colour; `towers` are the floodlight heads.
    static CameraKeyLight* Create(engine::Light& key, const std::vector<engine::Vector3>& towers);

    void LateUpdate() override;

    // The camera drawn last (the one the player sees), or none.
    static const engine::Camera* Showing();

private:
    engine::Ref<engine::Light> light;
    engine::Vector3 aimed{0.0f, -1.0f, 0.0f};
    float weight = 0.0f;
};

}  // namespace game
