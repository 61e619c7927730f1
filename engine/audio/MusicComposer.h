#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/MusicScore.h"

namespace engine {

class SynthNoise;

// Writes the game's tunes: a few themes as written, and the seeded variations that keep a long
// loop from sounding like the same few bars again and again.
class MusicComposer {
public:
    // Five sections, A A' B bridge A'', 40 bars at 120 beats a minute: 80 seconds before it repeats.
    static MusicScore MenuScore(std::uint64_t seed);
    // Four sections, A B A' and a breakdown, 28 bars at 100 beats a minute: 67 seconds.
    static MusicScore TrainingScore(std::uint64_t seed);

    // The tune with some notes moved to a neighbouring note of the scale and some long notes split
    // with a passing note; amount 0 changes nothing, 1 about every note. The first and last notes
    // stay, so a phrase still starts and lands where it did. scale: ascending MIDI notes.
    static std::vector<MusicScore::Note> Vary(const std::vector<MusicScore::Note>& tune,
                                              const std::vector<float>& scale, float amount, SynthNoise& noise);
    // The tune moved later by beats.
    static std::vector<MusicScore::Note> Shift(std::vector<MusicScore::Note> tune, double beats);
};

}  // namespace engine
