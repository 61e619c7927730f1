#pragma once

#include <optional>
#include <string>

#include "engine/core/MathTypes.h"

namespace game {

// The eight formations: their labels, how the ten outfield starters split into lines, which
// position each line-up slot plays, and where the tactic board puts its pitch buttons.
class FormationTable {
public:
    static constexpr int kFirst = 1;
    static constexpr int kLast = 8;
    static constexpr int kStarters = 10;
    static constexpr int kOutfieldSlots = 16;
    static constexpr int kButtons = 18;     // 0 keeper, 1-10 starters, 11 reserve keeper, 12-17 bench
    static constexpr int kPitchButtons = 11;
    static constexpr int kReserveKeeperButton = 11;
    static constexpr int kOwnPosition = 3;  // a substitute or the reserve keeper plays his own

    struct Shape {
        const char* label;
        int defenders;
        int midfielders;
        int forwards;
    };

    static bool IsKnown(int formationSortNum) { return formationSortNum >= kFirst && formationSortNum <= kLast; }
    // Nothing for a number outside 1 to 8: such a formation places and labels nothing.
    static std::optional<Shape> Find(int formationSortNum);
    static std::string Label(int formationSortNum);
    // The position (0 defender, 1 midfielder, 2 forward, 3 his own) outfield slot `slot` plays.
    static std::optional<int> PositionOfSlot(int formationSortNum, int slot);
    // Where pitch button 0 to 10 stands, in board units from the pitch picture's centre (the
    // board is kBoardSize across); button 0 (the keeper) stands for any formation.
    static std::optional<engine::Vector2> BoardPosition(int formationSortNum, int button);
    static constexpr float kBoardWidth = 460.0f;
    static constexpr float kBoardHeight = 800.0f;

    static bool IsBench(int slot) { return slot >= kStarters; }
    // Outfield slot to tactic button and back; keeper slot 0 is button 0, 1 is button 11.
    static int ButtonOfSlot(int slot) { return slot < kStarters ? slot + 1 : slot + 2; }
    static int ButtonOfKeeper(int keeperSlot) { return keeperSlot == 0 ? 0 : kReserveKeeperButton; }
    static bool IsKeeperButton(int button) { return button == 0 || button == kReserveKeeperButton; }
    // -1 for a keeper button.
    static int SlotOfButton(int button);
};

}  // namespace game
