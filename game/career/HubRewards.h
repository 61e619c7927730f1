#pragma once

#include <string>

namespace game {

// What a career match pays in the hub, by round and result, and the three reward boosts a
// rewarded advert buys on the after-match panel.
class HubRewards {
public:
    // Reward numbers of the boosts; offer k of the panel is reward number kFirstBoost + k.
    static constexpr int kCashBoost = 3;  // cash x3
    static constexpr int kGemBoost = 4;   // gems x2
    static constexpr int kExpBoost = 5;   // experience x5
    static constexpr int kFirstBoost = kCashBoost;
    static constexpr int kOffers = 3;

    struct Rewards {
        std::string result;  // "You Win!", "Draw!" or "You Lose!"
        int cash = 0;
        int gem = 0;
        int exp = 0;
        int offer = 0;  // the boost offered, 0 to 2
        bool operator==(const Rewards&) const = default;
    };

    // `matchResult` 0 draw, 1 won, 2 lost; `drawnOffer` is the panel's draw from 0 to 2, which a
    // loss replaces with the experience boost (nothing else was paid to boost).
    static Rewards For(int currentRound, int matchResult, int drawnOffer);
    // The rewards with one boost taken; any other reward number changes nothing.
    static Rewards Boosted(Rewards rewards, int rewardNum);
    static bool IsBoost(int rewardNum) { return rewardNum >= kCashBoost && rewardNum <= kExpBoost; }
};

}  // namespace game
