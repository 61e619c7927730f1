#pragma once

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace game {

class GroupRanking;
class GsWorld;
class Matches;
class TeamsScriptable;

// The world tournament's three group match-days: who meets whom, the fifteen matches decided
// without the player, the ranked tables and the Last-16 list. Plain code; the screens call it.
class GroupStage {
public:
    static constexpr int kMatches = 16;
    static constexpr int kLast16 = 16;
    using Fixture = std::array<int, 4>;  // team 1, team 2, then their goals once decided
    using Day = std::array<Fixture, kMatches>;
    using Teams = std::vector<std::shared_ptr<TeamsScriptable>>;

    // The slot pairs of match-day 0 to 2: slot 0 against its opponent first, the other two next.
    static std::array<std::pair<int, int>, 2> DaySlots(int matchDay);
    // "Group Stage 1" to "Group Stage 3" for rounds 5 to 7, empty otherwise.
    static const char* DayTitle(int currentRound);
    // The day's sixteen matches: group g's first match at 2g, its second at 2g + 1.
    static Day DayFixtures(const GsWorld& gs, int currentRound);
    // Decides every match of the day without playerTeam; returns the player's pair in fixture
    // order, or {-1, -1} when the player's team is not in the day.
    static std::pair<int, int> PlayDay(Day& day, int playerTeam, Matches& matches);

    // Group g's four teams, best first; -1 for a play-off slot still empty.
    static std::array<int, 4> RankGroup(const GsWorld& gs, int group, const Teams& teams,
                                        GroupRanking& ranking);
    // The two best of every group in bracket order: A1 B2 C1 D2 E1 F2 G1 H2 B1 A2 D1 C2 F1 E2 H1 G2.
    static std::array<int, kLast16> Last16(const GsWorld& gs, const Teams& teams);

    // The player's own match of the day into both rows (the hub's SetGroupMatchScores, when it
    // opens after the match), which completes the day: its tables go to the events log.
    static void RecordPlayerMatch(const GsWorld& gs, const Teams& teams, int teamNum1, int teamNum2,
                                  int team1Goals, int team2Goals);
    // A group_table line: every group's ranked teams with their rows.
    static void ReportTables(const GsWorld& gs, const Teams& teams);
};

}  // namespace game
