/*
 * Turns asset names into file paths by joining them to a root folder that is looked up anew on
 * each call.
 */
#include "engine/core/AssetPath.h"

#include <cstdlib>
#include <filesystem>

#ifndef ST_ASSET_DIR
#define ST_ASSET_DIR "assets"
#endif

namespace engine {

std::string AssetPath::Root() {
    const char* fromEnvironment = std::getenv("ST_ASSET_DIR");
    // An empty variable counts as unset.
    if (fromEnvironment && *fromEnvironment) return fromEnvironment;
    return ST_ASSET_DIR;
}

std::string AssetPath::Resolve(std::string_view relative) {
    const std::filesystem::path path(relative);
    if (path.is_absolute()) return path.string();
    return (std::filesystem::path(Root()) / path).string();
}

}  // namespace engine
