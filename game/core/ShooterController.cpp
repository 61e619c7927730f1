/*
 * Runs a footballer as penalty taker, dresses him, and strips him down to a data holder.
 * FindMatchScript must come before FindBall, which takes the run-up spot from the match script;
 * GoForUse and Shoot then stand him on that spot. A kick comes from a caller of Shoot or, for the
 * computer, from the timer in Update. The ball is told power and direction at once, but its force
 * and the keeper's move wait for the clip's messages.
 */
#include "game/core/ShooterController.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/animation/HumanoidLook.h"
#include "engine/animation/HumanoidRig.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/core/KickedBall.h"
#include "game/core/PenaltyKickFlow.h"
#include "game/core/TeamController.h"

namespace game {

void ShooterController::Awake() {
    ApplyAppearance();
}

void ShooterController::ApplyAppearance() {
    shoesNum = FootballerAppearance::ShoeMaterialFor(overall);
    tempFloatForScale = FootballerAppearance::ModelScale(heightVal);
    if (mesh) {
        // Stays hidden until FindMatchScript or AfterAnim shows it.
        mesh->SetActive(false);
        mesh->transform().SetLocalScale(engine::Vector3(tempFloatForScale));
    }
    const int hair = appearance.ShownHair();
    // No hair is -1 and matches neither style. Beards are asked for one by one because both can
    // show together.
    for (int i = 0; i < 2; ++i) {
        if (hairTypes[static_cast<size_t>(i)]) hairTypes[static_cast<size_t>(i)]->SetActive(hair == i);
        if (beardTypes[static_cast<size_t>(i)])
            beardTypes[static_cast<size_t>(i)]->SetActive(appearance.BeardShown(i));
    }
}

void ShooterController::DeactivateAllOthers() {
    if (!isKeeper && wallMan) engine::Destroy(wallMan.Get());
    for (const auto& part : pitchParts) {
        if (part) engine::Destroy(part.Get());
    }
    pitchParts.clear();
    if (mesh) engine::Destroy(mesh.Get());
}

// ---- Penalty taker ----

void ShooterController::FindMatchScript(PenaltyKickFlow* ms) {
    matchScript = ms;
    if (!anim) anim = GetComponent<engine::Animator>();
    // The flag lets this run again with another match script without registering the handlers
    // twice; they read matchScript when called, so they reach the current one.
    if (!takerEventsRegistered) {
        // The kick clip calls these at foot contact and when the keeper should move.
        RegisterMessage("AnimatorTimingForce",
                        [this](const engine::MessageArgument&) { AnimatorTimingForce(); });
        RegisterMessage("GkTimingAnim", [this](const engine::MessageArgument&) { GkTimingAnim(); });
        takerEventsRegistered = true;
    }
    if (mesh) mesh->SetActive(true);
}

void ShooterController::BornPos() {
    transform().SetLocalPosition(engine::Vector3(0.0f, 0.0f, -40.0f));
}

void ShooterController::FindBall(KickedBall* ball) {
    ballScript = ball;
    if (!matchScript) return;
    // Only the spot for his own foot is stored, and RunUpSpot reads that same one, so isLeftFoot
    // must be settled before this call.
    if (isLeftFoot) {
        shooterL = matchScript->ShooterPoses(true);
    } else {
        shooterR = matchScript->ShooterPoses(false);
    }
}

void ShooterController::PreAnim() {
    if (anim) anim->SetTrigger("Prepare");
}

void ShooterController::GoForUse() {
    // Gives the computer its full wait from the moment he takes his place.
    aiShooterTimer = 0.0f;
    if (anim) anim->SetBool("isLeftFoot", isLeftFoot);
    transform().SetPosition(RunUpSpot());
}

void ShooterController::WalkAnim() {
    // Range leaves out its upper bound, so this is Walk0 or Walk1.
    if (anim) anim->SetTrigger("Walk" + std::to_string(engine::Random::Range(0, 2)));
}

void ShooterController::IsAIShooter(bool isHe) {
    isAiShooter = isHe;
    const bool quickMatch = GameManager::manager && GameManager::manager->isItQuickMatch;
    // The computer waits 4 or 5 whole seconds in a quick match; in every other case, also without
    // a GameManager, the value is 3.5.
    aiRandomShootTime =
        isHe && quickMatch ? static_cast<float>(engine::Random::Range(4, 6)) : kCareerAiShootTime;
}

void ShooterController::Shoot(float power, float xDir, float yDir) {
    // A swipe may fire the computer's kick early; his own timer must not kick the ball again.
    isShooted = true;
    transform().SetPosition(RunUpSpot());
    if (anim) anim->SetTrigger("Shoot");
    if (ballScript) ballScript->Shoot(power, xDir, yDir);
}

void ShooterController::Update() {
    if (!isAiShooter) return;
    aiShooterTimer += engine::Time::deltaTime();
    if (aiShooterTimer > aiRandomShootTime && !isShooted) {
        // The ball draws the computer's aim and power; the arguments carry nothing.
        Shoot(kComputerPower, 0.0f, 0.0f);
        isShooted = true;
    }
}

void ShooterController::AnimatorTimingForce() {
    if (ballScript) ballScript->AddForce();
}

void ShooterController::GkTimingAnim() {
    if (matchScript) matchScript->GkFlyAnim();
}

void ShooterController::ShootFinalization(bool isGoal) {
    if (!anim) return;
    // Layer 1 exists only if the animator has at least two layers.
    if (anim->layerCount() > 1) anim->SetLayerWeight(1, 1.0f);
    if (isGoal) {
        anim->SetTrigger("Happy" + std::to_string(engine::Random::Range(0, 5)));
    } else {
        anim->SetTrigger("Sad" + std::to_string(engine::Random::Range(0, 3)));
    }
}

void ShooterController::AfterAnim() {
    // Marks the kick as done, so the timer in Update cannot start one while he runs.
    isShooted = true;
    if (!anim) anim = GetComponent<engine::Animator>();
    if (anim) anim->SetTrigger("Run");
    if (mesh) mesh->SetActive(true);
}

void ShooterController::Dress(const TeamController& team) {
    // Stored before the rig is looked for, so a footballer without one still carries the badge.
    SetAmblemOnShirt(team.teamShirtAmblem);
    auto* rig = GetComponentInChildren<engine::HumanoidRig>(true);
    if (!rig) return;
    // The shoes are taken from shoesNum, which Awake works out, so dressing him earlier would give
    // material 0.
    auto look = ToRigAppearance<engine::HumanoidLook>(
        isKeeper ? team.teamKeeperShirtColor : team.teamMainShirtColor,
        isKeeper ? team.teamKeeperNumColor : team.teamShirtNumColor, "");
    // The badge is the team's flag; looks that agree share one mesh, so it is built once a team.
    look.emblemSwatch =
        amblemOnShirt.Swatch(engine::HumanoidLook::kEmblemColumns, engine::HumanoidLook::kEmblemRows);
    rig->SetAppearance(look);
}

}  // namespace game
