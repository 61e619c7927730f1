/*
 * Passes rewarded-advert requests from the screens to RewardedAdsButton through a static instance,
 * asking for the first load in Start.
 */
#include "game/frontend/AdsManager.h"

#include "engine/core/Log.h"
#include "game/frontend/RewardedAdsButton.h"

namespace game {

AdsManager* AdsManager::instance = nullptr;

void AdsManager::Awake() {
    instance = this;
}

void AdsManager::Start() {
    LoadRewardAd();
}

void AdsManager::OnDestroy() {
    // A newer manager may already hold the slot, so only the current holder clears it.
    if (instance == this) instance = nullptr;
}

void AdsManager::LoadRewardAd() {
    if (rewardedAdsButton) rewardedAdsButton->LoadAd();
}

void AdsManager::ShowRewardAd(int rN) {
    if (!rewardedAdsButton) {
        engine::Log::Warning("adverts: no advert controller; reward ", rN, " not offered");
        return;
    }
    rewardedAdsButton->ShowAd(rN);
}

}  // namespace game
