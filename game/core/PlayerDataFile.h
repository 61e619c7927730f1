#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/core/PlayerData.h"

namespace engine {
class FileWriteQueue;
}

namespace game {

// The save file on disk. Saving never leaves a half-written file behind: the record goes to
// a temporary file beside the save, is flushed to disk, and only then replaces the old one; the
// same bytes then go the same way to a backup beside it, the last good save. Failures come back
// with a message; the caller decides what to do with a file that cannot be used.
class PlayerDataFile {
public:
    static constexpr const char* kFileName = "playerInfo.dat";
    // Save files are a few kilobytes; anything far larger is not ours.
    static constexpr std::uintmax_t kMaxFileBytes = 16u << 20;

    // What reading a save came to. A file that is there but cannot be opened (no permission, an
    // I/O error, a folder in its place) is not damaged: nothing may be written over it.
    enum class Outcome { Loaded, Missing, CannotOpen, Damaged };
    struct LoadResult {
        Outcome outcome;
        explicit operator bool() const { return outcome == Outcome::Loaded; }
    };

    static std::filesystem::path PathIn(const std::filesystem::path& dataFolder) {
        return dataFolder / kFileName;
    }
    // "playerInfo.dat.last": written after every good save, read when the save itself is damaged.
    static std::filesystem::path BackupOf(const std::filesystem::path& file) {
        return std::filesystem::path(file) += ".last";
    }

    static bool Exists(const std::filesystem::path& file);
    // The record's bytes, or false with the reason it cannot be encoded.
    static bool Encode(const PlayerData& data, std::vector<std::uint8_t>& bytes, std::string& error);
    // Writes the file, then its backup, at once.
    static bool Save(const std::filesystem::path& file, const PlayerData& data, std::string& error);
    // Asks `disk` to write the file, then its backup; false (and nothing asked) when the record
    // cannot be encoded. A failure to write the file itself goes to `onFailure`.
    static bool Queue(engine::FileWriteQueue& disk, const std::filesystem::path& file, const PlayerData& data,
                      std::function<void(const std::string&)> onFailure, std::string& error);
    // On failure `data` is left as it was.
    static LoadResult Load(const std::filesystem::path& file, PlayerData& data, std::string& error);
    // Moves a damaged file out of the way under the first free name "<file>.bad1", "<file>.bad2"...,
    // so no earlier one is lost. The new path, or nothing (with the reason) if it could not be moved.
    static std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file,
                                                          std::string& error);
};

}  // namespace game
