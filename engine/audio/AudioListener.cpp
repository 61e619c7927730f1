/*
 * Passes volume and pause settings to the audio system's one mixer, so they hold for all sound
 * whichever listener is enabled, and registers the component with that system while it is enabled.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

void AudioListener::SetVolume(float v) {
    AudioSystem::Get().Mixer().SetMasterVolume(v);
}
float AudioListener::volume() {
    return AudioSystem::Get().Mixer().MasterVolume();
}
void AudioListener::SetPause(bool paused) {
    AudioSystem::Get().Mixer().SetAllPaused(paused);
}
bool AudioListener::pause() {
    return AudioSystem::Get().Mixer().AllPaused();
}

void AudioListener::OnEnable() {
    AudioSystem::Get().SetListener(this);
}

void AudioListener::OnDisable() {
    // Find can give null, and then there is nothing to unregister from.
    if (AudioSystem* system = AudioSystem::Find()) system->ClearListener(this);
}

void AudioListener::OnApplicationPause(bool paused) {
    if (AudioSystem* system = AudioSystem::Find()) system->SetDevicePaused(paused);
}

}  // namespace engine
