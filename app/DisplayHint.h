#pragma once

#include <string>

namespace app {

// What to try when no window could be opened, given SDL_VIDEODRIVER (null when unset): the usual
// ways round a missing display, less the one already tried.
std::string NoDisplayHint(const char* videoDriver);

}  // namespace app
