#pragma once

#include <array>
#include <string>

namespace game {

// The upgrade shop's six lines of three levels, and the action values the hub's team care and
// after-match step read from them. Buttons 1 to 18 run through the lines in table order, three a
// line, one a level.
class UpgradeLines {
public:
    static constexpr int kLines = 6;
    static constexpr int kTopLevel = 3;
    static constexpr int kButtons = kLines * kTopLevel;
    enum Line { MotUp = 0, MotCost, MotDown, TirUp, TirCost, TirDown };

    // What a speech and a massage cost and do, and what a match takes.
    struct Values {
        int tirCost = 200;
        int motCost = 200;
        int tirUp = 15;
        int motUp = 20;
        int tirDown = 50;
        int motDown = 35;
        bool operator==(const Values&) const = default;
    };
    using Levels = std::array<int, kLines>;  // by Line

    // The button's line and the level it buys (1 to 3); -1 for a number outside 1 to 18.
    static int LineOf(int button);
    static int LevelOf(int button);
    static const char* Title(int line);
    // The line's action value at a level 0 to 3.
    static int ValueAt(int line, int level);
    // Each value from its line's level; a level outside 0 to 3 leaves that value as it was.
    static Values ValuesFor(const Levels& levels, Values from);
    static int& ValueOf(Values& values, int line);
    // A level is bought after the one before it, and only with its price in gems.
    static bool CanSelect(int lineLevel, int level) { return lineLevel == level - 1; }
    static bool CanBuy(int lineLevel, int level, int gems, int price) {
        return CanSelect(lineLevel, level) && gems >= price;
    }
};

}  // namespace game
