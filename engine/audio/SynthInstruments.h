#pragma once

#include <vector>

namespace engine {

class SynthNoise;
class SynthTrack;

// The band the music is played by: each draws one note (or chord) into a track, start and length
// in seconds, pitch as a MIDI note number.
class SynthInstruments {
public:
    // Electric piano: a sine whose brightness (FM index) falls as the note rings.
    static void Keys(SynthTrack& track, double start, double length, float midi, float gain, float pan);
    // Warm chords: detuned saws, darkened.
    static void Pad(SynthTrack& track, double start, double length, const std::vector<float>& chord, float gain,
                    SynthNoise& noise);
    // A plucked synth bass whose filter closes as the note sounds.
    static void Bass(SynthTrack& track, double start, double length, float midi, float gain);
    // A soft lead: a narrow pulse with a vibrato that arrives as the note is held.
    static void Lead(SynthTrack& track, double start, double length, float midi, float gain);
};

}  // namespace engine
