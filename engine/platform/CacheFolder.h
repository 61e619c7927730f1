#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Where a windowed run keeps what it can make again (DiskCache). In order: ST_CACHE_DIR when it
// names a folder by its full path; "cache" inside a data folder given on the command line, so a
// run with a folder of its own (every test) keeps its cache there and never in the player's home;
// the per-user cache folder (XDG_CACHE_HOME, else ~/.cache) on desktop Linux; else "cache" in the
// app's data folder. Empty when none can be told.
class CacheFolder {
public:
    static std::filesystem::path Choose(const std::string& dataDirOverride, const std::string& dataFolder);
};

}  // namespace engine
