#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

class SynthNoise;
class SynthTrack;

// The stadium heard behind a match told in text: the referee's whistle and the crowd's answer to
// each kind of moment. Every kind has a few takes that differ in character (another whistle
// pattern, drums or clapping, boos or groans), not only in noise, so hearing the same kind twice
// in a match does not sound like a replay. Stereo at 48 kHz, the same for the same seed.
class MatchSoundSynth {
public:
    static constexpr int kTakes = 3;

    struct Kind {
        const char* name;  // the takes are made sounds named name_1 .. name_kTakes
        float seconds;
        // Draws take 0 to kTakes - 1 into a track of the kind's length.
        void (*draw)(SynthTrack& track, int take, SynthNoise& noise);
    };

    static constexpr int kKinds = 11;

    static const std::array<Kind, kKinds>& Kinds();
    static std::string TakeName(int kind, int take);
    // Silent (of the same length) while synthesis is off.
    static AudioClipPtr Render(int kind, int take, std::uint64_t seed);
};

}  // namespace engine
