/*
 * Clears the America cup's results and turns its standing into JSON text and back. StateText
 * writes the same keys that LoadState reads, so a key that is added, renamed or resized has to
 * change in both. Loading goes through the three Read helpers, which check type and range and
 * leave their output alone on failure. The values gather in a scratch object and reach this one
 * only after every check has passed, so a rejected file changes nothing.
 */
#include "game/core/GsAmerica.h"

#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/DataFile.h"
#include "engine/core/Log.h"

namespace game {

namespace {

// Takes an array of exactly size whole numbers, each from lo to hi inclusive. They collect in a
// local list, so out keeps its old contents even when only the last entry is out of range.
bool ReadList(const nlohmann::json& root, const char* key, size_t size, int lo, int hi,
              std::vector<std::int32_t>& out) {
    const auto it = root.find(key);
    if (it == root.end() || !it->is_array() || it->size() != size) return false;
    std::vector<std::int32_t> read;
    for (const auto& value : *it) {
        if (!value.is_number_integer() || value.get<long long>() < lo || value.get<long long>() > hi)
            return false;
        read.push_back(static_cast<std::int32_t>(value.get<long long>()));
    }
    out = std::move(read);
    return true;
}

// The range is tested on the wide value before it is narrowed to int. A number written as 3.0 is
// not an integer to the parser and fails.
bool ReadInt(const nlohmann::json& root, const char* key, int lo, int hi, int& out) {
    const auto it = root.find(key);
    if (it == root.end() || !it->is_number_integer()) return false;
    const long long value = it->get<long long>();
    if (value < lo || value > hi) return false;
    out = static_cast<int>(value);
    return true;
}

bool ReadBool(const nlohmann::json& root, const char* key, bool& out) {
    const auto it = root.find(key);
    if (it == root.end() || !it->is_boolean()) return false;
    out = it->get<bool>();
    return true;
}

}  // namespace

void GsAmerica::StartingGroupsSet() {
    ZeroList(groupWinners);
}

// Does not touch groupWinners, which StartingGroupsSet clears, nor currentRound, selectedCountry,
// continueCup and eliminated.
void GsAmerica::ResetRounds() {
    ClearProgress();
    ZeroList(roundTwoWinners);
    ZeroList(finalTeams);
    ZeroGrid(groupScores);
}

std::string GsAmerica::StateText() const {
    const nlohmann::json root{{"currentRound", currentRound},
                              {"selectedCountry", selectedCountry},
                              {"continueCup", continueCup},
                              {"eliminated", eliminated},
                              {"groupWinners", groupWinners},
                              {"semifinalTeams", semifinalTeams},
                              {"finalTeams", finalTeams},
                              {"roundOneWhichMatch", roundOneWhichMatch},
                              {"roundTwoWhichMatch", roundTwoWhichMatch},
                              {"finalMatchNum", finalMatchNum},
                              {"groupScores", groupScores}};
    return root.dump(1) + "\n";
}

bool GsAmerica::LoadState(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / kFileName;
    std::error_code code;
    if (!std::filesystem::exists(file, code)) return false;
    std::string text;
    std::string why;
    if (!engine::DataFile::Read(file, text, why, 64 * 1024)) {
        engine::Log::Warning(file.string(), ": ignored, not an America cup file (", why, ")");
        return false;
    }
    // With exceptions turned off, malformed text yields a discarded value, which the check below
    // treats as an ordinary refusal.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    GsAmerica read;
    // The chain stops at the first bad field. currentRound may be 8, one past the final, because
    // that is how a finished cup is stored.
    bool good = !root.is_discarded() && root.is_object() &&
                ReadInt(root, "currentRound", 0, kFinalRound + 1, read.currentRound) &&
                ReadInt(root, "selectedCountry", 0, 1000, read.selectedCountry) &&
                ReadBool(root, "continueCup", read.continueCup) &&
                ReadBool(root, "eliminated", read.eliminated) &&
                ReadList(root, "groupWinners", 8, 0, kTeams - 1, read.groupWinners) &&
                ReadList(root, "semifinalTeams", 4, 0, kTeams - 1, read.semifinalTeams) &&
                ReadList(root, "finalTeams", 2, 0, kTeams - 1, read.finalTeams) &&
                ReadInt(root, "roundOneWhichMatch", 0, 3, read.roundOneWhichMatch) &&
                ReadInt(root, "roundTwoWhichMatch", 0, 1, read.roundTwoWhichMatch) &&
                ReadInt(root, "finalMatchNum", 0, 1, read.finalMatchNum);
    const auto scores = good ? root.find("groupScores") : root.end();
    good =
        good && scores != root.end() && scores->is_array() && scores->size() == static_cast<size_t>(kTeams);
    if (good) {
        for (size_t r = 0; good && r < static_cast<size_t>(kTeams); ++r) {
            // ReadList finds its array by key, so each row is wrapped in a small object under
            // "row". A row that is not an array becomes an empty object and fails as a missing
            // key.
            good = ReadList(
                (*scores)[r].is_array() ? nlohmann::json{{"row", (*scores)[r]}} : nlohmann::json::object(),
                "row", 8, -1000, 1000, read.groupScores[r]);
        }
    }
    if (!good) {
        engine::Log::Warning(file.string(), ": ignored, it does not hold an America cup's state");
        return false;
    }
    // Copied field by field because the file does not hold counter, grp, roundOneWinners or
    // roundTwoWinners; assigning the whole scratch object would reset those to their defaults.
    currentRound = read.currentRound;
    selectedCountry = read.selectedCountry;
    continueCup = read.continueCup;
    eliminated = read.eliminated;
    groupWinners = read.groupWinners;
    semifinalTeams = read.semifinalTeams;
    finalTeams = read.finalTeams;
    roundOneWhichMatch = read.roundOneWhichMatch;
    roundTwoWhichMatch = read.roundTwoWhichMatch;
    finalMatchNum = read.finalMatchNum;
    groupScores = read.groupScores;
    return true;
}

}  // namespace game
