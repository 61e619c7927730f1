/*
 * Works out the cache path from the environment and the two folder arguments, taking the first
 * rule that applies; it creates nothing on disk.
 */
#include "engine/platform/CacheFolder.h"

#include <cstdlib>

namespace engine {

namespace {

constexpr const char* kAppName = "stoppage-time";

// The XDG rule: an empty or relative value is ignored.
std::filesystem::path AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // An empty value fails the slash test too, since its first character is the terminator.
    if (!value || value[0] != '/') return {};
    return std::filesystem::path(value);
}

}  // namespace

std::filesystem::path CacheFolder::Choose(const std::string& dataDirOverride, const std::string& dataFolder) {
    if (auto chosen = AbsoluteFromEnvironment("ST_CACHE_DIR"); !chosen.empty()) return chosen;
    // The override decides that this rule applies, but the path comes from dataFolder when that is
    // set.
    if (!dataDirOverride.empty()) return std::filesystem::path(dataFolder.empty() ? dataDirOverride : dataFolder) / "cache";
#if defined(__linux__) && !defined(__ANDROID__)
    // For example, "/x" gives "/x/stoppage-time".
    if (auto xdg = AbsoluteFromEnvironment("XDG_CACHE_HOME"); !xdg.empty()) return xdg / kAppName;
    if (auto home = AbsoluteFromEnvironment("HOME"); !home.empty()) return home / ".cache" / kAppName;
#endif
    if (!dataFolder.empty()) return std::filesystem::path(dataFolder) / "cache";
    return {};
}

}  // namespace engine
