#include "engine/platform/DataFolder.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/AtomicFile.h"
#include "engine/core/Printable.h"
#include "engine/core/Screen.h"
#include "engine/platform/FolderLock.h"

namespace engine {

namespace {
constexpr const char* kAppName = "stoppage-time";

// Held for the rest of the process once a folder is prepared.
std::unique_ptr<FolderLock>& HeldLock() {
    static std::unique_ptr<FolderLock> lock;
    return lock;
}
}  // namespace

std::string DataFolder::DefaultPath() {
#if defined(__linux__) && !defined(__ANDROID__)
    // SDL takes XDG_DATA_HOME as it finds it, so an empty one gave "/stoppage-time". The XDG rules
    // say an empty or relative value is to be ignored for the default under the home folder.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] != '/') {
        const char* home = std::getenv("HOME");
        if (!home || home[0] != '/') {
            SDL_SetError("neither XDG_DATA_HOME nor HOME names a folder");
            return {};
        }
        return std::string(home) + "/.local/share/" + kAppName;
    }
#endif
    char* raw = SDL_GetPrefPath("", kAppName);
    if (!raw) return {};
    std::string path = raw;
    SDL_free(raw);
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
    return path;
}

bool DataFolder::Prepare(const std::string& overridePath, std::string* chosenPath, std::string* error) {
    namespace fs = std::filesystem;
    std::string path = overridePath.empty() ? DefaultPath() : overridePath;
    if (path.empty()) {
        if (error)
            *error = std::string("no private data folder: ") + SDL_GetError() + "; pass --data-dir DIR";
        return false;
    }
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    const std::string named = "data folder '" + Printable(path) + "'";
    // Error codes throughout: a name the system refuses (too long, say) is a message, not a crash.
    std::error_code made;
    fs::create_directories(path, made);
    std::error_code checked;
    if (!fs::is_directory(path, checked)) {
        const std::error_code& why = made ? made : checked;
        if (error) *error = "cannot create " + named + ": " + (why ? why.message() : "a file is in the way");
        return false;
    }
    // The save file goes here; find out now rather than at the first save.
    std::string reason;
    if (!AtomicFile::CanWrite(fs::path(path) / ".write-test", reason)) {
        if (error) *error = named + " is not writable: " + reason;
        return false;
    }
    // One game at a time per folder: two would write over each other's saves.
    if (!HeldLock() || HeldLock()->folder() != fs::path(path)) {
        HeldLock().reset();
        HeldLock() = FolderLock::Take(path, reason);
        if (!HeldLock()) {
            if (error) *error = "cannot use the " + named + ": " + reason;
            return false;
        }
    }
    Application::SetPersistentDataPath(path.c_str());
    if (chosenPath) *chosenPath = path;
    return true;
}

}  // namespace engine
