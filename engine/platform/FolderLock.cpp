/*
 * Guards a folder with an exclusive flock on a file inside it. Take opens the file, tries the lock
 * without waiting, and on success writes its process id there for a later contender to read. The
 * returned object owns the descriptor, and destroying it releases the lock; the file itself stays
 * behind.
 */
#include "engine/platform/FolderLock.h"

#if (defined(__unix__) || defined(__APPLE__)) && !defined(__EMSCRIPTEN__)
#define ST_HAVE_FILE_LOCKS 1
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace engine {

FolderLock::FolderLock(std::filesystem::path folder, int descriptor)
    : lockedFolder(std::move(folder)), fd(descriptor) {}

FolderLock::~FolderLock() {
#ifdef ST_HAVE_FILE_LOCKS
    if (fd >= 0) ::close(fd);  // closing lets go of the lock
#endif
}

#ifdef ST_HAVE_FILE_LOCKS

std::unique_ptr<FolderLock> FolderLock::Take(const std::filesystem::path& folder, std::string& error) {
    const std::filesystem::path file = folder / kFileName;
    // Opening must not truncate, or a contender would erase the holder's id. O_CLOEXEC keeps the
    // descriptor out of programs started by exec, which could otherwise hold the lock after the
    // game ends.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot make its lock file " + std::string(kFileName) + ": " + std::strerror(errno);
        return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, because the pread and close below can overwrite errno.
        const int why = errno;
        // The holder wrote its process id; it makes the message easier to act on.
        char holder[32] = {};
        // Reading one byte less than the buffer keeps a terminating zero.
        const ssize_t got = ::pread(fd, holder, sizeof holder - 1, 0);
        ::close(fd);
        if (why != EWOULDBLOCK) {
            error = "cannot lock its lock file " + std::string(kFileName) + ": " + std::strerror(why);
            return nullptr;
        }
        std::string pid(holder, got > 0 ? static_cast<std::size_t>(got) : 0);
        while (!pid.empty() && (pid.back() < '0' || pid.back() > '9')) pid.pop_back();
        error =
            "the game is already running with it" + (pid.empty() ? std::string() : " (process " + pid + ")");
        return nullptr;
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Emptied first: writing "99\n" over "12345\n" would otherwise leave "99\n45\n".
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
        // The lock holds without the note.
    }
    // The constructor is private, so std::make_unique cannot be used.
    return std::unique_ptr<FolderLock>(new FolderLock(folder, fd));
}

#else

std::unique_ptr<FolderLock> FolderLock::Take(const std::filesystem::path& folder, std::string&) {
    return std::unique_ptr<FolderLock>(new FolderLock(folder, -1));
}

#endif

}  // namespace engine
