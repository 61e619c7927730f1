#pragma once

#include "app/LaunchOptions.h"

namespace app {

// --print-save: shows a save record as JSON. Returns 0, or 1 with a message for a bad file.
int PrintSave(const LaunchOptions& options);

}  // namespace app
