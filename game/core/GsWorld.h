#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/core/IntGrid.h"
#include "game/core/KnockoutProgress.h"

namespace game {

class TeamsScriptable;

// The world tournament: play-offs, eight groups of four, Last 16, quarter-finals, semi-finals and
// the final. The game manager's career holds the one record of a run; the save file keeps most of
// it (not quarterFinals, semifinalTeams or startingGroups; the knock-out lists have their own side
// file).
class GsWorld : public KnockoutProgress {
public:
    static constexpr int kGroups = 8;
    static constexpr int kSlots = 4;
    static constexpr int kScoreRows = 32;
    static constexpr int kScoreColumns = 8;
    static constexpr int kTeams = 37;

    // currentRound values.
    static constexpr int kFirstGroupRound = 5;
    static constexpr int kLast16Round = 8;
    static constexpr int kQuarterFinalRound = 9;
    static constexpr int kSemiFinalRound = 10;
    static constexpr int kFinalRound = 11;

    static constexpr std::array<int, 8> kPlayoffTeams{1, 6, 19, 20, 25, 32, 33, 36};
    // Group rows A to H; a 0 in a play-off slot waits for its qualifier.
    static constexpr std::array<std::array<int, kSlots>, kGroups> kStartingGroups{{
        {23, 9, 26, 18},
        {10, 14, 34, 0},
        {0, 24, 16, 21},
        {11, 0, 8, 31},
        {29, 0, 12, 15},
        {2, 5, 17, 7},
        {3, 27, 30, 4},
        {22, 13, 35, 28},
    }};

    // Where each play-off qualifier goes: playoffWinners[i] fills kPlayoffSlots[i].
    struct GroupSlot {
        int row;
        int slot;
    };
    static constexpr std::array<GroupSlot, 3> kPlayoffSlots{{{3, 1}, {4, 1}, {1, 3}}};

    static constexpr const char* kKnockoutFileName = "knockout.json";

    std::int32_t roundOneWinner = 0;
    std::int32_t roundTwoWinner = 0;
    std::vector<std::int32_t> playoffWinners = std::vector<std::int32_t>(3, 0);
    std::vector<std::int32_t> groupWinners = std::vector<std::int32_t>(16, 0);
    std::vector<std::int32_t> quarterFinals = std::vector<std::int32_t>(8, 0);
    std::vector<std::int32_t> semifinalTeams = std::vector<std::int32_t>(4, 0);
    std::vector<std::int32_t> finalTeams = std::vector<std::int32_t>(2, 0);
    IntGrid startingGroups = StartingGroups();
    IntGrid grp = MakeGrid(kGroups, kSlots);
    IntGrid groupScores = MakeGrid(kScoreRows, kScoreColumns);

    // The name the hub and the menu show for a round; empty after the final.
    static const char* RoundName(int currentRound);
    // The play-off match decided at a round 0 to 4, as the two team numbers; {0, 0} otherwise.
    std::pair<int, int> PlayoffMatch(int currentRound) const;
    // The slot a team in `slot` meets on match-day 0 to 2.
    static int OpponentSlot(int slot, int matchDay);
    static bool IsPlayoffSlot(int row, int slot);

    // grp back to the starting layout (play-off slots empty again) and no Last-16 list.
    void StartingGroupsSet();
    // A fresh tournament; the knock-out lists are left, every round overwrites them before use.
    void ResetRounds();

    // A play-off qualifier takes its slot: into grp and into the groupOppos entry of each of the
    // three other teams of the group that points at that slot.
    void FillPlayoffSlot(int row, int slot, int team,
                         const std::vector<std::shared_ptr<TeamsScriptable>>& teams);
    // Every grouped team's groupOppos from grp, so a qualifier written into a slot before a
    // restart is its opponents' opponent again after it (the save keeps grp, not the lists).
    void RebuildGroupOppos(const std::vector<std::shared_ptr<TeamsScriptable>>& teams) const;
    // The 32 grouped teams' table rows into groupScores, keyed by their group slot, and back. An
    // empty play-off slot keeps a zero row.
    void GroupScoresSave(const std::vector<std::shared_ptr<TeamsScriptable>>& teams);
    void GroupScoresLoad(const std::vector<std::shared_ptr<TeamsScriptable>>& teams) const;
    // grp holds the tournament's groups: the starting layout, play-off slots filled or not. A save
    // from before any career holds zeros instead.
    bool HasGroups() const;
    // The team in a group slot, or -1 for an empty play-off slot or a slot out of range.
    int TeamAt(int row, int slot) const;

    // Row of groupScores that keeps a team's table row: its place in grp (row × 4 + slot), or -1
    // for a team not in a group yet.
    int GroupSlotIndex(int team) const;

    // The quarter-final and semi-final lists live beside the save so that a restart between the
    // Last 16 and the final keeps them. Written whole or not at all.
    bool SaveKnockoutLists(const std::filesystem::path& dataFolder, std::string& error) const;
    // What SaveKnockoutLists writes, for a caller that writes it elsewise.
    std::string KnockoutListsText() const;
    // A missing file leaves the lists as they are; a bad one is ignored with a log line.
    bool LoadKnockoutLists(const std::filesystem::path& dataFolder);

private:
    static IntGrid StartingGroups();
};

}  // namespace game
