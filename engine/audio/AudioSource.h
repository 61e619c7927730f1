#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

// Plays clips from a scene object. Fields may be changed at any time; a playing voice picks the
// changes up at the start of the next frame.
class AudioSource final : public Component {
public:
    AudioSource() = default;
    ~AudioSource() override;

    AudioClipPtr clip;
    bool playOnAwake = true;  // plays clip whenever the source becomes active
    bool loop = false;
    bool mute = false;
    float volume = 1.0f;
    float pitch = 1.0f;
    float panStereo = 0.0f;
    // 0: plain stereo from panStereo; 1: panned by where the source sits from the listener.
    float spatialBlend = 0.0f;
    AudioGroup group = AudioGroup::Effects;

    // Starts clip from the beginning (restarting it if it plays).
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Plays a clip over whatever else this source plays; Stop ends these too.
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.0f);
    // True while clip or any one-shot of this source is sounding (a paused clip is not).
    bool isPlaying() const;
    // Seconds into clip.
    float time() const;
    void SetTime(float seconds);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;

    VoiceSettings Settings(float volumeScale) const;
    // Pushes field changes to the voices and forgets finished one-shots.
    void Sync();
    void Detach();

    AudioSystem* system = nullptr;
    VoiceId voice = 0;
    bool paused = false;
    float spatialPan = 0.0f;
    struct OneShot {
        VoiceId id;
        float volumeScale;
    };
    std::vector<OneShot> oneShots;
};

}  // namespace engine
