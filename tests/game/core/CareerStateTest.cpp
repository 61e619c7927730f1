/*
 * Checks that a career owns its team rows: the team lists made during one run share the same row
 * objects across scenes, and the next run starts again from the designer's records. Each test
 * writes through one handle and reads back through another, either a later scene's list or a
 * second engine.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerDataFile.h"
#include "game/core/TeamsList.h"
#include "tests/game/core/CareerRun.h"

namespace game::test {
namespace {

using engine::SceneManager;

TEST_F(CareerRun, EveryListOfARunSharesTheCareersRows) {
    ASSERT_TRUE(TeamsList::LoadError().empty()) << TeamsList::LoadError();
    GameManager& gm = Start();
    TeamsList& first = List();
    first.teams[12]->groupScores = {3, 2, 1, 0, 5, 1, 4, 7};
    // Zero has to differ from the designed opponent, which the next check makes sure of; otherwise
    // the last check could pass without this write having survived.
    first.teams[30]->groupOppos[0] = 0;
    ASSERT_NE(Designed(30).groupOppos[0], 0);

    // A later scene sees what the tournament wrote, until a new career clears the tables.
    SceneManager::LoadScene("Later");
    run->Step(2);
    TeamsList& later = List();
    // Compares the pointers, so an equal copy of the row would fail.
    EXPECT_EQ(later.teams[12], gm.career.teams[12]);
    EXPECT_EQ(later.teams[12]->groupScores[7], 7);
    EXPECT_EQ(Designed(12).groupScores, noScores) << "the designer's records are never written";
    later.ResetScores();
    for (const auto& team : later.teams) EXPECT_EQ(team->groupScores, noScores);
    EXPECT_EQ(later.teams[30]->groupOppos[0], 0);  // only the tables are cleared
}

TEST_F(CareerRun, ANewRunStartsFromTheDesignersData) {
    ASSERT_TRUE(TeamsList::LoadError().empty()) << TeamsList::LoadError();
    GameManager& gm = Start();
    // These shared pointers keep the first run's rows alive after its engine ends, so a new row
    // cannot turn up at an old address and confuse the pointer check.
    const std::vector<std::shared_ptr<TeamsScriptable>> firstRows = gm.career.teams;
    ASSERT_EQ(firstRows.size(), 37u);
    firstRows[12]->groupScores = {3, 2, 1, 0, 5, 1, 4, 7};
    firstRows[30]->groupOppos[0] = 0;
    firstRows[5]->isOpened = !Designed(5).isOpened;
    // Fields the save does not carry, so only a shared record could bring them into the next run.
    gm.gs->quarterFinals[5] = 17;
    gm.gs->semifinalTeams = {1, 2, 3, 4};
    gm.career.america.finalTeams = {3, 4};

    // Start destroys the first engine here, so gm must not be used from now on.
    GameManager& again = Start();
    const auto& rows = again.career.teams;
    ASSERT_EQ(rows.size(), 37u);
    EXPECT_NE(rows[12], firstRows[12]);
    EXPECT_EQ(rows[12]->groupScores, noScores);
    EXPECT_EQ(rows[30]->groupOppos, Designed(30).groupOppos);
    EXPECT_EQ(rows[5]->isOpened, Designed(5).isOpened);
    EXPECT_EQ(again.gs, &again.career.world);
    EXPECT_EQ(again.gs->quarterFinals[5], 0);
    EXPECT_EQ(again.gs->semifinalTeams, (std::vector<std::int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(again.career.america.finalTeams, (std::vector<std::int32_t>{0, 0}));
    EXPECT_EQ(List().teams[12], rows[12]) << "the new run's scenes use the new rows";
}

}  // namespace
}  // namespace game::test
