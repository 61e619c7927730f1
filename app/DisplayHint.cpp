/*
 * Builds the advice printed when drawing cannot start, worded by which video driver was asked for.
 */
#include "app/DisplayHint.h"

#include "engine/core/Printable.h"

namespace app {

std::string NoDisplayHint(const char* videoDriver) {
    // A std::string must not be built from null, so an unset variable becomes empty and reads the
    // same as one set to nothing.
    const std::string driver = videoDriver ? videoDriver : "";
    // This case returns early because the general hint ends by suggesting offscreen, which has
    // just failed.
    if (driver == "offscreen") {
        return "The offscreen video driver (SDL_VIDEODRIVER=offscreen) is in use and could not draw either: "
               "it "
               "needs EGL and Mesa (libegl1, libgl1-mesa-dri). Run with --headless to play without drawing.";
    }
    const std::string tried = driver.empty()
                                  ? "No display to draw on"
                                  : "SDL_VIDEODRIVER=" + engine::Printable(driver) + " could not draw";
    return tried +
           ": run with --headless, or under a virtual display (xvfb-run -a stoppage-time ...), or with "
           "SDL_VIDEODRIVER=offscreen.";
}

}  // namespace app
