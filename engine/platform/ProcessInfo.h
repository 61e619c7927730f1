#pragma once

namespace engine {

// What the process has cost so far, read from /proc; 0 where that cannot be read (not Linux).
class ProcessInfo {
public:
    // Wall seconds since the process started, to the kernel's clock tick (10 ms).
    static double SecondsSinceStart();
    // The most resident memory the process has held (VmHWM), in kilobytes.
    static long PeakResidentKilobytes();
};

}  // namespace engine
