#include "engine/platform/DataFolder.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

#include "engine/core/AtomicFile.h"
#include "engine/core/Printable.h"
#include "engine/core/Screen.h"

namespace engine {

namespace {
constexpr const char* kAppName = "stoppage-time";
}  // namespace

std::string DataFolder::DefaultPath() {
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
    Application::SetPersistentDataPath(path.c_str());
    if (chosenPath) *chosenPath = path;
    return true;
}

}  // namespace engine
