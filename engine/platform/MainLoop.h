#pragma once

#include <functional>

namespace engine {

// Who owns the frame loop. On the desktop the program does: `step` runs in a loop with `pace`
// (the frame pacer's sleep) after each frame that goes on, then `finish`, and Run returns. A
// browser page must hand every frame back to the browser, which paces them itself: there the
// browser calls `step` once a frame, `pace` is never called, `finish` runs when `step` says stop,
// and Run does not return to its caller (whose locals stay valid for the steps to come).
class MainLoop {
public:
    static void Run(std::function<bool()> step, std::function<void()> pace, std::function<void()> finish);
};

}  // namespace engine
