/*
 * Checks how PendingChanges folds a run of swaps into the off-and-on pairs still to be made.
 * Lineup does the work of the list and the panel without an engine: it swaps two shirts and
 * records the swap, and the tests then compare the pairs, the slots kept for them and the marked
 * buttons.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "game/squad/FormationTable.h"
#include "game/squad/PendingChanges.h"

namespace game {
namespace {

// The squad's shirt numbers by slot, swapped as the line-up list swaps them, with each swap
// recorded the way the tactic panel records it.
struct Lineup {
    std::vector<int> shirts;
    PendingChanges pending;
    Lineup() {
        for (int slot = 0; slot < 16; ++slot) shirts.push_back(slot + 2);  // slot s wears s + 2
    }
    // The shirt has to be one of 2 to 17: a missing one would give 16, one past the last slot.
    int Slot(int shirt) const {
        return static_cast<int>(std::find(shirts.begin(), shirts.end(), shirt) - shirts.begin());
    }
    void Swap(int shirtA, int shirtB) {
        const int a = Slot(shirtA), b = Slot(shirtB);
        std::swap(shirts[static_cast<size_t>(a)], shirts[static_cast<size_t>(b)]);
        // Record is given the shirts as they stand after the swap, so it comes last.
        pending.Record(FormationTable::ButtonOfSlot(a), FormationTable::ButtonOfSlot(b), false, shirts);
    }
    std::vector<std::pair<int, int>> Pairs() const {  // (off, on) by shirt
        std::vector<std::pair<int, int>> out;
        for (size_t i = 0; i < pending.exitingPlayersNum.size(); ++i)
            out.emplace_back(pending.exitingPlayersNum[i], pending.enteringPlayersNum[i]);
        return out;
    }
};

// Starters wear 2 to 11, the bench 12 to 17.
TEST(PendingChanges, SwapsFoldIntoThePairsThatClosingWillMake) {
    using Pairs = std::vector<std::pair<int, int>>;
    // Swaps name shirts, not slots. In the fourth case 2 and 12 trade slots 0 and 10, then 2, now
    // in slot 10, trades with 5 in slot 3. So 5 ends on the bench and 12 among the starters: 5
    // off, 12 on.
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> swaps;
        Pairs expected;
    } cases[] = {
        {"one substitution", {{2, 12}}, {{2, 12}}},
        {"swapped and back again", {{2, 12}, {12, 2}}, {}},
        {"A off for B, then B off for C: A off, C on", {{2, 12}, {12, 13}}, {{2, 13}}},
        {"A off for B, then A back on for D: D off, B on", {{2, 12}, {2, 5}}, {{5, 12}}},
        {"two starters: nothing", {{2, 5}}, {}},
        {"two substitutes: nothing", {{12, 13}}, {}},
        {"two pairs, the first undone", {{2, 12}, {3, 13}, {12, 2}}, {{3, 13}}},
    };
    for (const auto& c : cases) {
        Lineup lineup;
        for (const auto& [a, b] : c.swaps) lineup.Swap(a, b);
        EXPECT_EQ(lineup.Pairs(), c.expected) << c.what;
        // Every pair knows where its two footballers stand now, and only they carry the mark.
        ASSERT_EQ(lineup.pending.enteringPlayersIndexNum.size(), c.expected.size()) << c.what;
        std::vector<int> marked;
        for (size_t i = 0; i < c.expected.size(); ++i) {
            // The entering index is the bench slot, where the footballer going off now stands; the
            // exiting index is the starting slot, now held by the one coming on.
            const int benchSlot = lineup.pending.enteringPlayersIndexNum[i];
            const int starterSlot = lineup.pending.exitingPlayersIndexNum[i];
            EXPECT_EQ(lineup.shirts[static_cast<size_t>(benchSlot)], c.expected[i].first) << c.what;
            EXPECT_EQ(lineup.shirts[static_cast<size_t>(starterSlot)], c.expected[i].second) << c.what;
            // Buttons 0 and 11 are the keepers', so a starter's button is his slot + 1 and a
            // substitute's his slot + 2: slots 0 and 10 give 1 and 12.
            marked.push_back(benchSlot + 2);
            marked.push_back(starterSlot + 1);
        }
        EXPECT_EQ(lineup.pending.MarkedButtons(), marked) << c.what;
    }
}

TEST(PendingChanges, AKeeperChangeFlipsAndMarksBothKeeperButtons) {
    Lineup lineup;
    lineup.pending.Record(0, 11, true, lineup.shirts);
    EXPECT_TRUE(lineup.pending.keepersChanged);
    EXPECT_EQ(lineup.pending.MarkedButtons(), (std::vector<int>{0, 11}));
    lineup.pending.Record(0, 11, true, lineup.shirts);
    EXPECT_FALSE(lineup.pending.keepersChanged);
    EXPECT_TRUE(lineup.pending.MarkedButtons().empty());
    EXPECT_TRUE(lineup.pending.Empty());
}

}  // namespace
}  // namespace game
