#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class RewardedAdsButton;

// The screens' way to rewarded adverts. The game has no banners or interstitials, so those calls
// do nothing.
class AdsManager : public engine::Component {
public:
    static AdsManager* instance;

    engine::Ref<RewardedAdsButton> rewardedAdsButton;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void LoadRewardAd();
    void ShowRewardAd(int rN);
    void ShowBanner() {}
    void DestroyBanner() {}
    void LoadInterAd() {}
    void ShowInterAd() {}
};

}  // namespace game
