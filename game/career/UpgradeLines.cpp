/*
 * Holds the table of upgrade titles and values, and the arithmetic that maps a button to its line
 * and level. ValuesFor walks the lines, reading the table through ValueAt and writing through
 * ValueOf, whose cases must match the order of the table's rows.
 */
#include "game/career/UpgradeLines.h"

namespace game {

namespace {

// The value's index is the level itself, so entry 0 is what an unimproved line gives.
struct LineRow {
    const char* title;
    std::array<int, UpgradeLines::kTopLevel + 1> values;  // at level 0 to 3
};

// The designers' titles, spelling included.
constexpr std::array<LineRow, UpgradeLines::kLines> kTable{{
    {"Increase +Value Per Speech", {20, 30, 40, 50}},
    {"Deacrease Cost Per Speech", {200, 160, 100, 60}},
    {"Deacrease -Value After A Game", {35, 30, 25, 15}},
    {"Increase -Value Per Massage", {15, 20, 30, 45}},
    {"Deacrease Cost Per Massage", {200, 160, 100, 60}},
    {"Deacrease +Value After A Game", {50, 40, 30, 15}},
}};

bool IsButton(int button) {
    return button >= 1 && button <= UpgradeLines::kButtons;
}

}  // namespace

int UpgradeLines::LineOf(int button) {
    return IsButton(button) ? (button - 1) / kTopLevel : -1;
}

int UpgradeLines::LevelOf(int button) {
    return IsButton(button) ? (button - 1) % kTopLevel + 1 : -1;
}

const char* UpgradeLines::Title(int line) {
    return line >= 0 && line < kLines ? kTable[static_cast<size_t>(line)].title : "";
}

int UpgradeLines::ValueAt(int line, int level) {
    if (line < 0 || line >= kLines || level < 0 || level > kTopLevel) return 0;
    return kTable[static_cast<size_t>(line)].values[static_cast<size_t>(level)];
}

// A line outside the enum falls to tirDown, so callers pass a checked line.
int& UpgradeLines::ValueOf(Values& values, int line) {
    switch (line) {
        case MotUp: return values.motUp;
        case MotCost: return values.motCost;
        case MotDown: return values.motDown;
        case TirUp: return values.tirUp;
        case TirCost: return values.tirCost;
        default: return values.tirDown;
    }
}

UpgradeLines::Values UpgradeLines::ValuesFor(const Levels& levels, Values from) {
    for (int line = 0; line < kLines; ++line) {
        const int level = levels[static_cast<size_t>(line)];
        if (level >= 0 && level <= kTopLevel) ValueOf(from, line) = ValueAt(line, level);
    }
    return from;
}

}  // namespace game
