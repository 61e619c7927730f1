/*
 * Draws single notes and chords sample by sample, summing into the caller's track, so parts can be
 * laid over one another in any order. Notes follow one pattern: an oscillator, in most cases a
 * low-pass filter, then an envelope whose release rings on past the given length. Time steps run
 * at kRate while frame counts come from the track, so the track must be made at kRate for pitch
 * and duration to hold.
 */
#include "engine/audio/SynthInstruments.h"

#include <cmath>

#include "engine/audio/Biquad.h"
#include "engine/audio/SynthMath.h"
#include "engine/audio/SynthNoise.h"
#include "engine/audio/SynthTrack.h"

namespace engine {

using synth::kRate;
using synth::kTwoPi;

void SynthInstruments::Keys(SynthTrack& track, double start, double length, float midi, float gain, float pan) {
    const double f = synth::MidiToHz(midi);
    // The envelope reaches zero at length + 0.353 s, so 0.4 s of extra frames lets the release
    // finish without a click.
    const int first = track.Frame(start), count = track.Frame(length + 0.4);
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Falls from 1.8 at the onset through about 0.79 at 0.25 s towards 0.2.
        const double index = 1.6 * std::exp(-t / 0.25) + 0.2;
        // Modulator and carrier share one frequency, which keeps the sidebands on harmonics of the
        // note; the 14th harmonic adds a brief strike.
        const double x = std::sin(kTwoPi * f * t + index * std::sin(kTwoPi * f * t)) +
                         0.15 * std::sin(kTwoPi * 14.0 * f * t) * std::exp(-t / 0.03);
        const float env =
            synth::AttackHoldRelease(t, 0.003, length, 0.35) * static_cast<float>(std::exp(-t / 1.2));
        track.AddPanned(first + i, static_cast<float>(x) * env * gain, pan);
    }
}

void SynthInstruments::Pad(SynthTrack& track, double start, double length, const std::vector<float>& chord, float gain,
            SynthNoise& noise) {
    for (float midi : chord) {
        for (int v = 0; v < 4; ++v) {
            // The four voices sit at -10.5, -3.5, 3.5 and 10.5 cents around the note.
            const double step =
                synth::MidiToHz(midi) * synth::CentsToRatio(static_cast<float>(v) * 7.0f - 10.5f) / kRate;
            // Random start phases keep the voices from peaking together. Each voice draws one
            // number, so a chord of three notes advances the shared generator by twelve.
            double phase = noise.Unit();
            Biquad tone;
            tone.SetLowPass(kRate, 1500.0f, 0.7f);
            const float pan = static_cast<float>(v) / 1.5f - 1.0f;
            const int first = track.Frame(start), count = track.Frame(length + 0.8);
            for (int i = 0; i < count; ++i) {
                phase += step;
                phase -= std::floor(phase);
                const float env =
                    synth::AttackHoldRelease(static_cast<double>(i) / kRate, 0.25, length - 0.25, 0.8);
                track.AddPanned(first + i, tone.Process(synth::Saw(phase, step)) * env * gain, pan * 0.7f);
            }
        }
    }
}

void SynthInstruments::Bass(SynthTrack& track, double start, double length, float midi, float gain) {
    const double step = synth::MidiToHz(midi) / kRate;
    double phase = 0.0;
    Biquad tone;
    const int first = track.Frame(start), count = track.Frame(length + 0.08);
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The cutoff slides from 1320 Hz towards 220 Hz. Retuning every 16 frames saves work, and
        // frame 0 is included, so the filter is set before its first sample.
        if (i % 16 == 0)
            tone.SetLowPass(kRate, static_cast<float>(220.0 + 1100.0 * std::exp(-t / 0.07)), 1.1f);
        phase += step;
        phase -= std::floor(phase);
        const float x =
            tone.Process(synth::Saw(phase, step)) + 0.6f * static_cast<float>(std::sin(kTwoPi * phase));
        const float env = synth::AttackHoldRelease(t, 0.004, length - 0.01, 0.06);
        track.Add(first + i, x * env * gain, x * env * gain);
    }
}

void SynthInstruments::Lead(SynthTrack& track, double start, double length, float midi, float gain) {
    double phase = 0.0;
    Biquad tone;
    tone.SetLowPass(kRate, 3200.0f, 0.8f);
    const int first = track.Frame(start), count = track.Frame(length + 0.15);
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double vibrato = 0.12 * synth::SmoothStep(0.15, 0.5, t) * std::sin(kTwoPi * 5.5 * t);
        // The pitch changes each frame, so phase is accumulated from the step; computing it from t
        // would make the wave jump.
        const double step = synth::MidiToHz(midi + static_cast<float>(vibrato)) / kRate;
        phase += step;
        phase -= std::floor(phase);
        // Subtracting a saw 0.3 of a cycle ahead cancels the ramps and leaves a pulse: -0.6 for
        // 70% of the cycle and 1.4 for 30%, which averages to zero.
        double other = phase + 0.3;
        other -= std::floor(other);
        const float pulse = synth::Saw(phase, step) - synth::Saw(other, step);
        const float env = synth::AttackHoldRelease(t, 0.012, length - 0.012, 0.15);
        track.AddPanned(first + i, tone.Process(pulse) * env * gain, 0.15f);
    }
}

}  // namespace engine
