#pragma once

namespace game {

// The squad screens on their own, for developers until the hub and the match screen carry them:
// "Tactics" is the hub's tactic panel (free changes, saved on closing) with the set-piece taker
// panel; "TacticsMatch" is the match screen's two line-up lists and its tactic panel in a match
// that has kicked off, where swaps are substitutions with their limit. Both run the tactics bot
// when --autoplay names its keys.
class TacticsScene {
public:
    static constexpr const char* kName = "Tactics";
    static constexpr const char* kMatchName = "TacticsMatch";

    static void Build();
    static void BuildMatch();
};

}  // namespace game
