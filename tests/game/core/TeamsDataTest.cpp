/*
 * Checks the shipped team records, as TeamsFile::Load delivers them, against what the tournament
 * needs: numbering, squads, formations, group places and unlock prices. The file is loaded once
 * for the whole suite, and the tests read that single shared Result through Teams(), so no test
 * may change a record. Group places and opponents are compared with GsWorld's tables, so an edit
 * to either the data or the tables alone makes a test fail. PlaceOf supplies the row and slot from
 * which those expected opponents are worked out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/AssetPath.h"
#include "game/core/GsWorld.h"
#include "game/core/TeamsFile.h"

namespace game {
namespace {

// The shipped team records and squads, checked as the game will read them.
class TeamsData : public ::testing::Test {
protected:
    // GoogleTest calls this once before the suite's first test, so the team file and its squads
    // are not loaded again for each test.
    static void SetUpTestSuite() {
        loaded = new TeamsFile::Result(TeamsFile::Load(engine::AssetPath::Resolve(TeamsFile::kRelativePath)));
    }
    static void TearDownTestSuite() {
        // Clearing the pointer as well as deleting leaves no dangling value if the suite is run
        // again in the same process.
        delete loaded;
        loaded = nullptr;
    }
    static const std::vector<std::shared_ptr<TeamsScriptable>>& Teams() { return loaded->teams; }

    static TeamsFile::Result* loaded;
};
TeamsFile::Result* TeamsData::loaded = nullptr;

// The slot a team stands in (for a play-off team, the slot it can fill).
std::pair<int, int> PlaceOf(int team) {
    for (int row = 0; row < GsWorld::kGroups; ++row) {
        for (int slot = 0; slot < GsWorld::kSlots; ++slot) {
            // Play-off slots are left out of the comparison; the teams that may fill them are
            // found in the map below.
            if (GsWorld::IsPlayoffSlot(row, slot)) continue;
            if (GsWorld::kStartingGroups[static_cast<size_t>(row)][static_cast<size_t>(slot)] == team)
                return {row, slot};
        }
    }
    // Several teams share a place, because only one of them will win it: 1, 20 and 33 all give row
    // 3, slot 1. The map must be kept in step with GsWorld's groups by hand.
    const std::map<int, std::pair<int, int>> playoff{{1, {3, 1}},  {20, {3, 1}}, {33, {3, 1}}, {6, {4, 1}},
                                                     {19, {4, 1}}, {25, {1, 3}}, {32, {1, 3}}, {36, {1, 3}}};
    const auto it = playoff.find(team);
    // {-1, -1} means the team has no place at all; callers must test the row before using it as an
    // index.
    return it == playoff.end() ? std::pair{-1, -1} : it->second;
}

TEST_F(TeamsData, LoadsAllThirtySevenTeamsWithoutAWarning) {
    ASSERT_TRUE(loaded->Ok()) << loaded->error;
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(loaded->warnings.empty()) << loaded->warnings.front();
    ASSERT_EQ(Teams().size(), 37u);
    std::set<std::string> names, shortNames;
    for (size_t i = 0; i < Teams().size(); ++i) {
        const TeamsScriptable& t = *Teams()[i];
        // A team's number must be its position in the list, since other code reaches a team by
        // using its number as the index.
        EXPECT_EQ(t.teamNum, static_cast<int>(i));
        // insert() gives false for a value already in the set, so the second team with the same
        // name is the one reported.
        EXPECT_TRUE(names.insert(t.flagName).second) << t.flagName;
        EXPECT_TRUE(shortNames.insert(t.flagNameShort).second) << t.flagNameShort;
        EXPECT_GE(t.flagImage.colors.size(), 2u) << t.flagName;
        EXPECT_TRUE(t.teamPrefab) << t.flagName;
    }
}

TEST_F(TeamsData, SquadsAreCompleteWithUniqueShirtNumbersAndSkillsInRange) {
    // A failed load leaves the list empty, and the loop below would then pass without checking
    // anything; this stops the test first.
    ASSERT_EQ(Teams().size(), 37u);
    for (const auto& team : Teams()) {
        SCOPED_TRACE(team->flagName);
        const SquadData& squad = *team->squad;
        ASSERT_EQ(squad.shooters.size(), 16u);
        ASSERT_TRUE(squad.keeper && squad.keeper2);
        EXPECT_TRUE(squad.keeper->isKeeper);
        EXPECT_TRUE(squad.keeper2->isKeeper);
        // Both sets start with the two keepers and gain the 16 outfield players, so 18 entries at
        // the end prove that no number or name occurs twice in the squad.
        std::set<int> numbers{squad.keeper->num, squad.keeper2->num};
        std::set<std::string> names{squad.keeper->actorName, squad.keeper2->actorName};
        for (const auto& s : squad.shooters) {
            EXPECT_FALSE(s->isKeeper);
            EXPECT_GE(s->num, 1);
            numbers.insert(s->num);
            names.insert(s->actorName);
            EXPECT_GE(s->penaltyPower, 0.0f);
            EXPECT_LE(s->penaltyPower, 20.0f);
            EXPECT_GE(s->freekickPower, 0.0f);
            EXPECT_LE(s->freekickPower, 20.0f);
            // mainPos is the index into posPowers. This check and the next together demand that
            // the rating is both the skill at the main position and the highest of them all.
            EXPECT_EQ(s->overall, s->posPowers[static_cast<size_t>(s->mainPos)]);
            // A footballer is best at his own position.
            EXPECT_EQ(*std::max_element(s->posPowers.begin(), s->posPowers.end()), s->overall)
                << s->actorName;
        }
        EXPECT_EQ(numbers.size(), 18u) << "shirt numbers repeat";
        EXPECT_EQ(names.size(), 18u) << "names repeat";
        // The formation number must be one of the keys 1 to 8 of the table in the next test.
        EXPECT_GE(squad.formationSortNum, 1);
        EXPECT_LE(squad.formationSortNum, 8);
        EXPECT_GE(squad.playingStyle, 1);
        EXPECT_LE(squad.playingStyle, 5);
        EXPECT_LE(squad.penaltyUserNum, 10);
        EXPECT_LE(squad.freekickUserNum, 9);
    }
}

TEST_F(TeamsData, StartersStandInFormationOrder) {
    // Defenders, then midfielders, then forwards, as many as the formation has.
    const std::map<int, std::array<int, 3>> formations{{1, {4, 5, 1}}, {2, {4, 4, 2}}, {3, {4, 3, 3}},
                                                       {4, {3, 4, 3}}, {5, {3, 5, 2}}, {6, {3, 6, 1}},
                                                       {7, {5, 4, 1}}, {8, {5, 3, 2}}};
    for (const auto& team : Teams()) {
        SCOPED_TRACE(team->flagName);
        const SquadData& squad = *team->squad;
        // at() throws for a number outside 1 to 8, so a bad formation fails the test instead of
        // being compared with zeros.
        const std::array<int, 3> counts = formations.at(squad.formationSortNum);
        std::vector<int> expected;
        // Writes the counts out as one position per starter: formation 3, {4, 3, 3}, becomes
        // 0,0,0,0,1,1,1,2,2,2. Each row of the table adds up to ten.
        for (int pos = 0; pos < 3; ++pos)
            expected.insert(expected.end(), static_cast<size_t>(counts[static_cast<size_t>(pos)]), pos);
        std::vector<int> starters;
        // The first ten shooters are the starters; the other six of the 16 may stand in any order.
        for (int slot = 0; slot < 10; ++slot)
            starters.push_back(squad.shooters[static_cast<size_t>(slot)]->mainPos);
        EXPECT_EQ(starters, expected);
    }
}

TEST_F(TeamsData, TournamentRolesFollowTheGroupLayout) {
    ASSERT_EQ(Teams().size(), 37u);
    const std::set<int> playoff(GsWorld::kPlayoffTeams.begin(), GsWorld::kPlayoffTeams.end());
    for (const auto& team : Teams()) {
        SCOPED_TRACE(team->flagName);
        // Compared as two booleans, so it fails both for a play-off team without the flag and for
        // a flagged team that GsWorld does not list.
        EXPECT_EQ(team->playoffTeam, playoff.count(team->teamNum) == 1);
        const auto [row, slot] = PlaceOf(team->teamNum);
        ASSERT_GE(row, 0) << "team is in no group";
        EXPECT_EQ(team->groupNum, row);
        for (int day = 0; day < 3; ++day) {
            // For a play-off team the slot is the one it would fill, so its expected opponents are
            // those waiting for whoever wins that place.
            const int opponentSlot = GsWorld::OpponentSlot(slot, day);
            EXPECT_EQ(team->groupOppos[static_cast<size_t>(day)],
                      GsWorld::kStartingGroups[static_cast<size_t>(row)][static_cast<size_t>(opponentSlot)])
                << "match-day " << day + 1;
        }
    }
}

TEST_F(TeamsData, ANewPlayerChoosesFromAboutEightTeamsAndTheBestOpenLast) {
    ASSERT_EQ(Teams().size(), 37u);
    int open = 0;
    for (const auto& team : Teams()) {
        // Level 1 with no gems: only the free teams.
        if (team->openLevel <= 1 && team->buyGems == 0) ++open;
        // A locked team is locked for a price; a free one costs nothing.
        EXPECT_EQ(team->openLevel > 0, team->buyGems > 0) << team->flagName;
        EXPECT_LE(team->openLevel, 10) << team->flagName;
    }
    EXPECT_GE(open, 6);
    EXPECT_LE(open, 10);

    // Sorting needs a copy, because Teams() is shared and its order is the team numbering. Only
    // the pointers are copied; the records stay the same.
    std::vector<std::shared_ptr<TeamsScriptable>> byStrength = Teams();
    // Teams of equal strength may come out in any order, so with a tie for third place each of the
    // tied teams should meet the level asked for below.
    std::sort(byStrength.begin(), byStrength.end(),
              [](const auto& a, const auto& b) { return a->overall > b->overall; });
    for (int i = 0; i < 3; ++i)
        EXPECT_GE(byStrength[static_cast<size_t>(i)]->openLevel, 8)
            << byStrength[static_cast<size_t>(i)]->flagName;
    // Favourites and underdogs: a real spread of strength.
    EXPECT_GE(byStrength.front()->overall - byStrength.back()->overall, 20);
    // Stronger teams never open earlier than clearly weaker ones.
    for (const auto& a : Teams()) {
        for (const auto& b : Teams()) {
            // The margin of 5 leaves room for tuning: an 80 must not open before a 75, but a 79
            // and a 75 are not compared. Free teams are left out whatever their strength.
            if (a->openLevel > 0 && b->openLevel > 0 && a->overall >= b->overall + 5) {
                EXPECT_GE(a->openLevel, b->openLevel) << a->flagName << " and " << b->flagName;
            }
        }
    }
}

}  // namespace
}  // namespace game
