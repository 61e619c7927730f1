#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/platform/AdvertListener.h"

namespace game {

// Keeps one rewarded advert loaded, shows it with a reward number and, when it was watched to the
// end, hands the reward to the screen that asked for it.
class RewardedAdsButton : public engine::Component, public engine::AdvertListener {
public:
    // Reward numbers.
    static constexpr int kNoReward = 100;
    static constexpr int kRetrySetPiece = 99;
    static constexpr int kHubRewardLimit = 6;  // below this: the hub's rewards

    std::string _androidAdUnitId;
    std::string _iOSAdUnitId;
    std::string _adUnitId;
    int rewardNum = 0;

    void Awake() override;

    void LoadAd();
    void ShowAd(int rewN);

    void OnAdvertLoaded(const std::string& adUnitId) override;
    void OnAdvertLoadFailed(const std::string& adUnitId, const std::string& error,
                            const std::string& message) override;
    void OnAdvertShowFailed(const std::string& adUnitId, const std::string& error,
                            const std::string& message) override;
    void OnAdvertShowComplete(const std::string& adUnitId, engine::AdvertCompletion state) override;

private:
    void RouteReward();
};

}  // namespace game
