#pragma once

namespace game {

// What the play-mode director offers a finished rewarded advert: the set-piece retry and the
// quick-match doubling. The director implements it; the advert controller finds it in the scene.
class PlayModeRewardReceiver {
public:
    virtual ~PlayModeRewardReceiver() = default;
    virtual void TryAgainYesButtonClicked() = 0;
    virtual void QuickMatchDoubleAdsButtons(int rewardNum) = 0;
};

}  // namespace game
