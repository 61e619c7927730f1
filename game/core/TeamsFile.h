#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/core/TeamsScriptable.h"

namespace game {

// Reads the team records and squads that designers (and players' mods) edit: teams/teams.json
// and one squads/<short name>.json per team. A missing or unreadable teams file is an error; a
// bad value or a broken squad is replaced by a default with a warning, so one bad team never
// stops the game.
class TeamsFile {
public:
    static constexpr int kTeamCount = 37;  // the world tournament's team numbers 0 to 36
    static constexpr const char* kRelativePath = "teams/teams.json";
    // Designer files are a few hundred kilobytes; anything far larger is not ours.
    static constexpr std::uintmax_t kMaxFileBytes = 8u << 20;

    struct Result {
        std::vector<std::shared_ptr<TeamsScriptable>> teams;
        std::vector<std::string> warnings;
        std::string error;  // empty when the teams loaded
        bool Ok() const { return error.empty(); }
    };

    // Squads sit in a "squads" folder beside the teams file.
    static Result Load(const std::filesystem::path& teamsFile);

    // A short name is three capital letters; it also names the squad's file.
    static bool IsValidShortName(const std::string& shortName);
    static std::filesystem::path SquadFileFor(const std::filesystem::path& teamsFile,
                                              const std::string& shortName);
};

}  // namespace game
