#include "engine/platform/DataFolder.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/core/Screen.h"

namespace engine {

namespace {
constexpr const char* kAppName = "stoppage-time";
}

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
    std::error_code ec;
    fs::create_directories(path, ec);
    if (!fs::is_directory(path)) {
        if (error) {
            *error = "cannot create data folder '" + path + "'" +
                     (ec ? ": " + ec.message() : ": a file is in the way");
        }
        return false;
    }
    // The save file goes here; find out now rather than at the first save.
    const fs::path probe = fs::path(path) / ".write-test";
    std::FILE* file = std::fopen(probe.c_str(), "wb");
    if (!file) {
        if (error) *error = "data folder '" + path + "' is not writable";
        return false;
    }
    std::fclose(file);
    fs::remove(probe, ec);
    Application::SetPersistentDataPath(path.c_str());
    if (chosenPath) *chosenPath = path;
    return true;
}

}  // namespace engine
