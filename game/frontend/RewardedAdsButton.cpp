/*
 * Sits between the advert service and the screens that give rewards. ShowAd remembers the reward
 * number and starts the advert; the service reports back through the OnAdvert methods, and a
 * completed showing sends the remembered number through RouteReward. A single rewardNum is kept,
 * so it belongs to the latest ShowAd call.
 */
#include "game/frontend/RewardedAdsButton.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/AdvertService.h"
#include "game/frontend/HubRewardReceiver.h"
#include "game/frontend/PlayModeRewardReceiver.h"

namespace game {

void RewardedAdsButton::Awake() {
    // Loading, showing and the completion check share this id, so it must be set before LoadAd or
    // ShowAd is called.
    _adUnitId = _androidAdUnitId;
}

void RewardedAdsButton::LoadAd() {
    engine::Log::Info("adverts: loading ", _adUnitId);
    engine::AdvertService::Load(_adUnitId, *this);
}

void RewardedAdsButton::ShowAd(int rewN) {
    // Stored before Show, because RouteReward reads this field and not a value from the callback.
    rewardNum = rewN;
    engine::AdvertService::Show(_adUnitId, *this, rewN);
    LoadAd();
}

void RewardedAdsButton::OnAdvertLoaded(const std::string& adUnitId) {
    engine::Log::Info("adverts: loaded ", adUnitId);
}

void RewardedAdsButton::OnAdvertLoadFailed(const std::string& adUnitId, const std::string& error,
                                           const std::string& message) {
    engine::Log::Warning("adverts: loading ", adUnitId, " failed: ", error, " - ", message);
}

void RewardedAdsButton::OnAdvertShowFailed(const std::string& adUnitId, const std::string& error,
                                           const std::string& message) {
    engine::Log::Warning("adverts: showing ", adUnitId, " failed: ", error, " - ", message);
}

void RewardedAdsButton::OnAdvertShowComplete(const std::string& adUnitId, engine::AdvertCompletion state) {
    // Skipped or cut short: no reward, and the asking screen keeps its state.
    if (adUnitId != _adUnitId || state != engine::AdvertCompletion::Completed) return;
    engine::Log::Info("adverts: ", adUnitId, " completed, reward ", rewardNum);
    RouteReward();
    LoadAd();
}

void RewardedAdsButton::RouteReward() {
    // This test has to come first: 100 is above the hub limit and is not the retry number, so it
    // would otherwise reach the quick-match doubling.
    if (rewardNum == kNoReward) return;
    if (rewardNum < kHubRewardLimit) {
        if (auto* hub = engine::FindObjectOfType<HubRewardReceiver>()) {
            hub->GiveReward(rewardNum);
        } else {
            engine::Log::Info("adverts: hub reward ", rewardNum, " asked outside the hub; ignored");
        }
        return;
    }
    auto* director = engine::FindObjectOfType<PlayModeRewardReceiver>();
    if (!director) {
        engine::Log::Warning("adverts: no play-mode director for reward ", rewardNum);
        return;
    }
    if (rewardNum == kRetrySetPiece) {
        director->TryAgainYesButtonClicked();
    } else {
        // Whatever is left lands here, for example 6 or 50; the director receives the number
        // itself.
        director->QuickMatchDoubleAdsButtons(rewardNum);
    }
}

}  // namespace game
