/*
 * Awake finds the audio source, Start may play a first clip, and Update starts a random remaining
 * clip whenever the source is idle, until the list is empty.
 */
#include "game/core/RandomAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"

namespace game {

void RandomAudio::Awake() {
    audiosource = GetComponent<engine::AudioSource>();
}

void RandomAudio::Start() {
    // The start clip stays in the list, so it may come round again.
    if (!audiosource || audiosource->playOnAwake || clips.empty()) return;
    audiosource->clip = clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
    audiosource->Play();
}

void RandomAudio::Update() {
    if (!audiosource || clips.empty() || audiosource->isPlaying()) return;
    lastPlayed = engine::Random::Range(0, static_cast<int>(clips.size()));
    audiosource->clip = clips[static_cast<size_t>(lastPlayed)];
    // lastPlayed is the clip's index before this removal, so it no longer leads to that clip
    // afterwards.
    clips.erase(clips.begin() + lastPlayed);
    audiosource->Play();
}

}  // namespace game
