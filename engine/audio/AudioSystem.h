#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class AudioDevice;
class AudioListener;
class AudioSource;
class SpeechSynth;

// The engine's sound: one mixer, the device that drains it (none when headless) and the speech
// voice. Created the first time any audio component or the game asks for it.
class AudioSystem final : public EngineSystem {
public:
    static constexpr SystemPlace kPlace = SystemPlace::Audio;

    explicit AudioSystem(bool openDevice);
    ~AudioSystem() override;

    // The current engine's audio system, made on first use.
    static AudioSystem& Get();
    // Null when nothing has asked for sound yet (no creation: safe during shutdown).
    static AudioSystem* Find();

    AudioMixer& Mixer() { return mixer; }
    SpeechSynth& Speech();
    // True when a device (maybe SDL's silent one) is draining the mixer.
    bool HasDevice() const;
    void SetDevicePaused(bool paused);

    // The settings menu's music and effects switches.
    void SetGroupVolume(AudioGroup group, float volume) { mixer.SetGroupVolume(group, volume); }
    float GroupVolume(AudioGroup group) const { return mixer.GroupVolume(group); }

    void BeginFrame() override;
    // Pans the spatial sources from where the listener is once the cameras have moved.
    void AfterLateUpdate() override;

private:
    friend class AudioSource;
    friend class AudioListener;

    void Register(AudioSource* source);
    void Unregister(AudioSource* source);
    void SetListener(AudioListener* listener);
    void ClearListener(AudioListener* listener);

    AudioMixer mixer;
    std::unique_ptr<AudioDevice> device;
    std::unique_ptr<SpeechSynth> speech;
    std::vector<AudioSource*> sources;
    AudioListener* listener = nullptr;
};

}  // namespace engine
