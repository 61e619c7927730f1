#pragma once

#include <string>
#include <string_view>

namespace engine {

// Where designer data lives at run time: $ST_ASSET_DIR if set, else the folder baked in at build time.
class AssetPath {
public:
    static std::string Root();
    // A path under the asset root; absolute paths are returned unchanged.
    static std::string Resolve(std::string_view relative);
};

}  // namespace engine
