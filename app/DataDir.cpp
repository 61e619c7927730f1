#include "app/DataDir.h"

#include <cstdlib>
#include <filesystem>

namespace app {

std::string DataDirFor(const LaunchOptions& options) {
    if (!options.dataDir.empty()) return options.dataDir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return (std::filesystem::path(xdg) / "stoppage-time").string();
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return (std::filesystem::path(home) / ".local" / "share" / "stoppage-time").string();
    }
    return (std::filesystem::current_path() / "stoppage-time-data").string();
}

}  // namespace app
