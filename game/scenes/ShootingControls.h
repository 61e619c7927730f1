#pragma once

#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class PowerButton;
class SwipeTrail;

// The penalty shot's controls, the same in a match and on the training ground: the swipe over the
// aiming surface, and the power button with its slider on the right of the screen.
class ShootingControls {
public:
    SwipeTrail* swipe = nullptr;
    PowerButton* power = nullptr;

    // `trail` is the line the player's finger draws; the computer's swipes draw nothing.
    static ShootingControls Build(engine::GameObject& owner, engine::Transform& canvas,
                                  engine::Template trail, const engine::Ref<engine::GameObject>& spot,
                                  engine::Camera* camera);
    // A fading ribbon behind the finger.
    static engine::Template Ribbon(const char* name, const engine::Vector4& colour,
                                   const engine::Vector4& fadeTo, float width, float seconds);
};

}  // namespace game
