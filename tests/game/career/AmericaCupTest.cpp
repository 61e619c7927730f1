/*
 * Checks the America cup's rules without a screen: which teams enter, who meets and who rests at
 * each stage, and how the knock-out rounds hand the teams on. The rules tests number the teams by
 * cup place, 0 to 9, and work on copies of the world's teams. The knock-out test plays its rounds
 * in order on one cup, since each round reads the list that the one before it filled. The last
 * test writes the cup's state to a folder and reads it back.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/career/AmericaCup.h"
#include "game/core/GsAmerica.h"
#include "game/core/TeamsList.h"
#include "tests/game/career/TourFixture.h"
#include "tests/game/core/TempFolder.h"

#include <fstream>

namespace game::test {
namespace {

// The cup's ten teams, numbered 0 to 9, with rows of their own.
class AmericaCupRules : public TourFixture {
protected:
    // The marks must be set first, because Entrants finds the ten teams by them and CupTeams
    // copies those teams. Place 3, for example, goes to world team 16.
    AmericaCupRules() {
        for (int i = 0; i < GsAmerica::kTeams; ++i)
            teams[static_cast<size_t>(entrants[i])]->americaCupNum = i;
        cupTeams = AmericaCup::CupTeams(teams, AmericaCup::Entrants(teams));
        matches.teamsList = cupTeams;
    }
    std::vector<int>& CupRow(int team) { return cupTeams[static_cast<size_t>(team)]->groupScores; }

    const std::vector<int> entrants{2, 27, 10, 16, 5, 30, 31, 21, 1, 6};
    AmericaCup::Teams cupTeams;
    GsAmerica cup;
};

TEST_F(AmericaCupRules, TheTeamRecordsMarkTheTenEntrants) {
    EXPECT_EQ(AmericaCup::Entrants(teams), entrants);
    ASSERT_EQ(cupTeams.size(), 10u);
    EXPECT_EQ(cupTeams[3]->teamNum, 3);
    // A copy: the cup's rows never touch the world's.
    CupRow(3)[7] = 9;
    EXPECT_EQ(teams[16]->groupScores[7], 0);
    // A place taken twice, or one left empty, leaves no cup to play.
    teams[0]->americaCupNum = 4;
    // Team 5 already holds place 4, so team 0 is the second to claim it.
    EXPECT_TRUE(AmericaCup::Entrants(teams).empty());
    teams[0]->americaCupNum = -1;
    teams[6]->americaCupNum = -1;
    // Team 0 is out again, but with team 6 unmarked nobody holds place 9.
    EXPECT_TRUE(AmericaCup::Entrants(teams).empty());
}

TEST_F(AmericaCupRules, FiveStagesMeetEveryPairOnceAndRestEveryTeamOnce) {
    std::set<std::pair<int, int>> met;
    std::multiset<int> rested;
    for (int stage = 0; stage < GsAmerica::kStages; ++stage) {
        // Stored as smaller then larger, so 1 v 3 and 3 v 1 are one pair and a repeat would leave
        // the set short of 20.
        for (const auto& [a, b] : AmericaCup::StagePairs(stage)) met.insert({std::min(a, b), std::max(a, b)});
        rested.insert(AmericaCup::Resting(stage, 0));
        rested.insert(AmericaCup::Resting(stage, 1));
    }
    EXPECT_EQ(met.size(), 20u);  // ten pairs in each group of five
    for (int team = 0; team < 10; ++team) EXPECT_EQ(rested.count(team), 1u) << team;
}

TEST_F(AmericaCupRules, TheTopFourOfEachGroupMeetCrosswise) {
    // Group A (0, 1, 3, 6, 8) ranks 8, 6, 3, 1, 0; group B (2, 4, 5, 7, 9) level keeps its order.
    for (const auto& [team, points] : {std::pair{8, 12}, {6, 9}, {3, 6}, {1, 3}, {0, 0}})
        CupRow(team)[7] = points;
    const auto list = AmericaCup::Quarterfinalists(cup, cupTeams);
    EXPECT_EQ(list, (std::array<int, 8>{8, 6, 3, 1, 2, 4, 5, 7}));
    cup.groupWinners.assign(list.begin(), list.end());

    // The player's team at entry 5 (B2) plays quarter-final 3 against entry 2 (A3).
    cup.currentRound = GsAmerica::kQuarterFinalRound;
    // The player's team enters the next list before its match is played: entry 5 meets entry 2,
    // and cup team 4 goes into semi-final slot 3.
    const RoundOutcome quarter = AmericaCup::KnockoutRound(cup, 5, 4, matches);
    EXPECT_EQ(quarter.kind, RoundOutcome::Kind::MatchDay);
    EXPECT_EQ(quarter.team2, 3);
    EXPECT_EQ(cup.semifinalTeams[3], 4);
    EXPECT_TRUE(cup.semifinalTeams[0] == 8 || cup.semifinalTeams[0] == 7);  // A1 v B4
    EXPECT_TRUE(cup.semifinalTeams[2] == 2 || cup.semifinalTeams[2] == 1);  // B1 v A4

    // Slots 2 and 3 of the semi-final list meet, and their match fills place 1 of the final.
    const RoundOutcome semi = AmericaCup::KnockoutRound(cup, 6, 4, matches);
    EXPECT_EQ(semi.team2, cup.semifinalTeams[2]);
    EXPECT_EQ(cup.finalMatchNum, 1);
    EXPECT_EQ(cup.finalTeams[1], 4);
    const RoundOutcome final = AmericaCup::KnockoutRound(cup, 7, 4, matches);
    EXPECT_EQ(final.team2, cup.finalTeams[0]);
}

TEST(AmericaCupState, TheFileBesideTheSaveKeepsTheCupOrIsIgnored) {
    TempFolder folder;
    GsAmerica cup;
    cup.currentRound = 6;
    cup.selectedCountry = 21;
    cup.continueCup = true;
    cup.groupWinners = {8, 6, 3, 1, 2, 4, 5, 7};
    cup.semifinalTeams = {8, 6, 2, 4};
    cup.groupScores[7] = {4, 2, 1, 1, 5, 3, 2, 7};
    std::ofstream(folder.path / GsAmerica::kFileName) << cup.StateText();
    GsAmerica loaded;
    ASSERT_TRUE(loaded.LoadState(folder.path));
    EXPECT_EQ(loaded.StateText(), cup.StateText());

    for (const char* bad : {"{", R"({"currentRound": 3})", "[1, 2]"}) {
        std::ofstream(folder.path / GsAmerica::kFileName) << bad;
        // Starts as a full copy so that a half-applied file would show: taking the 3 from the
        // second text would change currentRound from 6.
        GsAmerica kept = cup;
        EXPECT_FALSE(kept.LoadState(folder.path)) << bad;
        EXPECT_EQ(kept.StateText(), cup.StateText()) << bad;
    }
}

}  // namespace
}  // namespace game::test
