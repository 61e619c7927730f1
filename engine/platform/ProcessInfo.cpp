#include "engine/platform/ProcessInfo.h"

#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

#if defined(__linux__)
#include <unistd.h>
#endif

namespace engine {

double ProcessInfo::SecondsSinceStart() {
#if defined(__linux__)
    std::ifstream in("/proc/self/stat");
    std::string line;
    if (!std::getline(in, line)) return 0.0;
    // The command name may hold spaces and brackets; the fields that matter follow its last ')'.
    const size_t close = line.rfind(')');
    if (close == std::string::npos) return 0.0;
    std::istringstream fields(line.substr(close + 1));
    std::string field;
    // Field 22 is the start time in clock ticks after boot; after ')' comes field 3.
    for (int i = 3; i < 22 && fields >> field;) ++i;
    unsigned long long startTicks = 0;
    if (!(fields >> startTicks)) return 0.0;
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) return 0.0;
    const long hz = sysconf(_SC_CLK_TCK);
    if (hz <= 0) return 0.0;
    const double boot = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    return boot - static_cast<double>(startTicks) / static_cast<double>(hz);
#else
    return 0.0;
#endif
}

long ProcessInfo::PeakResidentKilobytes() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    }
    return 0;
}

}  // namespace engine
