#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app {

// The command line a web page's address gives (`?seed=3&autoplay=mode=quick,matches=1&events=console`):
// each key becomes the desktop flag of that name, its value percent-decoded. A link is outside input,
// so only keys that choose what is played are taken; those that name a file or folder (the data
// folder, a screenshot, a save to print, an events file) are refused and listed.
class PageArguments {
public:
    // Goes before each events-log line on the console, so the page's reader can tell it apart.
    static constexpr const char* kEventPrefix = "ST-EVENT ";

    static PageArguments FromQuery(std::string_view query);

    std::vector<std::string> args;     // for ParseCommandLine, after the program's own arguments
    std::vector<std::string> refused;  // keys not taken, decoded, as they were written
    bool eventsToConsole = false;      // events=console
};

}  // namespace app
