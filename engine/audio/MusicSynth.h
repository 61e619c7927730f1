#pragma once

#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace engine {

// Short music loops, a few bars each, that repeat without a seam.
class MusicSynth {
public:
    static constexpr int kFanSongCount = 3;

    // Bright and upbeat, for the menus.
    static AudioClipPtr MenuTheme(std::uint64_t seed);
    // Steadier, for the training ground.
    static AudioClipPtr TrainingTheme(std::uint64_t seed);
    // The fans singing with their drum; index 0 .. kFanSongCount - 1 (others wrap).
    static AudioClipPtr FanSong(int index, std::uint64_t seed);
};

}  // namespace engine
