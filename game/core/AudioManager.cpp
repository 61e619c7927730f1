/*
 * Plays clips through one shared audio source, found in Start, so a new request replaces the clip
 * set by the last one.
 */
#include "game/core/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game {

void AudioManager::Start() {
    audioSource = GetComponent<engine::AudioSource>();
}

// Valid numbers run from 0 to clips.size() - 1; others log a warning and leave the source as it
// was.
void AudioManager::PlayThisSound(int num) {
    if (!audioSource || num < 0 || num >= static_cast<int>(clips.size())) {
        engine::Log::Warning("AudioManager on '", name(), "': no sound ", num);
        return;
    }
    audioSource->clip = clips[static_cast<size_t>(num)];
    audioSource->Play();
}

void AudioManager::PlayAnons() {
    if (!audioSource || anons.empty()) return;
    audioSource->clip = anons[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(anons.size())))];
    audioSource->Play();
}

}  // namespace game
