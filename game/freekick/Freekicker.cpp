/*
 * Carries the taker from his placement through the run-up to his reaction. InitFreekicker picks
 * the style, and InitFreekickerPosition then uses it to place him and the camera and to create the
 * start panel. FreekickStart triggers the run-up animation, whose hit message stops the clock at
 * contact. From there a computer taker shoots after a random real-time wait, while a player gets
 * the hand hint. FinalizeMove plays the outcome, and after a goal Update moves him until he
 * celebrates.
 */
#include "game/freekick/Freekicker.h"

#include <array>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/EffectSound.h"
#include "game/freekick/FreekickAnimators.h"
#include "game/freekick/FreekickCamera.h"
#include "game/freekick/FreekickPlayManager.h"
#include "game/freekick/FreekickStarterCanvas.h"

namespace game {

namespace {
// Indexed by style number; the values run d, h, c, b, e, oppositeFoot.
constexpr std::array<Freekicker::Placement, Freekicker::kStyles> kPlacements{{
    {2.38f, 0.0f, 4.57f, 34.0f, 4.4f, true},
    {2.4f, 0.0f, 1.67f, 67.5f, 3.3f, false},
    {1.45f, 0.0f, 2.052f, 45.0f, 2.5f, false},
    {1.6f, 0.0f, 2.87f, 30.0f, 2.9f, false},
    {1.38f, 0.02f, 1.75f, 46.8f, 2.0f, true},
    {0.95f, 0.02f, 1.7f, 30.0f, 2.2f, false},
    {2.15f, 0.0f, 4.4f, 30.0f, 4.4f, false},
}};
}  // namespace

const Freekicker::Placement& Freekicker::PlacementFor(int shootTip) {
    // A style outside the table falls back to style 0.
    if (shootTip < 0 || shootTip >= kStyles) shootTip = 0;
    return kPlacements[static_cast<size_t>(shootTip)];
}

// Limits on shootPower are strict: freekickP 10 with shootPower 12 gives style 2, and anything
// above 12 gives 5. A freekickP of exactly 6 or 12 belongs to the higher band.
int Freekicker::StyleFor(float freekickP, float shootPower) {
    if (freekickP < 6.0f) return shootPower > 12.0f ? 0 : 3;
    if (freekickP < 12.0f) return shootPower > 12.0f ? 5 : 2;
    if (shootPower > 15.0f) return 6;
    return freekickP > 15.0f ? 1 : 4;
}

void Freekicker::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
    // The first slot stands for the whole array: if it is filled, the sets already there are kept.
    if (freekickAOCs[0] == nullptr) freekickAOCs = FreekickAnimators::Styles();
    // Guards against a second registration, which would handle one contact twice.
    if (!eventsRegistered) {
        eventsRegistered = true;
        RegisterMessage("AnimKeyFrameHitBall",
                        [this](const engine::MessageArgument&) { AnimKeyFrameHitBall(); });
    }
}

void Freekicker::InitFreekicker(bool isLe, float freekickP) {
    isLeft = isLe;
    // A freekickP of 10 gives 10 / 20 + 0.15 = 0.65; above 17 the result exceeds 1, as nothing
    // caps it.
    shootAccuracy = AccuracyFor(freekickP);
    shootTip = StyleFor(freekickP, shootPower);
    if (animator) {
        animator->SetRuntimeAnimatorController(freekickAOCs[static_cast<size_t>(shootTip)]);
        // The run-up carries him to the ball.
        animator->applyRootMotion = true;
    }
}

