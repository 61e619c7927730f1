#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/platform/AdvertListener.h"

namespace engine {

class Component;

// The game's designer values for adverts (assets/settings/adverts.json).
struct AdvertSettings {
    std::string androidGameId = "5100001";
    std::string iosGameId = "5100002";
    bool testMode = true;
    std::string androidUnitId = "Rewarded_Android";
    std::string iosUnitId = "Rewarded_iOS";
    float houseAdvertSeconds = 5.0f;  // real time
};

// Rewarded video adverts. With no advertising network on this platform, the built-in house advert
// stands in: a full-screen overlay that counts down and can be skipped.
class AdvertService {
public:
    static const AdvertSettings& Settings();
    // The settings in a file; the built-in ones, with a warning, when it cannot be used.
    static AdvertSettings ReadSettings(const std::string& path);
    // For tests: settings not from the file.
    static void SetSettings(const AdvertSettings& settings);

    static bool isSupported() { return true; }
    static bool isInitialized();
    // Once; later calls are ignored. The outcome goes to the log.
    static void Initialize(const std::string& gameId, bool testMode);

    // Reports loaded (or load failed) to the listener at the start of the next frame.
    static void Load(const std::string& unitId, Component& listener);
    // Shows the advert full screen; the listener hears start, then complete or skipped.
    // rewardTag is the game's reward number, written to the events log with the outcome.
    static void Show(const std::string& unitId, Component& listener, int rewardTag = -1);
    static bool IsShowing();

    // The house advert reports a tap on it, and its end, here.
    static void ReportClick();
    static void FinishShow(AdvertCompletion completion);
};

}  // namespace engine
