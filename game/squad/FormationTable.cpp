/*
 * Answers questions about a numbered formation from two constant tables that share one index, the
 * formation number less kFirst. Label and PositionOfSlot go through Find and so give an empty
 * result for an unknown number, while BoardPosition checks the number itself before it reads the
 * board. Nothing here changes at run time, so the calls may come in any order.
 */
#include "game/squad/FormationTable.h"

#include <array>

namespace game {

namespace {

// Row order is the formation number, so row 0 is number 1. kBoard must keep the same order, and
// the three counts of a row add up to kStarters.
constexpr std::array<FormationTable::Shape, 8> kShapes{{
    {"4-5-1", 4, 5, 1},
    {"4-4-2", 4, 4, 2},
    {"4-3-3", 4, 3, 3},
    {"3-4-3", 3, 4, 3},
    {"3-5-2", 3, 5, 2},
    {"3-6-1", 3, 6, 1},
    {"5-4-1", 5, 4, 1},
    {"5-3-2", 5, 3, 2},
}};

// Pitch buttons 1 to 10 by formation: the board the designers drew, goal at the bottom.
constexpr std::array<std::array<std::array<float, 2>, 10>, 8> kBoard{{
    {{{-180, -174}, {180, -174}, {-61, -219}, {61, -219}, {0, -90}, {-61, 33}, {61, 33}, {-185, 63}, {185, 63}, {0, 250}}},
    {{{-180, -174}, {180, -174}, {-61, -219}, {61, -219}, {-61, 33}, {61, 33}, {-185, 63}, {185, 63}, {-80, 240}, {80, 240}}},
    {{{-180, -174}, {180, -174}, {-61, -219}, {61, -219}, {0, -90}, {-61, 33}, {61, 33}, {-150, 220}, {150, 220}, {0, 250}}},
    {{{-140, -219}, {0, -219}, {140, -219}, {-61, 33}, {61, 33}, {-185, 63}, {185, 63}, {-150, 220}, {150, 220}, {0, 250}}},
    {{{-140, -219}, {0, -219}, {140, -219}, {0, -90}, {-61, 33}, {61, 33}, {-185, 63}, {185, 63}, {-80, 240}, {80, 240}}},
    {{{-140, -219}, {0, -219}, {140, -219}, {-61, -90}, {61, -90}, {-61, 105}, {61, 105}, {-185, 9}, {185, 9}, {0, 250}}},
    {{{-140, -219}, {0, -219}, {140, -219}, {-184, -101}, {184, -101}, {-61, 33}, {61, 33}, {-185, 63}, {185, 63}, {0, 250}}},
    {{{-140, -219}, {0, -219}, {140, -219}, {-184, -101}, {184, -101}, {0, -90}, {-61, 33}, {61, 33}, {-80, 240}, {80, 240}}},
}};

constexpr engine::Vector2 kKeeperSpot{-5.0f, -350.0f};

}  // namespace

std::optional<FormationTable::Shape> FormationTable::Find(int formationSortNum) {
    if (!IsKnown(formationSortNum)) return std::nullopt;
    return kShapes[static_cast<size_t>(formationSortNum - kFirst)];
}

std::string FormationTable::Label(int formationSortNum) {
    const auto shape = Find(formationSortNum);
    return shape ? shape->label : "";
}

// Slots are cut into lines from the back: in 4-3-3 slots 0-3 give 0, 4-6 give 1 and 7-9 give 2,
// while 10-15 give kOwnPosition.
std::optional<int> FormationTable::PositionOfSlot(int formationSortNum, int slot) {
    const auto shape = Find(formationSortNum);
    if (!shape || slot < 0 || slot >= kOutfieldSlots) return std::nullopt;
    if (slot >= kStarters) return kOwnPosition;
    if (slot < shape->defenders) return 0;
    if (slot < shape->defenders + shape->midfielders) return 1;
    return 2;
}

std::optional<engine::Vector2> FormationTable::BoardPosition(int formationSortNum, int button) {
    // Tested before the formation, so the keeper has a spot even for an unknown number.
    if (button == 0) return kKeeperSpot;
    if (!IsKnown(formationSortNum) || button < 1 || button >= kPitchButtons) return std::nullopt;
    const auto& spot = kBoard[static_cast<size_t>(formationSortNum - kFirst)][static_cast<size_t>(button - 1)];
    return engine::Vector2(spot[0], spot[1]);
}

// The reserve keeper's button holds no outfield slot, so the bench is shifted by one more: 10
// gives 9, 12 gives 10 and 17 gives 15. Numbers out of range give -1 too.
int FormationTable::SlotOfButton(int button) {
    if (button >= 1 && button <= kStarters) return button - 1;
    if (button > kReserveKeeperButton && button < kButtons) return button - 2;
    return -1;
}

}  // namespace game
