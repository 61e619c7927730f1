#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// An advisory lock on a folder, held while the object lives: a file ".lock" in the folder that
// one process at a time can lock. Where the platform has no file locks (the browser build), taking
// it always succeeds and holds nothing.
class FolderLock {
public:
    static constexpr const char* kFileName = ".lock";

    // The lock, or null with the reason ("the game is already running with it (process 12)").
    static std::unique_ptr<FolderLock> Take(const std::filesystem::path& folder, std::string& error);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    const std::filesystem::path& folder() const { return lockedFolder; }

private:
    FolderLock(std::filesystem::path folder, int descriptor);

    std::filesystem::path lockedFolder;
    int fd = -1;
};

}  // namespace engine
