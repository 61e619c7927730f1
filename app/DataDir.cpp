/*
 * Chooses between the folder given by the user and the platform's default, which is looked up only
 * when none was given.
 */
#include "app/DataDir.h"

#include "engine/platform/DataFolder.h"

namespace app {

std::string DataDirFor(const LaunchOptions& options) {
    return options.dataDir.empty() ? engine::DataFolder::DefaultPath() : options.dataDir;
}

}  // namespace app
