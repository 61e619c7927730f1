#pragma once

namespace game {

// What the hub offers a finished rewarded advert: its rewards 0 to 5. The hub implements it; the
// advert controller finds it in the scene.
class HubRewardReceiver {
public:
    virtual ~HubRewardReceiver() = default;
    virtual void GiveReward(int rewardNum) = 0;
};

}  // namespace game
