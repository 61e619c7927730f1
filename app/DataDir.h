#pragma once

#include <string>

#include "app/LaunchOptions.h"

namespace app {

// The data folder a run uses: --data-dir, else the app's private folder for this user.
std::string DataDirFor(const LaunchOptions& options);

}  // namespace app
