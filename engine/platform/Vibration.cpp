/*
 * Plays a rumble through SDL, or emits an event when that cannot be done. The first Vibrate
 * outside headless mode searches for a device and keeps the result in one static state, which
 * Shutdown clears.
 */
#include "engine/platform/Vibration.h"

#include <SDL.h>

#include "engine/core/Events.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"

namespace engine {

namespace {

constexpr float kStrength = 0.75f;
constexpr Uint32 kMilliseconds = 400;

struct HapticState {
    bool probed = false;
    SDL_Haptic* device = nullptr;
};

HapticState& State() {
    static HapticState state;
    return state;
}

SDL_Haptic* Device() {
    HapticState& s = State();
    if (s.probed) return s.device;
    // Marked before the search, so a failed one is not repeated on each Vibrate; only Shutdown
    // allows another.
    s.probed = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
    for (int i = 0; i < SDL_NumHaptics() && !s.device; ++i) {
        SDL_Haptic* h = SDL_HapticOpen(i);
        if (h && SDL_HapticRumbleInit(h) == 0) {
            s.device = h;
            Log::Info("vibration on ", SDL_HapticName(i));
        } else if (h) {
            SDL_HapticClose(h);
        }
    }
    // With no device kept, the subsystem is released here, since Shutdown does so only when it has
    // one to close.
    if (!s.device) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return s.device;
}

}  // namespace

void Vibration::Vibrate() {
    SDL_Haptic* device = Application::isHeadless() ? nullptr : Device();
    if (device && SDL_HapticRumblePlay(device, kStrength, kMilliseconds) == 0) return;
    Events::Emit({{"event", "vibrate"}});
}

void Vibration::Shutdown() {
    HapticState& s = State();
    if (s.device) {
        SDL_HapticClose(s.device);
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
    s = HapticState{};
}

}  // namespace engine
