#pragma once

#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace engine {

class SynthNoise;
class SynthTrack;

// The pitch's short effects, made from oscillators and noise rather than recordings.
// Every clip is stereo at 48 kHz, peaks below full scale and is the same for the same seed.
class EffectSynth {
public:
    // Referee's pea whistle: one short blast, one long blast, and the three blasts of full time.
    static AudioClipPtr Whistle(std::uint64_t seed);
    static AudioClipPtr WhistleLong(std::uint64_t seed);
    static AudioClipPtr WhistleFinal(std::uint64_t seed);
    // Two quick peeps and the linesman's flag.
    static AudioClipPtr Offside(std::uint64_t seed);
    static AudioClipPtr Kick(std::uint64_t seed);
    static AudioClipPtr Net(std::uint64_t seed);
    static AudioClipPtr Post(std::uint64_t seed);
    static AudioClipPtr UiClick(std::uint64_t seed);
    // A sharp orchestral sting for a card.
    static AudioClipPtr Card(std::uint64_t seed);

    // One whistle blast drawn into a track (also used by the crowd's own whistlers).
    static void AddWhistleBlast(SynthTrack& track, double start, double length, float gain,
                                SynthNoise& noise);
    // The low "thump" of a struck ball or drum: a sine that drops fast in pitch.
    static void AddThump(SynthTrack& track, double start, float fromHz, float toHz, double decay, float gain);
    // A burst of filtered noise, the sharp part of any hit.
    static void AddNoiseBurst(SynthTrack& track, double start, double decay, float centreHz, float q,
                              float gain, float pan, SynthNoise& noise);
};

}  // namespace engine
