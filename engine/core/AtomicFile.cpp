/*
 * Replaces a file through a temporary copy: WriteAll fills the temporary and pushes it to the
 * disk, Write renames it over the real name, and SyncFolder flushes the folder where fsync exists.
 * The order matters, since renaming before the flush could leave the real name on unwritten data
 * after a crash. A failure comes back as false with a message, after an attempt to remove the
 * temporary.
 */
#include "engine/core/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#define ST_HAVE_FSYNC 1
#endif

namespace engine {

namespace {

std::string Describe(const std::filesystem::path& file, const std::string& what) {
    return file.string() + ": " + what;
}

bool WriteAll(const std::filesystem::path& file, std::span<const std::uint8_t> bytes, std::string& error) {
    std::FILE* out = std::fopen(file.string().c_str(), "wb");
    if (!out) {
        error = Describe(file, std::string("cannot create: ") + std::strerror(errno));
        return false;
    }
    // fflush comes before fsync, which covers only what has left the stdio buffer. An empty span
    // writes zero of zero bytes and so makes an empty file.
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() && std::fflush(out) == 0;
    if (!ok) error = Describe(file, std::string("cannot write: ") + std::strerror(errno));
#ifdef ST_HAVE_FSYNC
    if (ok && ::fsync(::fileno(out)) != 0) {
        error = Describe(file, std::string("cannot flush to disk: ") + std::strerror(errno));
        ok = false;
    }
#endif
    // The stream is closed after a failure too, but a close error is reported only if nothing
    // failed earlier, which keeps the first cause.
    if (std::fclose(out) != 0 && ok) {
        error = Describe(file, std::string("cannot close: ") + std::strerror(errno));
        ok = false;
    }
    if (!ok) {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
    }
    return ok;
}

#ifdef ST_HAVE_FSYNC
// Makes the rename itself durable; a failure here does not undo the write, so it is ignored.
void SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
#endif

}  // namespace

bool AtomicFile::Write(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                       std::string& error) {
    std::filesystem::path temporary = file;
    // Beside the target, so the rename does not have to cross file systems.
    temporary += ".tmp";
    if (!WriteAll(temporary, bytes, error)) return false;
    std::error_code ec;
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        error = Describe(file, "cannot replace with the new file: " + ec.message());
        std::filesystem::remove(temporary, ec);
        return false;
    }
#ifdef ST_HAVE_FSYNC
    SyncFolder(file.parent_path());
#endif
    return true;
}

bool AtomicFile::CanWrite(const std::filesystem::path& file, std::string& why) {
    std::error_code ec;
    // Opening the temporary would not reveal this case, and a file cannot be renamed over a
    // folder.
    if (std::filesystem::is_directory(file, ec)) {
        why = "it is a folder";
        return false;
    }
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    std::FILE* probe = std::fopen(temporary.string().c_str(), "wb");
    if (!probe) {
        why = std::strerror(errno);
        return false;
    }
    std::fclose(probe);
    std::filesystem::remove(temporary, ec);
    return true;
}

bool AtomicFile::Write(const std::filesystem::path& file, const std::string& text, std::string& error) {
    return Write(file, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), error);
}

}  // namespace engine
