#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

// Reads a whole data file (designer settings, fonts, small lists kept beside the save) without
// ever throwing: a missing file, a folder, a device or pipe, a read error or a file far larger
// than any of ours is refused with a short reason the caller puts in its own message.
class DataFile {
public:
    // Ours are kilobytes; a shipped font is under a megabyte.
    static constexpr std::uintmax_t kDefaultMaxBytes = 8u << 20;

    // True with the whole file in `bytes`; false with `why` (for example "it is a folder").
    static bool Read(const std::filesystem::path& file, std::string& bytes, std::string& why,
                     std::uintmax_t maxBytes = kDefaultMaxBytes);
};

}  // namespace engine
