/*
 * Works out the world group stage: the day's fixtures, the results, the ranking and the list of
 * the last sixteen. DayFixtures turns slot pairs into team numbers, and PlayDay decides those
 * matches except the player's, which RecordPlayerMatch books separately. RankGroup reads the
 * teams' score rows through GroupRanking, so Last16 is meaningful only once the last day's results
 * are in those rows.
 */
#include "game/career/GroupStage.h"

#include "engine/core/Events.h"
#include "game/career/GroupRanking.h"
#include "game/career/Matches.h"
#include "game/core/GsWorld.h"
#include "game/core/TeamsScriptable.h"

namespace game {

namespace {
constexpr std::array<const char*, 3> kDayTitles{"Group Stage 1", "Group Stage 2", "Group Stage 3"};
constexpr std::array<char, GsWorld::kGroups> kLetters{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'};
// The Last-16 list by (group, place 0 winner or 1 runner-up).
constexpr std::array<std::pair<int, int>, GroupStage::kLast16> kBracketOrder{{
    {0, 0},
    {1, 1},
    {2, 0},
    {3, 1},
    {4, 0},
    {5, 1},
    {6, 0},
    {7, 1},
    {1, 0},
    {0, 1},
    {3, 0},
    {2, 1},
    {5, 0},
    {4, 1},
    {7, 0},
    {6, 1},
}};

// Counts days from kFirstGroupRound: that round is day 0, two rounds later is day 2, and a round
// outside the three gives -1.
int MatchDay(int currentRound) {
    const int day = currentRound - GsWorld::kFirstGroupRound;
    return day >= 0 && day < 3 ? day : -1;
}
}  // namespace

// Slot 0 meets its opponent of the day and the two slots left over meet each other: if the
// opponent is slot 2, the pairs are 0-2 and 1-3. others holds two, so the opponent has to be one
// of the slots the loop visits.
std::array<std::pair<int, int>, 2> GroupStage::DaySlots(int matchDay) {
    const int first = GsWorld::OpponentSlot(0, matchDay);
    std::array<int, 2> others{};
    int n = 0;
    for (int slot = 1; slot < GsWorld::kSlots; ++slot) {
        if (slot != first) others[static_cast<size_t>(n++)] = slot;
    }
    return {{{0, first}, {others[0], others[1]}}};
}

const char* GroupStage::DayTitle(int currentRound) {
    const int day = MatchDay(currentRound);
    return day < 0 ? "" : kDayTitles[static_cast<size_t>(day)];
}

// Match m of group g sits at 2g + m, so group D's second match is entry 7. Outside the group days
// the result is all zeros, which is not a real set of fixtures; callers check DayTitle first.
GroupStage::Day GroupStage::DayFixtures(const GsWorld& gs, int currentRound) {
    Day day{};
    const int matchDay = MatchDay(currentRound);
    if (matchDay < 0) return day;
    const auto pairs = DaySlots(matchDay);
    for (int g = 0; g < GsWorld::kGroups; ++g) {
        for (int m = 0; m < 2; ++m) {
            const auto [a, b] = pairs[static_cast<size_t>(m)];
            const auto& row = gs.grp[static_cast<size_t>(g)];
            day[static_cast<size_t>(2 * g + m)] = {row[static_cast<size_t>(a)], row[static_cast<size_t>(b)],
                                                   0, 0};
        }
    }
    return day;
}

// Changes day in place. The player's match is skipped and comes back in fixture order, so the
// first team stays team 1 on the pitch; -1, -1 says that the player has no match.
std::pair<int, int> GroupStage::PlayDay(Day& day, int playerTeam, Matches& matches) {
    std::pair<int, int> player{-1, -1};
    for (Fixture& match : day) {
        if (match[0] == playerTeam || match[1] == playerTeam) {
            player = {match[0], match[1]};
            continue;
        }
        match = matches.GroupMatch(match[0], match[1]);
    }
    return player;
}

// ranking is only working space: Sort4Teams writes each of its fields before reading it, so one
// object can serve group after group.
std::array<int, 4> GroupStage::RankGroup(const GsWorld& gs, int group, const Teams& teams,
                                         GroupRanking& ranking) {
    std::array<int, 4> ranked{};
    if (group < 0 || group >= static_cast<int>(gs.grp.size())) return ranked;
    // An empty play-off slot ranks as -1, a team with no row, rather than as team 0.
    ranking.Sort4Teams(ranked, gs.TeamAt(group, 0), gs.TeamAt(group, 1), gs.TeamAt(group, 2),
                       gs.TeamAt(group, 3), teams);
    return ranked;
}

std::array<int, GroupStage::kLast16> GroupStage::Last16(const GsWorld& gs, const Teams& teams) {
    GroupRanking ranking;
    std::array<std::array<int, 4>, GsWorld::kGroups> ranked{};
    for (int g = 0; g < GsWorld::kGroups; ++g)
        ranked[static_cast<size_t>(g)] = RankGroup(gs, g, teams, ranking);
    std::array<int, kLast16> list{};
    for (int i = 0; i < kLast16; ++i) {
        // Entry 9 is {0, 1}, the runner-up of group A, whose winner is entry 0. A group's two
        // teams thus stand in different halves of the list.
        const auto [group, place] = kBracketOrder[static_cast<size_t>(i)];
        list[static_cast<size_t>(i)] = ranked[static_cast<size_t>(group)][static_cast<size_t>(place)];
    }
    return list;
}

void GroupStage::RecordPlayerMatch(const GsWorld& gs, const Teams& teams, int teamNum1, int teamNum2,
                                   int team1Goals, int team2Goals) {
    const auto known = [&teams](int team) {
        return team >= 0 && team < static_cast<int>(teams.size()) && teams[static_cast<size_t>(team)];
    };
    // Both rows must exist before either is changed, and a team paired with itself is refused, as
    // one row would take both sides of the result.
    if (!known(teamNum1) || !known(teamNum2) || teamNum1 == teamNum2) return;
    Matches::ApplyGroupResult(teams[static_cast<size_t>(teamNum1)]->groupScores,
                              teams[static_cast<size_t>(teamNum2)]->groupScores, team1Goals, team2Goals);
    ReportTables(gs, teams);
}

void GroupStage::ReportTables(const GsWorld& gs, const Teams& teams) {
    if (!engine::Events::Enabled()) return;
    GroupRanking ranking;
    engine::EventJson groups = engine::EventJson::object();
    for (int g = 0; g < GsWorld::kGroups; ++g) {
        engine::EventJson rows = engine::EventJson::array();
        for (const int team : RankGroup(gs, g, teams, ranking)) {
            // A slot that ranks as -1 still gets its line in the event, with an empty row.
            const bool known =
                team >= 0 && team < static_cast<int>(teams.size()) && teams[static_cast<size_t>(team)];
            rows.push_back(
                {{"team", team},
                 {"row", known ? teams[static_cast<size_t>(team)]->groupScores : std::vector<int>{}}});
        }
        groups[std::string(1, kLetters[static_cast<size_t>(g)])] = std::move(rows);
    }
    engine::Events::Emit({{"event", "group_table"}, {"groups", std::move(groups)}});
}

}  // namespace game
