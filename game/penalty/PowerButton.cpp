/*
 * Charges a shot while a finger is held and hands it over once. CanShoot opens the kick, Pressed
 * starts the charge, FixedUpdate raises it, and ChangeDirAndShoot passes power and aim to the
 * taker. That locks the control until CanShoot allows a kick and FindShooter or CloseSlider clears
 * isShooted.
 */
#include "game/penalty/PowerButton.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "game/core/ShooterController.h"
#include "game/core/SwipeShooter.h"
#include "game/penalty/SwipeTrail.h"

namespace game {

void PowerButton::ShowSlider(bool visible) {
    if (pSli) pSli->gameObject().SetActive(visible);
}

void PowerButton::FixedUpdate() {
    if (!canShoot || isShooted) return;
    // The clamp runs before the rise, so a long hold shows 7.5 and releases at 7.6.
    powerV = std::clamp(powerV, kTapPower, kShownMax);
    // The slider shows the value before the step: the first held step shows 5.5 and leaves 5.6 for
    // a release.
    if (pressed) {
        if (pSli) pSli->SetValueWithoutNotify(powerV);
        powerV += kStep;
    } else {
        powerV = kTapPower;
    }
}

void PowerButton::FindShooter(ShooterController* shc) {
    shooterController = shc;
    isShooted = false;
}

void PowerButton::FindShooterTra(SwipeShooter* tra) {
    trainingPlayer = tra;
}

void PowerButton::Pressed() {
    if (!canShoot) return;
    pressed = true;
    ShowSlider(true);
}

void PowerButton::ChangeDirAndShoot(float xDirT, float yDirT) {
    xDir = xDirT;
    yDir = yDirT;
    // The aim is stored even when no shot follows.
    if (!canShoot || !pressed) return;
    if (isTra) {
        if (trainingPlayer) trainingPlayer->Shoot(powerV, xDirT, yDirT);
    } else if (shooterController) {
        shooterController->Shoot(powerV, xDirT, yDirT);
    }
    canShoot = false;
    pressed = false;
    isShooted = true;
}

void PowerButton::CloseSlider() {
    ShowSlider(false);
    xDir = yDir = 0.0f;
    pressed = false;
    isShooted = false;
    powerV = kRestPower;
}

void PowerButton::CanShoot(bool canYou) {
    canShoot = canYou;
    if (swipe) {
        swipe->SwitchTrail(canYou);
        swipe->DestroyLastTrail();
    }
}

}  // namespace game
