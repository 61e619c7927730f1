#pragma once

#include "engine/core/Component.h"

namespace engine {

// The ears of the scene (usually on the main camera). Spatial sources pan by where they sit
// relative to it. The static controls act on the whole mix, as the game's pause menu expects.
class AudioListener final : public Component {
public:
    static void SetVolume(float volume);
    static float volume();
    static void SetPause(bool paused);
    static bool pause();

    void OnEnable() override;
    void OnDisable() override;
    // The device stops while the app is in the background and picks up where it was.
    void OnApplicationPause(bool paused) override;
};

}  // namespace engine
