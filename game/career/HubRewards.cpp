#include "game/career/HubRewards.h"

#include "game/core/Counters.h"

namespace game {

HubRewards::Rewards HubRewards::For(int currentRound, int matchResult, int drawnOffer) {
    constexpr int kFirstGroupRound = 5;
    if (matchResult == 2) return {"You Lose!", 0, 0, 100, kExpBoost - kFirstBoost};
    if (matchResult == 0) return {"Draw!", 100, 2, 150, drawnOffer};
    if (currentRound < kFirstGroupRound) return {"You Win!", 300, 6, 300, drawnOffer};
    // Each round further pays more: 300 for match-day 1 up to 900 for the final.
    const int step = currentRound - 2;
    return {"You Win!", step * 100, 2 * step, step * 100, drawnOffer};
}

HubRewards::Rewards HubRewards::Boosted(Rewards rewards, int rewardNum) {
    // Multiplied as counters are added: a hand-edited huge reward stays at the top.
    const auto times = [](int value, int factor) {
        int out = 0;
        for (int i = 0; i < factor; ++i) Counters::AddTo(out, value);
        return out;
    };
    if (rewardNum == kCashBoost) rewards.cash = times(rewards.cash, 3);
    if (rewardNum == kGemBoost) rewards.gem = times(rewards.gem, 2);
    if (rewardNum == kExpBoost) rewards.exp = times(rewards.exp, 5);
    return rewards;
}

}  // namespace game
