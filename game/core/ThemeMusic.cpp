#include "game/core/ThemeMusic.h"

#include "engine/audio/AudioSource.h"
#include "game/core/EffectSound.h"

namespace game {

bool ThemeMusic::Play(engine::AudioSource& source, const std::string& opening, const std::string& theme) {
    // The opening is asked for first, so it is made first: it is a fifth of the theme's work.
    const engine::AudioClipPtr start = EffectSound::Ready(opening);
    if (const engine::AudioClipPtr whole = EffectSound::Ready(theme)) {
        // The opening is the theme's first section sample for sample: the theme takes over where it is.
        const bool handOver = source.clip == start && start && source.isPlaying();
        const float at = handOver ? source.time() : 0.0f;
        source.clip = whole;
        source.loop = true;
        source.Play();
        if (handOver) source.SetTime(at);
        return true;
    }
    if (start && source.clip != start) {
        source.clip = start;
        source.loop = false;
        source.Play();
    }
    return false;
}

void ThemeMusic::Update() {
    if (playing || !source) return;
    playing = Play(*source, opening, theme);
}

}  // namespace game