// Call after InitFreekicker, because the placement depends on isLeft and shootTip.
void Freekicker::InitFreekickerPosition(const engine::Vector3& stPos, int crSP, FreekickCamera* fCam) {
    freekickCamera = fCam;
    startPos = stPos;
    const Placement& place = PlacementFor(shootTip);
    if (animator) animator->SetBool("isLeft", place.oppositeFoot ? !isLeft : isLeft);
    if (fCam) fCam->SetCamPos(crSP, isLeft);

    const float side = isLeft ? 1.0f : -1.0f;
    // In style 1 a left-footer stands 2.4 to +x and 1.67 behind the ball, turned by -67.5 degrees;
    // a right-footer is mirrored.
    transform().SetLocalPosition(stPos + engine::Vector3(side * place.d, place.h, -place.c));
    transform().SetLocalEulerAngles({0.0f, -side * place.b, 0.0f});
    tempFloForCameraZ = place.e;
    FreekickPlayManager* director = FreekickPlayManager::freekickPlayManager;
    if (fCam) {
        // Style 1 has e = 3.3, so the camera gets (4.4 - 3.3) * 2 = 2.2; styles with e = 4.4 get
        // no shift.
        fCam->AddPositionZValueToCamera((kCameraDepthReference - place.e) * 2.0f);
        fCam->FrameBall(director ? director->ToWorld(stPos) : stPos);
    }

    if (freekickStarterP && director) {
        // Removes the panel of an earlier placement, so that two do not take taps.
        if (tempFreekickStarterO) engine::Destroy(tempFreekickStarterO.Get());
        tempFreekickStarterO = engine::Instantiate(freekickStarterP, &director->transform());
        if (auto* canvas = tempFreekickStarterO->GetComponentInChildren<FreekickStarterCanvas>(true))
            canvas->FindFreekicker(this, stPos);
    }
}

FreekickStarterCanvas* Freekicker::starter() const {
    return tempFreekickStarterO ? tempFreekickStarterO->GetComponentInChildren<FreekickStarterCanvas>(true)
                                : nullptr;
}

void Freekicker::FreekickStart(bool isAI) {
    isAIFreekicker = isAI;
    EffectSound::Play("whistle");  // the referee lets the run-up begin
    Trigger("shoot");
}

void Freekicker::AnimKeyFrameHitBall() {
    // Stops scaled time for both kinds of taker. The player's branch leaves it stopped while he
    // draws.
    engine::Time::SetTimeScale(0.0f);
    FreekickPlayManager* director = FreekickPlayManager::freekickPlayManager;
    if (isAIFreekicker) {
        StartCoroutine(AIFreekickTimer(engine::Random::Range(kAiWaitMin, kAiWaitMax)));
        return;
    }
    if (director) director->freekickStarted = true;
    if (FreekickStarterCanvas* canvas = starter()) canvas->ShowTutorial();
}

engine::Routine Freekicker::AIFreekickTimer(float rndTime) {
    // Must wait in real time: at time scale 0 a scaled wait would never end.
    co_await engine::WaitForSecondsRealtime{rndTime};
    engine::Time::SetTimeScale(1.0f);
    if (FreekickPlayManager* director = FreekickPlayManager::freekickPlayManager) director->ShootFreekick();
}

void Freekicker::DisableTutorial() {
    if (tempFreekickStarterO) tempFreekickStarterO->SetActive(false);
}

void Freekicker::FinalizeMove(bool isGol) {
    if (!isGol) {
        Trigger("sad" + std::to_string(engine::Random::Range(0, FreekickAnimators::kSadVariants)));
        return;
    }
    finalizeMove = true;
    Trigger("goalRun");
    goalRunTarget = engine::Random::Range(0, 2) == 0 ? afterGoalRunPosL : afterGoalRunPosR;
    engine::Vector3 toward = goalRunTarget - transform().localPosition();
    toward.y = 0.0f;
    // Skips the turn when he is already at the target, where normalising would divide by zero.
    if (glm::length(toward) > 0.01f)
        transform().SetLocalRotation(engine::LookRotation(glm::normalize(toward)));
}

void Freekicker::Update() {
    if (!finalizeMove) return;
    // The run is played in place; he covers the ground himself.
    engine::Vector3 at = transform().localPosition();
    engine::Vector3 toward = goalRunTarget - at;
    toward.y = 0.0f;
    const float step = kGoalRunSpeed * engine::Time::deltaTime();
    // Moves only while more than one step remains, so he cannot overshoot and jitter about the
    // target.
    if (glm::length(toward) > step) transform().SetLocalPosition(at + glm::normalize(toward) * step);
    // The run ends on crossing this depth, not on arrival: the default targets lie at z = -6.27,
    // 10 beyond it.
    if (transform().localPosition().z > kCelebrationZ) {
        finalizeMove = false;
        Trigger("happy" + std::to_string(engine::Random::Range(0, FreekickAnimators::kHappyVariants)));
    }
}

void Freekicker::Trigger(const std::string& name) {
    if (animator) animator->SetTrigger(name);
}

}  // namespace game
