#pragma once

#include <functional>

namespace engine {

// The screen the game is drawn on. Headless runs report a 1280x720 landscape screen at 96 dpi.
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    // Set by the platform layer when the window opens or resizes (and by tests).
    static void SetSize(int widthPixels, int heightPixels, float dotsPerInch);

    // Phones dim the screen when idle; the game keeps it awake during play.
    static void SetNeverSleep(bool neverSleep);
    static bool neverSleep();
};

// The running application: data folder, frame rate and quitting.
class Application {
public:
    static const char* persistentDataPath();
    static void SetPersistentDataPath(const char* path);
    // The frame rate the game asks for; the window caps it sensibly under vsync.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static void Quit(int exitCode = 0);
    static bool isHeadless();

    // Whether the network can be reached. The platform layer supplies the check; --offline
    // (SetForcedOffline) makes it report no network whatever the device says.
    static bool IsNetworkReachable();
    static void SetReachabilityCheck(std::function<bool()> check);
    static void SetForcedOffline(bool offline);
    static bool forcedOffline();
};

}  // namespace engine
