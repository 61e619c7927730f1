/*
 * Takes one lesson target from being shown to being hit. Enabling the object resets it, and a
 * ball's sphere entering the trigger leads to Hit. There a free-kick target marks the ball and
 * stops, while a training target moves the lesson on: either a delayed call swaps it for its next
 * sibling, or the lesson manager is told to finish and advance. The hited flag links these steps,
 * since it blocks further hits until the object is enabled again.
 */
#include "game/training/TrainingLobut.h"

#include "engine/core/Engine.h"
#include "engine/core/Events.h"
#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/AudioManager.h"
#include "game/freekick/FreekickBall.h"
#include "game/frontend/AdsManager.h"
#include "game/frontend/RewardedAdsButton.h"
#include "game/training/MainTuto.h"
#include "game/training/TrainingBall.h"
#include "game/training/TrainingManager.h"

namespace game {

void TrainingLobut::OnEnable() {
    hited = false;
    if (lobutMat) lobutMat->color = blue;
    if (!particle) particle = GetComponentInChildren<engine::ParticleSystem>(true);
    if (!audioManager) audioManager = engine::FindObjectOfType<AudioManager>();
}

void TrainingLobut::OnTriggerEnter(engine::Collider* other) {
    // Only a ball counts: a keeper's hand is a sphere too, and a net capsule rides along with a ball.
    auto* sphere = dynamic_cast<engine::SphereCollider*>(other);
    if (!sphere || hited) return;
    engine::GameObject& ball = sphere->gameObject();
    if (!ball.GetComponent<TrainingBall>() && !ball.GetComponent<FreekickBall>()) return;
    Hit(ball);
}

void TrainingLobut::Hit(engine::GameObject& ball) {
    // Set first and left set, so the ball rolling about during the 2 seconds before the swap
    // cannot schedule a second one.
    hited = true;
    if (lobutMat) lobutMat->color = green;
    if (particle) particle->Emit(kHitBurst);
    if (audioManager) audioManager->PlayThisSound(0);
    engine::Events::Emit({{"event", "target_hit"}, {"num", lobutNum}});
    if (isFreekick) {
        if (auto* freekickBall = ball.GetComponent<FreekickBall>()) freekickBall->targetHited = true;
        return;
    }
    // With kLastTarget at 2, targets 0 and 1 schedule their successor and target 2 ends the
    // lesson.
    if (lobutNum < kLastTarget) {
        Invoke(&TrainingLobut::ShowNextLobut, kNextTargetDelay);
    } else {
        EndTraining();
    }
}

void TrainingLobut::EndTraining() {
    auto* manager = engine::FindObjectOfType<TrainingManager>();
    // The footballer still calls NewShoot when he is back on his spot; this flag makes CreateBall
    // refuse him another ball.
    if (manager) manager->itsDone = true;
    if (AdsManager::instance && AdsManager::instance->rewardedAdsButton)
        AdsManager::instance->rewardedAdsButton->ShowAd(RewardedAdsButton::kNoReward);
    gameObject().SetActive(false);
    engine::Events::Emit({{"event", "lesson"},
                          {"scene", "tutoPenalty"},
                          {"num", MainTuto::kPenaltyLesson},
                          {"result", "hit"}});
    // From the shooting step this raises tutoNum from 0 to 1, the "Well done" step.
    if (manager) manager->NextBut();
}

void TrainingLobut::ShowNextLobut() {
    TrainingLobut* next = Sibling(lobutNum + 1);
    gameObject().SetActive(false);
    // Showing the sibling runs its OnEnable, which turns it blue and lets it be hit.
    if (next) next->gameObject().SetActive(true);
}

TrainingLobut* TrainingLobut::Sibling(int num) const {
    const engine::Transform* parent = transform().parent();
    if (!parent) return nullptr;
    for (int i = 0; i < parent->childCount(); ++i) {
        auto* lobut = parent->GetChild(i)->gameObject().GetComponent<TrainingLobut>();
        if (lobut && lobut->lobutNum == num) return lobut;
    }
    return nullptr;
}

}  // namespace game
