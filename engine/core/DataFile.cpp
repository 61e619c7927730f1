/*
 * Checks what the path is and how big it is, then reads it in chunks into a local string. The
 * limit is applied to the measured size and again to the running total, because the file may grow
 * in between. The caller's bytes change only on success.
 */
#include "engine/core/DataFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace engine {

bool DataFile::Read(const std::filesystem::path& file, std::string& bytes, std::string& why,
                    std::uintmax_t maxBytes) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    // Tested before ec, which a missing file can set as well, so that it gets its own message.
    if (status.type() == fs::file_type::not_found) {
        why = "the file is missing";
        return false;
    }
    if (ec) {
        why = ec.message();
        return false;
    }
    if (fs::is_directory(status)) {
        why = "it is a folder, not a file";
        return false;
    }
    // Opening a pipe or a device could block or never end.
    if (!fs::is_regular_file(status)) {
        why = "it is not a regular file";
        return false;
    }
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec) {
        why = ec.message();
        return false;
    }
    if (size > maxBytes) {
        why = std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) + " it may have";
        return false;
    }
    std::FILE* in = std::fopen(file.string().c_str(), "rb");
    if (!in) {
        why = std::strerror(errno);
        return false;
    }
    // To the end, not to the size measured: the file may have changed since.
    std::string read;
    read.reserve(static_cast<std::size_t>(size));
    char chunk[1 << 14];  // small: some platforms give the main thread a small stack
    bool tooLarge = false;
    while (std::size_t n = std::fread(chunk, 1, sizeof chunk, in)) {
        // Exactly maxBytes is accepted: with a limit of 100, a total of 100 passes and 101 stops
        // the loop.
        if (read.size() + n > maxBytes) {
            tooLarge = true;
            break;
        }
        read.append(chunk, n);
    }
    // fread returns 0 both at the end and on an error, so ferror tells them apart. errno is copied
    // before fclose can change it.
    const bool failed = std::ferror(in) != 0;
    const int readErrno = errno;
    std::fclose(in);
    if (failed) {
        why = std::strerror(readErrno);
        return false;
    }
    if (tooLarge) {
        why = "it grew past the " + std::to_string(maxBytes) + " bytes it may have";
        return false;
    }
    bytes = std::move(read);
    return true;
}

}  // namespace engine
