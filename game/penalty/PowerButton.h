#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Slider;
}

namespace game {

class ShooterController;
class SwipeTrail;
class SwipeShooter;

// The shot's power: charged every physics step while a finger is down, shown on the slider, and
// handed with the aim point to the taker when the swipe is released.
class PowerButton : public engine::Component {
public:
    static constexpr float kTapPower = 5.5f;
    static constexpr float kShownMax = 7.5f;
    static constexpr float kStep = 0.1f;
    static constexpr float kRestPower = 3.0f;

    engine::Ref<engine::Slider> pSli;
    engine::Ref<SwipeTrail> swipe;
    bool pressed = false;
    bool isShooted = false;
    bool canShoot = false;
    float powerV = kRestPower;
    float xDir = 0.0f;
    float yDir = 0.0f;
    engine::Ref<ShooterController> shooterController;
    // The training ground's control: shots go to its footballer instead of a penalty taker.
    bool isTra = false;
    engine::Ref<SwipeShooter> trainingPlayer;  // the training ground's taker

    void FixedUpdate() override;
    void FindShooter(ShooterController* shc);
    void FindShooterTra(SwipeShooter* tra);
    void Pressed();
    void ChangeDirAndShoot(float xDirT, float yDirT);
    void CloseSlider();
    void CanShoot(bool canYou);

private:
    void ShowSlider(bool visible);
};

}  // namespace game
