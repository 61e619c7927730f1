/*
 * Checks the line-up rules and the formation table against tables of inputs and expected answers,
 * with no engine or squad behind them. Outfield slots 0 to 9 are the starters and 10 to 15 the
 * bench.
 */
#include <gtest/gtest.h>

#include "game/squad/FormationTable.h"
#include "game/squad/LineupRules.h"

namespace game {
namespace {

TEST(LineupRules, SubstitutionLimitCountsMadePendingAndAPendingKeeperChange) {
    // Pending changes, changes made and a pending keeper change add up against a limit of five: 3
    // + 1 leaves room, and a waiting keeper makes it 5.
    const struct {
        int pending, made;
        bool keeperPending, reached;
    } cases[] = {
        {0, 4, false, false}, {1, 4, false, true},  {0, 5, false, true}, {3, 1, false, false},
        {3, 1, true, true},   {0, 3, true, false},  {2, 2, true, true},  {4, 0, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LineupRules::OutfieldLimitReached(c.pending, c.made, c.keeperPending), c.reached)
            << c.pending << " pending, " << c.made << " made, keeper pending " << c.keeperPending;
    }
    EXPECT_FALSE(LineupRules::KeeperLimitReached(1, 3));
    EXPECT_TRUE(LineupRules::KeeperLimitReached(1, 4));
}

TEST(LineupRules, ASentOffStarterMayMoveAmongStartersButNeverToTheBench) {
    EXPECT_TRUE(LineupRules::RedCardBlocks(true, 3, false, 12));
    // The sent-off footballer may be on either side of the swap, so here he is passed second, from
    // slot 4.
    EXPECT_TRUE(LineupRules::RedCardBlocks(false, 11, true, 4));
    EXPECT_FALSE(LineupRules::RedCardBlocks(true, 3, false, 7));
    EXPECT_FALSE(LineupRules::RedCardBlocks(false, 3, false, 12));
}

TEST(LineupRules, TempoFillRunsFromGreenThroughYellowToRed) {
    // Below the middle, red is twice the tempo and green stays full; from 0.5 on, red is full and
    // green is 1 minus the tempo, so 0.75 gives 0.25.
    const struct {
        float tempo;
        engine::Vector4 fill;
    } cases[] = {
        {0.0f, {0, 1, 0, 1}}, {0.25f, {0.5f, 1, 0, 1}}, {0.5f, {1, 0.5f, 0, 1}}, {0.75f, {1, 0.25f, 0, 1}}, {1.0f, {1, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        const engine::Vector4 fill = LineupRules::TempoColor(c.tempo);
        for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(fill[i], c.fill[i]) << c.tempo << " channel " << i;
    }
}

TEST(FormationTable, UnknownFormationsPlaceAndLabelNothingButTheKeeper) {
    for (int bad : {0, 9, -3}) {
        EXPECT_EQ(FormationTable::Label(bad), "");
        EXPECT_FALSE(FormationTable::PositionOfSlot(bad, 0));
        EXPECT_FALSE(FormationTable::BoardPosition(bad, 5));
        EXPECT_TRUE(FormationTable::BoardPosition(bad, 0));
    }
    // "3-4-3": three defenders, four midfielders, three forwards, then the bench's own positions.
    const int expected[16] = {0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 3, 3};
    for (int slot = 0; slot < 16; ++slot) EXPECT_EQ(FormationTable::PositionOfSlot(4, slot), expected[slot]) << slot;
}

}  // namespace
}  // namespace game
