#pragma once

#include <string>

namespace engine {

// The app's private data folder: SDL's per-user preference folder, or the one given on the
// command line. It is created when missing and must be writable.
class DataFolder {
public:
    // Prepares the folder and sets Application::persistentDataPath (no trailing slash).
    // False with a reason the player can act on when it cannot be created or written.
    static bool Prepare(const std::string& overridePath, std::string* chosenPath, std::string* error);
    // SDL's preference folder for this app (empty if SDL cannot tell).
    static std::string DefaultPath();
};

}  // namespace engine
