/*
 * Plays one clip on an object of its own and then removes that object. Template wires the source
 * to the component, SetAudioAndPlay starts it, and Update destroys the object once the source
 * reports it has stopped.
 */
#include "game/manager/ManModeSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace game {

engine::Template ManModeSound::Template() {
    return {"ManModeSound", [](engine::GameObject& object) {
                auto* source = object.AddComponent<engine::AudioSource>();
                source->playOnAwake = false;
                source->group = engine::AudioGroup::Effects;
                source->volume = kVolume;
                object.AddComponent<ManModeSound>()->audioSource = source;
            }};
}

void ManModeSound::Awake() {
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
}

void ManModeSound::SetAudioAndPlay(const engine::AudioClipPtr& cl) {
    if (!audioSource) return;
    audioSource->clip = cl;
    audioSource->Play();
    playing = true;
}

void ManModeSound::Update() {
    // Before SetAudioAndPlay the object simply waits; once started, a source that is gone counts
    // as finished.
    if (!playing || (audioSource && audioSource->isPlaying())) return;
    playing = false;  // asked once: the object goes at the end of the frame
    engine::Destroy(&gameObject());
}

}  // namespace game
