#pragma once

namespace engine {

// A short buzz on a haptic device where there is one. Elsewhere (and headless) it writes
// {"event":"vibrate"} to the events log, so tests and bots can see it happened.
class Vibration {
public:
    static void Vibrate();
    // Closes the device; the window's runner calls it on the way out.
    static void Shutdown();
};

}  // namespace engine
