/*
 * Plays a career to a chosen round, saves it, starts the game a second time and compares what
 * comes back with what was saved. One test stops at the last group day, where tables and opponents
 * matter, the other at the semi-finals, where the bracket lists matter. Each takes its snapshot
 * before the save and reads the second run through the manager that the second Start returns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "game/career/GroupStage.h"
#include "game/career/KnockoutRounds.h"
#include "game/career/Matches.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerDataFile.h"
#include "game/core/TeamsScriptable.h"
#include "game/scenes/TourDemo.h"
#include "tests/game/core/CareerRun.h"

namespace game::test {
namespace {

// What one run of the game saves, the next loads.
using CareerRestart = CareerRun;

TEST_F(CareerRestart, TheGroupStageComesBackAsItWas) {
    GameManager& gm = Start();
    TourDemo::PlayTo(gm, 29, 7);  // group E, whose first opponent came out of the play-offs
    // Copies by value, here and for the team records below, so the comparison does not lean on
    // objects of the first run.
    const GsWorld before = *gm.gs;
    std::vector<TeamsScriptable> teams;
    for (const auto& t : gm.career.teams) teams.push_back(*t);
    // Guards the test itself: a 0 here would mean the play-off slot was never filled.
    ASSERT_NE(teams[29].groupOppos[0], 0);
    gm.Save();

    GameManager& again = Start();
    EXPECT_EQ(again.currentRound, 7);
    EXPECT_EQ(again.gs->grp, before.grp);
    EXPECT_EQ(again.gs->playoffWinners, before.playoffWinners);
    EXPECT_EQ(again.gs->roundOneWinner, before.roundOneWinner);
    EXPECT_EQ(again.gs->roundTwoWinner, before.roundTwoWinner);
    // Walks the 8 x 4 grid, so the 32 grouped teams are compared and those that fell in the
    // play-offs are not.
    for (int row = 0; row < GsWorld::kGroups; ++row) {
        for (int slot = 0; slot < GsWorld::kSlots; ++slot) {
            const int team = before.grp[row][slot];
            EXPECT_EQ(again.career.teams[team]->groupScores, teams[team].groupScores) << "team " << team;
            EXPECT_EQ(again.career.teams[team]->groupOppos, teams[team].groupOppos) << "team " << team;
        }
    }
    // The next screen's fixtures are the same too.
    EXPECT_EQ(GroupStage::DayFixtures(*again.gs, 7), GroupStage::DayFixtures(before, 7));
}

TEST_F(CareerRestart, TheKnockOutListsComeBackAsTheyWere) {
    GameManager& gm = Start();
    TourDemo::PlayTo(gm, 2, 10);
    const GsWorld before = *gm.gs;
    // The career must really hold team 2 among the semi-finalists, or the lists below would prove
    // little.
    ASSERT_GE(KnockoutRounds::IndexOf(before.semifinalTeams, 2), 0);
    gm.Save();

    GameManager& again = Start();
    EXPECT_EQ(again.currentRound, 10);
    EXPECT_EQ(again.gs->groupWinners, before.groupWinners);
    EXPECT_EQ(again.gs->quarterFinals, before.quarterFinals);
    EXPECT_EQ(again.gs->semifinalTeams, before.semifinalTeams);
    EXPECT_EQ(again.gs->roundOneWhichMatch, before.roundOneWhichMatch);
    EXPECT_EQ(again.gs->roundTwoWhichMatch, before.roundTwoWhichMatch);
}

}  // namespace
}  // namespace game::test
