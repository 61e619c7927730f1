#include "game/pitch/FanChants.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/MusicSynth.h"
#include "engine/core/Time.h"
#include "game/core/EffectSound.h"
#include "game/core/RandomSortAudioList.h"
#include "game/pitch/TribunSound.h"

namespace game {

namespace {

std::string SongName(int index) {
    return "fan_song_" + std::to_string(index + 1);
}

}  // namespace

void FanChants::Awake() {
    // Made on the clip worker, a few seconds' work no frame could spare; sung once all are made.
    for (int i = 0; i < engine::MusicSynth::kFanSongCount; ++i) EffectSound::Prepare(SongName(i));
}

void FanChants::Update() {
    if (!source || !list) return;
    if (list->fanClips.empty()) {
        std::vector<engine::AudioClipPtr> songs;
        for (int i = 0; i < engine::MusicSynth::kFanSongCount; ++i) {
            if (engine::AudioClipPtr clip = EffectSound::Made(SongName(i))) songs.push_back(std::move(clip));
        }
        if (static_cast<int>(songs.size()) == engine::MusicSynth::kFanSongCount) list->fanClips = std::move(songs);
    }
    const float target = TribunSound::tribunSound ? TribunSound::tribunSound->mood.SongVolume() : 0.0f;
    const float step = kFadePerSecond * engine::Time::deltaTime();
    volume = target > volume ? std::min(target, volume + step) : std::max(target, volume - step);
    source->volume = kVolume * volume;
    // Hushed: the song stops once faded, and the next chance to sing starts a new one.
    list->singing = target > 0.0f;
    if (target <= 0.0f && volume <= 0.0f && source->isPlaying()) source->Stop();
}

}  // namespace game
