/*
 * Turns a component's fields into mixer voices: one main voice for clip, and a list of one-shots
 * that overlap it. Voices are held by id, so one that has ended is simply no longer found or live.
 * Settings folds the fields into VoiceSettings, and Sync pushes the result each frame. Awake
 * registers with the AudioSystem, and Detach must undo that before the object goes, as the system
 * keeps a raw pointer.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"

namespace engine {

AudioSource::~AudioSource() {
    Detach();
}

void AudioSource::Awake() {
    if (!system) {
        system = &AudioSystem::Get();
        system->Register(this);
    }
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
    Detach();
}

void AudioSource::Detach() {
    if (system) system->Unregister(this);
    system = nullptr;
    voice = 0;
    oneShots.clear();
}

VoiceSettings AudioSource::Settings(float volumeScale) const {
    VoiceSettings s;
    s.volume = mute ? 0.0f : std::max(0.0f, volume) * std::max(0.0f, volumeScale);
    s.pitch = std::max(0.0f, pitch);
    const float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
    // Blends the two pans: panStereo 0, spatialPan 0.8 and a blend of 0.5 give 0.4.
    s.pan = panStereo + (spatialPan - panStereo) * blend;
    s.loop = loop;
    s.paused = paused;
    s.group = group;
    return s;
}

void AudioSource::Play() {
    Awake();  // may be called while the object is still being built
    AudioMixer& mixer = system->Mixer();
    // The old voice fades out in the mixer while the new one starts under another id.
    if (voice) mixer.Stop(voice);
    paused = false;
    voice = mixer.Play(clip, Settings(1.0f));
}

void AudioSource::Stop() {
    if (!system) return;
    AudioMixer& mixer = system->Mixer();
    if (voice) mixer.Stop(voice);
    for (const OneShot& s : oneShots) mixer.Stop(s.id);
    voice = 0;
    oneShots.clear();
    paused = false;
}

void AudioSource::Pause() {
    // A voice that has already ended is left alone, so paused is not set for nothing.
    if (!system || !voice || !system->Mixer().IsPlaying(voice)) return;
    paused = true;
    system->Mixer().Configure(voice, Settings(1.0f));
}

void AudioSource::UnPause() {
    if (!system || !paused) return;
    paused = false;
    system->Mixer().Configure(voice, Settings(1.0f));
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    Awake();
    VoiceSettings s = Settings(volumeScale);
    s.loop = false;
    s.paused = false;
    // An empty or null clip yields id 0, which is not kept.
    if (VoiceId id = system->Mixer().Play(oneShot, s)) oneShots.push_back({id, volumeScale});
}

bool AudioSource::isPlaying() const {
    if (!system) return false;
    const AudioMixer& mixer = system->Mixer();
    if (voice && mixer.IsPlaying(voice)) return true;
    return std::any_of(oneShots.begin(), oneShots.end(),
                       [&](const OneShot& s) { return mixer.IsPlaying(s.id); });
}

float AudioSource::time() const {
    return system && voice ? static_cast<float>(system->Mixer().Position(voice)) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    if (system && voice) system->Mixer().Seek(voice, seconds);
}

void AudioSource::Sync() {
    AudioMixer& mixer = system->Mixer();
    if (voice) mixer.Configure(voice, Settings(1.0f));
    // One-shots are never paused singly, so one that is not playing has ended.
    std::erase_if(oneShots, [&](const OneShot& s) { return !mixer.IsPlaying(s.id); });
    for (const OneShot& s : oneShots) {
        VoiceSettings settings = Settings(s.volumeScale);
        // Loop and pause belong to the main voice; copied here, they would make a one-shot repeat
        // or hang.
        settings.loop = false;
        settings.paused = false;
        mixer.Configure(s.id, settings);
    }
}

}  // namespace engine
