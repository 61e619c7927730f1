#pragma once

#include <string_view>

#include "engine/audio/AudioClip.h"

namespace game {

// The engine's SoundLibrary sounds by name, each made once, off the game's thread when asked for
// ahead, and kept for the rest of the run. One-off effects that belong to no object (the referee's
// whistle, the net, the woodwork, a button's click) are played straight on the mixer.
class EffectSound {
public:
    // Every stadium's murmur, asked for as the game starts so it is made before one opens.
    static constexpr const char* kStadiumMurmur = "crowd_calm";
    static constexpr const char* kMenuTheme = "music_menu";
    // The theme's first section, made first at a cold start so the menu is never silent.
    static constexpr const char* kMenuOpening = "music_menu_opening";
    static constexpr const char* kTrainingTheme = "music_training";
    // The same for the first lessons, which a first run opens on.
    static constexpr const char* kTrainingOpening = "music_training_opening";

    // Has the sound made ahead, so its first play does not stall a frame.
    static void Prepare(std::string_view name);
    static void Play(std::string_view name, float volume = 1.0f);
    // The clip once it is made, else null (never makes it on the caller's thread).
    static engine::AudioClipPtr Made(std::string_view name);
    // The clip, made now on the caller's thread if it is not yet.
    static engine::AudioClipPtr Take(std::string_view name);
    // For a sound wanted from the first frames: the clip if it can be had without waiting (made
    // already, or silent when nothing is synthesised), else null, with its making put first in line.
    static engine::AudioClipPtr Ready(std::string_view name);
    // Drops the made clip where the scene will not play it (the themes during a match); it comes
    // back from the disk cache when next asked for.
    static void Release(std::string_view name);
    // Every button press clicks from now on.
    static void ClickOnButtons();
};

}  // namespace game
