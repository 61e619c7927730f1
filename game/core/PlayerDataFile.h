#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "game/core/PlayerData.h"

namespace game {

// The save file on disk. Saving never leaves a half-written file behind: the record goes to
// a temporary file beside the save, is flushed to disk, and only then replaces the old one.
// Failures come back as false with a message; the caller decides what to do with a bad file.
class PlayerDataFile {
public:
    static constexpr const char* kFileName = "playerInfo.dat";
    // Save files are a few kilobytes; anything far larger is not ours.
    static constexpr std::uintmax_t kMaxFileBytes = 16u << 20;

    static std::filesystem::path PathIn(const std::filesystem::path& dataFolder) {
        return dataFolder / kFileName;
    }

    static bool Exists(const std::filesystem::path& file);
    static bool Save(const std::filesystem::path& file, const PlayerData& data, std::string& error);
    // On failure `data` is left as it was.
    static bool Load(const std::filesystem::path& file, PlayerData& data, std::string& error);

};

}  // namespace game
