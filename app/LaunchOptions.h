#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace app {

// Everything the command line can set. See the README for the flags.
struct LaunchOptions {
    bool headless = false;
    std::optional<unsigned long long> seed;
    std::string dataDir;                          // empty: the platform's private data folder
    std::string eventsFile;                       // empty: no events log
    std::map<std::string, std::string> autoplay;  // empty: a person plays
    bool autoplayEnabled = false;
    std::optional<double> maxSeconds;  // virtual seconds headless, real seconds in a window
    bool offline = false;
    std::string screenshotFile;
    int screenshotFrame = 90;  // frames to let the scene settle before the shot
    std::string screenshotScene;  // when set, the frames are counted from this scene's first one
    std::string scene;         // start in this scene instead of the first one (developers)
    std::optional<std::pair<int, int>> teams;  // --teams A:B: a career group match, A at home
    int windowWidth = 1280;    // the window (or the headless screen), in screen points
    int windowHeight = 720;
    bool help = false;
    bool printSave = false;
    std::string printSaveFile;  // empty: the save file in the data folder
};

}  // namespace app
