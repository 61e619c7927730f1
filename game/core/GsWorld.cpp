/*
 * Runs the world tournament's draw: who meets whom, which slots wait for a play-off winner, and
 * how group tables and knock-out lists are kept. The position in grp, row and slot, is the key to
 * all of it: opponents follow from the slot, and a team's score row is row * kSlots + slot. Team 0
 * is a real team but also marks an open play-off slot, so lookups go through TeamAt or
 * GroupSlotIndex, which tell the two apart. Copying tables or opponents to and from the team
 * records needs grp to be in place first, which HasGroups checks. The knock-out lists travel
 * separately, in a small JSON file.
 */
#include "game/core/GsWorld.h"

#include "engine/core/AtomicFile.h"

#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/DataFile.h"
#include "engine/core/Log.h"
#include "game/core/TeamsScriptable.h"

namespace game {

namespace {
// Indexed by round number: 0 to 4 are play-offs, 5 to 7 group days, 8 to 11 knock-outs. The order
// has to match the round constants.
constexpr std::array<const char*, GsWorld::kFinalRound + 1> kRoundNames{
    "Play-offs Round 1", "Play-offs Round 2",   "Play-offs Round 3",   "Play-offs Round 4",
    "Play-offs Round 5", "Group Stage Round 1", "Group Stage Round 2", "Group Stage Round 3",
    "Last 16",           "Quarter Finals",      "Semi-Finals",         "Final",
};

// Opponent slot by [slot][match-day]: day 1 0v1 2v3, day 2 0v2 1v3, day 3 0v3 1v2.
constexpr std::array<std::array<int, 3>, GsWorld::kSlots> kOpponentSlots{{
    {1, 2, 3},
    {0, 3, 2},
    {3, 0, 1},
    {2, 1, 0},
}};

// A list from the side file: exactly `size` team numbers.
bool ReadTeamList(const nlohmann::json& root, const char* key, size_t size, std::vector<std::int32_t>& out) {
    // The result is built aside and moved into out only when every entry is a valid team number,
    // so a failed read leaves out unchanged.
    const auto it = root.find(key);
    if (it == root.end() || !it->is_array() || it->size() != size) return false;
    std::vector<std::int32_t> read;
    for (const auto& value : *it) {
        if (!value.is_number_integer()) return false;
        const long long team = value.get<long long>();
        if (team < 0 || team >= GsWorld::kTeams) return false;
        read.push_back(static_cast<std::int32_t>(team));
    }
    out = std::move(read);
    return true;
}
}  // namespace

IntGrid GsWorld::StartingGroups() {
    IntGrid groups;
    for (const auto& row : kStartingGroups) groups.emplace_back(row.begin(), row.end());
    return groups;
}

const char* GsWorld::RoundName(int currentRound) {
    if (currentRound < 0 || currentRound > kFinalRound) return "";
    return kRoundNames[static_cast<size_t>(currentRound)];
}

// Rounds 1 and 4 depend on earlier results: roundOneWinner and roundTwoWinner must be set before
// those rounds are asked for, since ResetRounds leaves them at 0. Any round outside 0 to 4 gives
// {0, 0}, which is a filler and not a pairing.
std::pair<int, int> GsWorld::PlayoffMatch(int currentRound) const {
    switch (currentRound) {
        case 0:
            return {1, 33};
        case 1:
            return {roundOneWinner, 20};
        case 2:
            return {6, 19};
        case 3:
            return {25, 32};
        case 4:
            return {roundTwoWinner, 36};
        default:
            return {0, 0};
    }
}

// matchDay counts from 0. The table is symmetric: on day 0 slot 2 gets 3 and slot 3 gets 2, and an
// edit must keep both sides in step. Bad input gives -1, which TeamAt in turn answers with -1.
int GsWorld::OpponentSlot(int slot, int matchDay) {
    if (slot < 0 || slot >= kSlots || matchDay < 0 || matchDay >= 3) return -1;
    return kOpponentSlots[static_cast<size_t>(slot)][static_cast<size_t>(matchDay)];
}

bool GsWorld::IsPlayoffSlot(int row, int slot) {
    for (const GroupSlot& open : kPlayoffSlots) {
        if (open.row == row && open.slot == slot) return true;
    }
    return false;
}

// Also empties the play-off slots again, as the starting draw has no winners in them.
void GsWorld::StartingGroupsSet() {
    grp = startingGroups;
    ZeroList(groupWinners);
}

void GsWorld::ResetRounds() {
    StartingGroupsSet();
    ClearProgress();
    roundOneWinner = 0;
    roundTwoWinner = 0;
    ZeroList(playoffWinners);
    ZeroList(finalTeams);
    // Every row: a new career must not inherit any team's table from the last one.
    ZeroGrid(groupScores);
}

// Seats a play-off winner and tells the rest of the group. A position outside grp is ignored. Only
// the other teams' records change here; the newcomer's own opponent list is not written, but
// RebuildGroupOppos can derive it from grp.
void GsWorld::FillPlayoffSlot(int row, int slot, int team,
                              const std::vector<std::shared_ptr<TeamsScriptable>>& teams) {
    if (row < 0 || row >= static_cast<int>(grp.size()) || slot < 0 ||
        slot >= static_cast<int>(grp[static_cast<size_t>(row)].size())) {
        return;
    }
    std::vector<std::int32_t>& group = grp[static_cast<size_t>(row)];
    group[static_cast<size_t>(slot)] = team;
    for (int other = 0; other < kSlots && other < static_cast<int>(group.size()); ++other) {
        if (other == slot) continue;
        const int otherTeam = group[static_cast<size_t>(other)];
        if (otherTeam < 0 || otherTeam >= static_cast<int>(teams.size()) ||
            !teams[static_cast<size_t>(otherTeam)]) {
            continue;
        }
        std::vector<int>& oppos = teams[static_cast<size_t>(otherTeam)]->groupOppos;
        for (int day = 0; day < 3 && day < static_cast<int>(oppos.size()); ++day) {
            // Finds the day on which this group-mate meets the filled slot. With slot 3 filled,
            // slot 0 meets it on day 2, slot 1 on day 1 and slot 2 on day 0, so each mate has one
            // entry replaced.
            if (OpponentSlot(other, day) == slot) oppos[static_cast<size_t>(day)] = team;
        }
    }
}

// Gives the team's row in groupScores, or -1 if it is in no group. A team in row 2, slot 1 gets 2
// * 4 + 1 = 9.
int GsWorld::GroupSlotIndex(int team) const {
    for (int row = 0; row < static_cast<int>(grp.size()); ++row) {
        for (int slot = 0; slot < static_cast<int>(grp[static_cast<size_t>(row)].size()); ++slot) {
            if (grp[static_cast<size_t>(row)][static_cast<size_t>(slot)] != team) continue;
            // Team 0 is real; an empty play-off slot only looks like it.
            if (team == 0 && IsPlayoffSlot(row, slot)) continue;
            return row * kSlots + slot;
        }
    }
    return -1;
}

// True when grp has the full shape and every fixed slot still holds its starting team. Play-off
// slots are skipped because their content changes during a career. The rebuild, save and load
// methods below do nothing with the team records when this fails.
bool GsWorld::HasGroups() const {
    if (grp.size() != static_cast<size_t>(kGroups)) return false;
    for (int row = 0; row < kGroups; ++row) {
        if (grp[static_cast<size_t>(row)].size() != static_cast<size_t>(kSlots)) return false;
        for (int slot = 0; slot < kSlots; ++slot) {
            if (IsPlayoffSlot(row, slot)) continue;
            if (grp[static_cast<size_t>(row)][static_cast<size_t>(slot)] != kStartingGroups[row][slot])
                return false;
        }
    }
    return true;
}

// The checked way to read grp: -1 stands for a bad position, a play-off slot still open, or a
// number outside the team list. A 0 in a fixed slot is returned as the real team 0.
int GsWorld::TeamAt(int row, int slot) const {
    if (row < 0 || row >= static_cast<int>(grp.size()) || slot < 0 ||
        slot >= static_cast<int>(grp[static_cast<size_t>(row)].size())) {
        return -1;
    }
    const int team = grp[static_cast<size_t>(row)][static_cast<size_t>(slot)];
    if (team == 0 && IsPlayoffSlot(row, slot)) return -1;
    return team < 0 || team >= kTeams ? -1 : team;
}

namespace {
// Accepts the -1 from TeamAt and returns null for it, so callers need one test only. The pointer
// is borrowed; the shared list keeps ownership.
TeamsScriptable* Record(const std::vector<std::shared_ptr<TeamsScriptable>>& teams, int team) {
    if (team < 0 || team >= static_cast<int>(teams.size())) return nullptr;
    return teams[static_cast<size_t>(team)].get();
}
}  // namespace

// Derives all opponent lists from grp alone, so it can be run again whenever grp changes. It is
// const because only the team records are written. The team in slot 2 gets the teams of slots 3, 0
// and 1, in that order.
void GsWorld::RebuildGroupOppos(const std::vector<std::shared_ptr<TeamsScriptable>>& teams) const {
    if (!HasGroups()) return;
    for (int row = 0; row < kGroups; ++row) {
        for (int slot = 0; slot < kSlots; ++slot) {
            TeamsScriptable* team = Record(teams, TeamAt(row, slot));
            if (!team) continue;
            team->groupOppos.resize(TeamsScriptable::kGroupMatchDays, 0);
            for (int day = 0; day < TeamsScriptable::kGroupMatchDays; ++day) {
                // An opponent still to come out of the play-offs reads 0, "not known yet".
                const int opponent = TeamAt(row, OpponentSlot(slot, day));
                team->groupOppos[static_cast<size_t>(day)] = opponent < 0 ? 0 : opponent;
            }
        }
    }
}

void GsWorld::GroupScoresSave(const std::vector<std::shared_ptr<TeamsScriptable>>& teams) {
    // Starting from zeroes keeps old figures out of rows whose slot has no team yet. This happens
    // before the check, so without valid groups the stored tables end up all zero.
    groupScores = MakeGrid(kScoreRows, kScoreColumns);
    if (!HasGroups()) return;
    for (int row = 0; row < kGroups; ++row) {
        for (int slot = 0; slot < kSlots; ++slot) {
            const TeamsScriptable* team = Record(teams, TeamAt(row, slot));
            if (!team) continue;
            std::vector<std::int32_t>& kept = groupScores[static_cast<size_t>(row * kSlots + slot)];
            // Copies only the columns both sides have; any left over in the stored row stay 0.
            for (size_t c = 0; c < kept.size() && c < team->groupScores.size(); ++c)
                kept[c] = team->groupScores[c];
        }
    }
}

// The reverse of GroupScoresSave. Rows are found by slot and not by team number, so grp must hold
// the same draw as when the tables were stored, or teams would receive each other's figures.
void GsWorld::GroupScoresLoad(const std::vector<std::shared_ptr<TeamsScriptable>>& teams) const {
    if (!HasGroups()) return;
    for (int row = 0; row < kGroups; ++row) {
        for (int slot = 0; slot < kSlots; ++slot) {
            TeamsScriptable* team = Record(teams, TeamAt(row, slot));
            const size_t index = static_cast<size_t>(row * kSlots + slot);
            if (!team || index >= groupScores.size()) continue;
            team->groupScores.assign(groupScores[index].begin(), groupScores[index].end());
            // Whatever the stored width, the record ends with exactly kGroupScoreColumns entries,
            // padded with 0 or cut.
            team->groupScores.resize(TeamsScriptable::kGroupScoreColumns, 0);
        }
    }
}

// LoadKnockoutLists expects these two keys with 8 and 4 entries; a change here has to be made
// there too.
std::string GsWorld::KnockoutListsText() const {
    const nlohmann::json root{{"quarterFinals", quarterFinals}, {"semifinalTeams", semifinalTeams}};
    return root.dump(2) + "\n";
}

// Logs nothing itself: the caller gets the result and the error text and has to act on them.
bool GsWorld::SaveKnockoutLists(const std::filesystem::path& dataFolder, std::string& error) const {
    return engine::AtomicFile::Write(dataFolder / kKnockoutFileName, KnockoutListsText(), error);
}

bool GsWorld::LoadKnockoutLists(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / kKnockoutFileName;
    std::error_code code;
    // A missing file is no fault and is not logged; the lists simply stay as they are.
    if (!std::filesystem::exists(file, code)) return false;
    std::string text;
    std::string why;
    // The file is two short lists; anything big is not ours.
    if (!engine::DataFile::Read(file, text, why, 64 * 1024)) {
        engine::Log::Warning(file.string(), ": ignored, not a knock-out list file (", why, ")");
        return false;
    }
    // Parsing without exceptions: broken text comes back as a discarded value and is refused
    // below.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    std::vector<std::int32_t> quarters;
    std::vector<std::int32_t> semis;
    if (root.is_discarded() || !root.is_object() || !ReadTeamList(root, "quarterFinals", 8, quarters) ||
        !ReadTeamList(root, "semifinalTeams", 4, semis)) {
        engine::Log::Warning(file.string(),
                             ": ignored, it does not hold 8 quarter-finalists and 4 semi-finalists");
        return false;
    }
    // Both lists are replaced together, after both have passed, so quarter-finalists from one file
    // never sit beside semi-finalists from another state.
    quarterFinals = std::move(quarters);
    semifinalTeams = std::move(semis);
    return true;
}

}  // namespace game
