#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Things the game can always make again (painted textures, synthesised sounds, linked shaders),
// kept on the disk between runs so each is made once. An entry is found by its kind and the whole
// of what it was made from (its key), and is checked on the way in: a damaged, truncated or
// mismatched file reads as missing and is made and written again. A folder that cannot be
// written just means no cache. Safe to use from any thread.
class DiskCache {
public:
    // Where the files go; an empty path turns the cache off (headless runs never set one).
    // The folder is made at the first store, so a run that stores nothing leaves no trace.
    static void SetFolder(const std::filesystem::path& folder);
    static std::filesystem::path Folder();
    static bool Enabled();

    // The bytes stored under this kind and key, or nothing.
    static std::optional<std::vector<std::uint8_t>> Load(std::string_view kind, std::string_view key);
    // Replaces the entry; false (and nothing else) when it cannot, the thing is made again next run.
    static bool Store(std::string_view kind, std::string_view key, std::span<const std::uint8_t> bytes);

    // The entry's file: "<kind>-<hash of key>.bin". Kinds are the engine's own names, never input.
    static std::filesystem::path FileFor(std::string_view kind, std::string_view key);
    // FNV-1a, 64 bits: cheap, and good enough to tell damage from a sound file.
    static std::uint64_t Hash(std::span<const std::uint8_t> bytes, std::uint64_t seed = 14695981039346656037ull);
    static std::uint64_t Hash(std::string_view text);
};

}  // namespace engine
