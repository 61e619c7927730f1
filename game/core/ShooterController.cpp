#include "game/core/ShooterController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace game {

void ShooterController::Awake() {
    ApplyAppearance();
}

void ShooterController::ApplyAppearance() {
    shoesNum = FootballerAppearance::ShoeMaterialFor(overall);
    tempFloatForScale = FootballerAppearance::ModelScale(heightVal);
    if (mesh) {
        mesh->SetActive(false);
        mesh->transform().SetLocalScale(engine::Vector3(tempFloatForScale));
    }
    const int hair = appearance.ShownHair();
    for (int i = 0; i < 2; ++i) {
        if (hairTypes[static_cast<size_t>(i)]) hairTypes[static_cast<size_t>(i)]->SetActive(hair == i);
        if (beardTypes[static_cast<size_t>(i)])
            beardTypes[static_cast<size_t>(i)]->SetActive(appearance.BeardShown(i));
    }
}

void ShooterController::AddTiredness(float teamTiredV) {
    if (isRedCard || isInjury) return;
    tiredValue += teamTiredV * -0.01f * 0.2f;
}

void ShooterController::AnotherMinute() {
    if (isRedCard || isInjury || !isPlaying) return;
    playedTimeCounter += 1.0f;
    if (playedTimeCounter > kMinutesBeforeRating) {
        ratingStr = std::to_string(static_cast<int>(ratingValue));
        isPlayed = true;
    } else {
        ratingStr.assign(1, '-');  // assign: GCC 12 warns falsely about operator= with a literal here
    }
    tiredValue -= engine::Random::Range(0.0f, isKeeper ? kKeeperMinuteTiring : kOutfieldMinuteTiring);
}

void ShooterController::AddRatings(float val) {
    ratingValue = std::min(ratingValue + val, kMaxRating);
}

void ShooterController::DeactivateAllOthers() {
    if (!isKeeper && wallMan) engine::Destroy(wallMan.Get());
    for (const auto& part : pitchParts) {
        if (part) engine::Destroy(part.Get());
    }
    pitchParts.clear();
    if (mesh) engine::Destroy(mesh.Get());
}

}  // namespace game
