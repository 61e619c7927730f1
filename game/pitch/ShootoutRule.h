#pragma once

namespace game {

// When a shoot-out is over: five kicks each, then sudden death after each pair. The table and the
// commentator both ask it.
class ShootoutRule {
public:
    static constexpr int kRegularKicks = 5;
    enum class Outcome { PlayOn, Won, Lost };

    // After `total` kicks, with t1 the player's goals and t2 the opponent's.
    static Outcome Decide(int total, int t1, int t2, bool playerKicksFirst);
};

}  // namespace game
