/*
 * Checks how a TeamController keeps its line-up, both as templates (shooters, keeper, keeper2) and
 * as live footballers (shootersList, keepersList). Spawn creates a team from a sample squad; the
 * line-up can then be sorted, restored from a save or switched, and CreateShooterList makes the
 * live footballers from it. Several tests compare the two sides, because some operations move the
 * templates alone. Shirt numbers identify the footballers: the sample squad puts number i + 2 at
 * position i and gives the keepers 1 and 18.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/ShooterController.h"
#include "game/core/TeamController.h"
#include "tests/game/core/SquadSamples.h"

namespace game {
namespace {

using test::PenaltyPowers;
using test::ShirtNumbers;

class TeamsSquad : public ::testing::Test {
protected:
    TeamsSquad() { engine::Log::SetQuiet(true); }
    ~TeamsSquad() override { engine::Log::SetQuiet(false); }

    // Each call instantiates a separate team from its own shared, constant copy of the squad, so
    // the cases of a loop do not affect each other. The engine owns the object behind the
    // reference.
    TeamController& Spawn(const SquadData& data) {
        auto squad = std::make_shared<const SquadData>(data);
        engine::GameObject* object = engine::Instantiate(TeamController::PrefabFor("Squad", squad));
        return *object->GetComponent<TeamController>();
    }

    engine::Engine eng{engine::EngineSettings{.headless = true, .seed = 1, .seeded = true}};
};

TEST_F(TeamsSquad, PenaltyOrderTakesTheTenBestAndTheKeeperEleventh) {
    // Starters 10, 12, 11, 9, 15, 8, 7, 14, 6, 13; the best of the bench has 16.
    TeamController& team = Spawn(test::Squad({10, 12, 11, 9, 15, 8, 7, 14, 6, 13, 5, 16, 2, 1, 3, 4}));
    team.SortPenaltyUsers(false);
    const std::vector<float> order = PenaltyPowers(team.shooters);
    // Fully sorted, the sixteen skills run from 16 down to 1 and the one with 6 lands at index 10.
    // The keeper takes that place, so the list keeps its length of sixteen and the bench of 5 to 1
    // follows from index 11.
    EXPECT_EQ(std::vector<float>(order.begin(), order.begin() + 10),
              (std::vector<float>{16, 15, 14, 13, 12, 11, 10, 9, 8, 7}));
    EXPECT_EQ(team.shooters[10], team.keeper);
    EXPECT_TRUE(team.shooters[10]->isKeeper);
    // The footballer with 6 left the order; the rest of the bench stays sorted behind the keeper.
    for (const auto& s : team.shooters) EXPECT_NE(s->penaltyPower, 6.0f);
    EXPECT_EQ(std::vector<float>(order.begin() + 11, order.end()), (std::vector<float>{5, 4, 3, 2, 1}));
}

TEST_F(TeamsSquad, PenaltyOrderNeverSwapsEqualSkills) {
    // All equal: no pair compares greater, so nobody moves.
    TeamController& team = Spawn(test::Squad(std::vector<float>(16, 9.0f)));
    const std::vector<int> before = ShirtNumbers(team.shooters);
    team.SortPenaltyUsers(false);
    std::vector<int> after = ShirtNumbers(team.shooters);
    EXPECT_EQ(std::vector<int>(after.begin(), after.begin() + 10),
              std::vector<int>(before.begin(), before.begin() + 10));
    // Index 10 is the exception to the unchanged order: the keeper replaces whoever stood there,
    // even when nothing was sorted.
    EXPECT_EQ(after[10], 1);  // the keeper
}

TEST_F(TeamsSquad, PenaltyOrderReordersTemplatesOnlyNotTheLiveFootballers) {
    TeamController& team = Spawn(test::Squad({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
    team.CreateShooterList(false, 0.0f);
    team.SortPenaltyUsers(false);
    // The skills rise with the shirt number, so number 17 with skill 16 moves to the front of the
    // templates. The live list was made before the sort and still runs from 2 to 17.
    EXPECT_EQ(team.shooters[0]->num, 17);
    for (int slot = 0; slot < 16; ++slot)
        EXPECT_EQ(team.shootersList[static_cast<size_t>(slot)]->num, slot + 2);
}

TEST_F(TeamsSquad, SavedLineUpIsAppliedByShirtNumber) {
    TeamController& team = Spawn(test::Squad());
    // Numbers 2..17 reversed, except that position 3 names a number this squad does not have.
    std::vector<int> saved;
    for (int n = 17; n >= 2; --n) saved.push_back(n);
    // Position 3 of the reversed list would have been number 14, which is why 14 is the footballer
    // the save no longer mentions.
    saved[3] = 99;
    team.GetSavedInfosFromGM(5, 4, 18, 1, saved);
    EXPECT_EQ(team.formationSortNum, 5);
    EXPECT_EQ(team.playingStyle, 4);
    std::vector<int> expected = saved;
    // 99 is not in the squad, but leaving position 3 as it was would keep number 5 there while the
    // save puts him at position 12 too: it takes the footballer the line-up lost, number 14.
    expected[3] = 14;
    EXPECT_EQ(ShirtNumbers(team.shooters), expected);
    // Keeper numbers are accepted but the keepers keep the template's order.
    EXPECT_EQ(team.keeper->num, 1);
    EXPECT_EQ(team.keeper2->num, 18);
}

TEST_F(TeamsSquad, SavedLineUpThatDoesNotMatchTheSquadNeverDoublesOrLosesAFootballer) {
    // Saves written for another version of the team: some numbers gone, some repeated.
    const struct {
        const char* what;
        std::vector<int> saved;
        int firstShirt;  // what position 0 holds afterwards
    } cases[] = {
        {"one known number, the rest unknown", {9, 99, 98, 97}, 9},
        {"a number twice", {4, 4, 2, 3}, 4},
        {"known numbers shifted by one", {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 40}, 3},
        {"nothing known", {90, 91, 92}, 2},
    };
    // After sorting, the numbers must be exactly 2 to 17, which proves that nobody was doubled or
    // lost. The first shirt is checked before the sort, as the order is gone afterwards.
    for (const auto& c : cases) {
        TeamController& team = Spawn(test::Squad());
        team.GetSavedInfosFromGM(2, 3, 0, 0, c.saved);
        std::vector<int> numbers = ShirtNumbers(team.shooters);
        EXPECT_EQ(numbers[0], c.firstShirt) << c.what;
        std::sort(numbers.begin(), numbers.end());
        for (int i = 0; i < 16; ++i) EXPECT_EQ(numbers[static_cast<size_t>(i)], i + 2) << c.what;
    }
}

TEST_F(TeamsSquad, SavedLineUpLongerThanTheSquadStopsAtTheSquad) {
    TeamController& team = Spawn(test::Squad());
    // Twenty entries for sixteen places: the last four must not be written past the end of the
    // line-up.
    std::vector<int> saved(20, 7);
    team.GetSavedInfosFromGM(2, 3, 0, 0, saved);
    ASSERT_EQ(team.shooters.size(), 16u);
    // Number 7 everywhere cannot be: he takes the first position and the rest keep the others.
    std::vector<int> numbers = ShirtNumbers(team.shooters);
    EXPECT_EQ(numbers[0], 7);
    std::sort(numbers.begin(), numbers.end());
    for (int i = 0; i < 16; ++i) EXPECT_EQ(numbers[static_cast<size_t>(i)], i + 2);
    // An empty save is accepted too and leaves the line-up at its full size.
    team.GetSavedInfosFromGM(2, 3, 0, 0, {});
    EXPECT_EQ(team.shooters.size(), 16u);
}

TEST_F(TeamsSquad, LiveFootballersAreChildrenInLineUpOrderAndOnlyTheKeeperInGoalIsTired) {
    TeamController& team = Spawn(test::Squad());
    team.CreateShooterList(true, 50.0f);
    ASSERT_EQ(team.shootersList.size(), 16u);
    ASSERT_EQ(team.keepersList.size(), 2u);
    for (size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(team.shootersList[i]->num, team.shooters[i]->num);
        EXPECT_EQ(team.shootersList[i]->transform().parent(), &team.transform());
        EXPECT_FLOAT_EQ(team.shootersList[i]->tiredValue, 1.0f);
    }
    EXPECT_TRUE(team.keepersList[0]->isKeeper);
    EXPECT_TRUE(team.keepersList[1]->isKeeper);
    // A team tiredness of 50 takes 0.1 from the stamina of the keeper in goal. The second keeper
    // and the outfield footballers stay at 1.
    EXPECT_FLOAT_EQ(team.keepersList[0]->tiredValue, 0.9f);
    EXPECT_FLOAT_EQ(team.keepersList[1]->tiredValue, 1.0f);

    // With the flag off the 50 is ignored. The keeper in goal reads 1 again, so the earlier 0.9 is
    // not carried over into the new list.
    team.CreateShooterList(false, 50.0f);
    EXPECT_FLOAT_EQ(team.keepersList[0]->tiredValue, 1.0f);
}

TEST_F(TeamsSquad, SwitchesMoveTemplatesAndLiveFootballersAsAsked) {
    TeamController& team = Spawn(test::Squad());
    team.CreateShooterList(false, 0.0f);
    // With true only the templates switch: position 0 now holds number 14 from position 12, while
    // the live list still has number 2 there.
    team.SwitchShooters(0, 12, true);
    EXPECT_EQ(team.shooters[0]->num, 14);
    EXPECT_EQ(team.shootersList[0]->num, 2);
    // With false both lists switch. That puts the templates back in their first order and moves
    // the live footballers for the first time, so the two lists now differ the other way round.
    team.SwitchShooters(0, 12, false);
    EXPECT_EQ(team.shooters[0]->num, 2);
    EXPECT_EQ(team.shootersList[0]->num, 14);

    team.SwitchKeepers();
    EXPECT_EQ(team.keeper->num, 18);
    EXPECT_EQ(team.keepersList[0]->num, 18);
    EXPECT_EQ(team.keepersList[1]->num, 1);
}

TEST_F(TeamsSquad, SwitchBeforeTheFootballersAreSpawnedMovesTheLineUpOnly) {
    TeamController& team = Spawn(test::Squad());
    // The live list is still empty here, so a switch that is asked to move both must not index
    // into it.
    team.SwitchShooters(1, 15, false);
    EXPECT_EQ(team.shooters[1]->num, 17);
    EXPECT_TRUE(team.shootersList.empty());
}

TEST_F(TeamsSquad, AMinuteCountsForTheKeeperInGoalAndTheTenStarters) {
    TeamController& team = Spawn(test::Squad());
    team.CreateShooterList(false, 0.0f);
    // Everybody is marked as playing, the bench and the second keeper included, so it is the
    // position in the list alone that decides whose minute counts.
    for (auto& s : team.shootersList) s->isPlaying = true;
    for (auto& k : team.keepersList) k->isPlaying = true;
    team.AddMinuteToShooters();
    for (size_t i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(team.shootersList[i]->playedTimeCounter, i < 10 ? 1.0f : 0.0f);
    EXPECT_FLOAT_EQ(team.keepersList[0]->playedTimeCounter, 1.0f);
    EXPECT_FLOAT_EQ(team.keepersList[1]->playedTimeCounter, 0.0f);
}

TEST_F(TeamsSquad, LostSetPieceTakersHandOverToTheHighestFitStarter) {
    struct Case {
        const char* name;
        // Takers are positions in the line-up and not shirt numbers; position 10 stands for the
        // keeper, as in the penalty order.
        int penaltyTaker, freekickTaker;
        std::vector<int> unfitSlots;  // injured or sent off
        int lost;                     // the shooter number just lost
        int penaltyAfter, freekickAfter;
    };
    const Case cases[] = {
        {"penalty taker lost, slot 9 fit", 4, 6, {4}, 4, 9, 6},
        {"both roles on the lost one", 3, 3, {3}, 3, 9, 9},
        {"slots 9 and 8 unfit", 2, 0, {2, 9, 8}, 2, 7, 0},
        {"someone else lost", 4, 6, {1}, 1, 4, 6},
        {"the keeper as penalty taker lost", 10, 5, {}, 10, 9, 5},
        {"nobody fit: takers stay", 5, 5, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 5, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TeamController& team = Spawn(test::Squad());
        // Injuries and red cards are kept on the live footballers, so these have to exist before a
        // replacement is looked for.
        team.CreateShooterList(false, 0.0f);
        team.penaltyUserNum = c.penaltyTaker;
        team.freekickUserNum = c.freekickTaker;
        for (size_t i = 0; i < c.unfitSlots.size(); ++i) {
            // The unfit positions alternate between injured and sent off, so both states are
            // covered. With {2, 9, 8}, position 2 is injured, 9 sent off and 8 injured, and the
            // search down from 9 ends at 7.
            ShooterController& s = *team.shootersList[static_cast<size_t>(c.unfitSlots[i])];
            (i % 2 ? s.isRedCard : s.isInjury) = true;
        }
        // Only a role held by the lost position changes hands. If all ten starters are unfit, the
        // search finds nobody and the old numbers stay.
        team.ReplaceLostTakers(c.lost);
        EXPECT_EQ(team.penaltyUserNum, c.penaltyAfter);
        EXPECT_EQ(team.freekickUserNum, c.freekickAfter);
    }
}

}  // namespace
}  // namespace game
