#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace engine {

// Writes a whole file or nothing: the bytes go to "<file>.tmp" in the same folder, are flushed to
// the disk, then renamed over the file. A crash or a full disk mid-write leaves the old file as it was.
class AtomicFile {
public:
    // False with a reason (naming the file) when any step fails; the old file is then untouched.
    static bool Write(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                      std::string& error);
    static bool Write(const std::filesystem::path& file, const std::string& text, std::string& error);
    // Whether Write could replace the file: its temporary can be made beside it (and is removed
    // again) and the file is not a folder. False with the bare reason ("Permission denied"), so a
    // run can say so at start rather than when it first writes.
    static bool CanWrite(const std::filesystem::path& file, std::string& why);
};

}  // namespace engine
