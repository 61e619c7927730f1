#pragma once

#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace engine {

// The game's music, played from MusicComposer's scores by SynthInstruments: the themes loop
// without a seam, each a minute or more before it repeats.
class MusicSynth {
public:
    static constexpr int kFanSongCount = 3;

    // Bright and upbeat, for the menus.
    static AudioClipPtr MenuTheme(std::uint64_t seed);
    // The menu theme's first section alone, quick to make: from its start until MenuOpeningSeconds
    // it is the theme sample for sample (but for the end's echo folded onto the theme's first
    // seconds), then it rings out. It plays at a cold start while the whole theme is made.
    static AudioClipPtr MenuThemeOpening(std::uint64_t seed);
    static double MenuOpeningSeconds();
    // Steadier, for the training ground.
    static AudioClipPtr TrainingTheme(std::uint64_t seed);
    // Its first section alone, as the menu's opening is to the menu theme: the first lesson of a
    // cold start plays it while the whole theme is made.
    static AudioClipPtr TrainingThemeOpening(std::uint64_t seed);
    static double TrainingOpeningSeconds();
    // The fans singing with their drum, a chant three times over and a shout, not a loop; index
    // 0 .. kFanSongCount - 1 (others wrap).
    static AudioClipPtr FanSong(int index, std::uint64_t seed);
    static double FanSongSeconds(int index);
};

}  // namespace engine
