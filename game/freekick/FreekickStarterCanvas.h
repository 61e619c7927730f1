#pragma once

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
}

namespace game {

class Freekicker;

// The panel before the run-up: a tap anywhere starts it (the HUD's phase line says so). At the
// contact frame it shows the hand hint, a finger that draws a bending stroke from the ball toward
// the goal, looping in real time while the game is frozen.
class FreekickStarterCanvas : public engine::Component {
public:
    static constexpr float kHandOffsetX = 9.0f;
    static constexpr float kHandOffsetY = -65.0f;
    static constexpr float kHintSeconds = 1.3f;  // one pass of the drawing finger
    static constexpr float kHintRise = 330.0f;   // canvas units the finger travels up
    static constexpr float kHintBend = 70.0f;

    engine::Ref<Freekicker> freekicker;
    engine::Ref<engine::GameObject> clickStartPanel;
    engine::Ref<engine::GameObject> hand;
    engine::Ref<engine::GameObject> click;
    engine::Vector3 stPos{0.0f};
    bool tutorialShown = false;
    float hintTime = 0.0f;

    void Awake() override;
    void Update() override;

    void FindFreekicker(Freekicker* fk, const engine::Vector3& sP);
    void FreekickStarted();
    void ShowTutorial();

    // The hint finger's offset from its start after t seconds of a pass, in canvas units.
    static engine::Vector2 HintOffset(float t);

private:
    engine::Vector2 handStart{0.0f};
};

}  // namespace game
