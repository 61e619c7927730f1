/*
 * Synthesises the whistle, ball, goal frame, card and menu sounds from decaying tones and filtered
 * noise. Each clip maker seeds a noise source, layers sounds onto one track, adds reverb where
 * wanted and passes the track to a shared last step that fades and levels it. The helpers add to
 * what the track already holds, so layers may overlap freely. Processing of the whole sum has to
 * wait until its layers are in, and the random draws follow the order of the calls.
 */
#include "engine/audio/EffectSynth.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/audio/Biquad.h"
#include "engine/audio/SynthMath.h"
#include "engine/audio/SynthNoise.h"
#include "engine/audio/SynthTrack.h"

namespace engine {

using synth::kRate;
using synth::kTwoPi;

namespace {

// Gains inside a clip set just the balance between its layers; this peak decides the final level.
constexpr float kEffectPeak = 0.8f;
const SynthReverb::Settings kStadium{.size = 0.75f, .damping = 0.5f, .width = 1.0f};
const SynthReverb::Settings kSmallRoom{.size = 0.3f, .damping = 0.6f, .width = 0.6f};

// Ends a clip: fade first, then level, so the peak is measured on what will be heard. The fade
// takes 0.1 s for clips of half a second or more and a fifth of shorter ones, 18 ms for the 0.09 s
// click, so that it does not eat into the attack.
AudioClipPtr Finish(SynthTrack& track, const char* name, float peak = kEffectPeak) {
    // Whatever still rings at the end (a reverb tail) is eased out, never cut.
    track.FadeOut(std::min(0.1, 0.2 * track.Seconds(track.frames())));
    track.Normalise(peak);
    return track.ToClip(name);
}

// Whistle blasts, each {start, length} in seconds, in the open air of a stadium.
AudioClipPtr Blasts(std::uint64_t seed, double seconds,
                    std::initializer_list<std::pair<double, double>> blasts, const char* name) {
    // One noise source runs through the whole clip, so each blast gets a slightly different pitch
    // and trill.
    SynthNoise noise(seed);
    SynthTrack track(kRate, seconds);
    for (const auto& [start, length] : blasts)
        EffectSynth::AddWhistleBlast(track, start, length, 1.0f, noise);
    track.AddReverb(kStadium, 0.35f);
    return Finish(track, name);
}

}  // namespace

// Uses no noise, so equal arguments draw an equal thump. The decay shapes the loudness alone; the
// pitch always falls with a 25 ms constant.
void EffectSynth::AddThump(SynthTrack& track, double start, float fromHz, float toHz, double decay,
                           float gain) {
    double phase = 0.0;
    const int first = track.Frame(start), count = track.Frame(decay * 8.0);
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = toHz + (fromHz - toHz) * std::exp(-t / 0.025);
        // Summed because the frequency changes: from 160 to 55 Hz it passes about 94 Hz after 25
        // ms.
        phase += f / kRate;
        const float x = static_cast<float>(std::sin(kTwoPi * phase)) * synth::AttackDecay(t, 0.001, decay);
        track.Add(first + i, x * gain, x * gain);
    }
}

// The decay sets the length too, at seven times its value: 0.0012 s makes a tick of about 8 ms. A
// lower q lets a wider band through and sounds less pitched.
void EffectSynth::AddNoiseBurst(SynthTrack& track, double start, double decay, float centreHz, float q,
                                float gain, float pan, SynthNoise& noise) {
    Biquad band;
    band.SetBandPass(kRate, centreHz, q);
    const int first = track.Frame(start), count = track.Frame(decay * 7.0);
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        track.AddPanned(first + i,
                        band.Process(noise.Bipolar()) * synth::AttackDecay(t, 0.0005, decay) * gain, pan);
    }
}

void EffectSynth::AddWhistleBlast(SynthTrack& track, double start, double length, float gain,
                                  SynthNoise& noise) {
    // Two chambers a little apart in pitch beat against each other; the pea rattling in the air
    // stream swings both pitch and level some 30 times a second, which is the whistle's trill.
    const double f1 = 2900.0 * noise.Range(0.97f, 1.03f);
    // About 125 Hz above a first chamber of 2900 Hz, too far apart for a slow waver, so the two
    // are heard as roughness.
    const double f2 = f1 * 1.043;
    const double trillRate = noise.Range(27.0f, 36.0f);
    Biquad breath, hiss;
    breath.SetBandPass(kRate, static_cast<float>(f1), 2.5f);
    hiss.SetHighPass(kRate, 5000.0f, 0.7f);
    double p1 = 0.0, p2 = 0.0, trillPhase = noise.Unit(), wobble = 0.0;
    const int first = track.Frame(start), count = track.Frame(length);
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // A slow running average of noise, moving 0.2% of the way per sample. Fed straight in, the
        // noise would be heard as hiss, not as uneven spinning. It shifts the trill rate by an
        // eighth at most.
        wobble += (noise.Bipolar() * 0.5 - wobble) * 0.002;  // the pea never spins evenly
        trillPhase += trillRate * (1.0 + 0.25 * wobble) / kRate;
        const double trill = std::sin(kTwoPi * trillPhase);
        // Starts 5% flat and is within 2% after 20 ms.
        const double scoop = -0.05 * std::exp(-t / 0.02);  // the pitch settles as the breath builds
        const double fm = 1.0 + 0.028 * trill + scoop;
        p1 += f1 * fm / kRate;
        // This chamber swings 3.4% against the first one's 2.8%, so the distance between the two
        // tones changes with the trill.
        p2 += f2 * (1.0 + 0.034 * trill + scoop) / kRate;
        const double shaped = 0.5 + 0.5 * trill;
        // Runs against the pitch: full level at the bottom of the swing, 0.45 at the top and about
        // 0.86 midway. Squaring makes the dips narrower than the loud stretches.
        const auto am = static_cast<float>(1.0 - 0.55 * shaped * shaped);
        const auto tone = static_cast<float>(0.6 * std::sin(kTwoPi * p1) + 0.42 * std::sin(kTwoPi * p2) +
                                             0.1 * std::sin(2.0 * kTwoPi * p1));
        const float n = noise.Bipolar();
        const float air = breath.Process(n) * (0.35f + 0.4f * am) + hiss.Process(n) * 0.04f;
        // Attack, hold and release add up to 3 ms less than the length, so the blast is silent
        // before its loop ends: 0.15 s gives 12 + 80 + 55 = 147 ms. The hold is floored at zero
        // for blasts under 70 ms.
        const float env = synth::AttackHoldRelease(t, 0.012, std::max(0.0, length - 0.07), 0.055);
        const float x = (tone * am + air) * env * gain;
        track.Add(first + i, x, x);
    }
}

AudioClipPtr EffectSynth::Whistle(std::uint64_t seed) {
    return Blasts(seed ^ 0x57u, 0.9, {{0.0, 0.42}}, "whistle");
}

AudioClipPtr EffectSynth::WhistleLong(std::uint64_t seed) {
    return Blasts(seed ^ 0x58u, 1.6, {{0.0, 1.1}}, "whistle_long");
}

AudioClipPtr EffectSynth::WhistleFinal(std::uint64_t seed) {
    // The last blast ends at 2.0 s, leaving 0.6 s for the reverb.
    return Blasts(seed ^ 0x59u, 2.6, {{0.0, 0.32}, {0.5, 0.32}, {1.0, 1.0}}, "whistle_final");
}

AudioClipPtr EffectSynth::Offside(std::uint64_t seed) {
    SynthNoise noise(seed ^ 0x0Fu);
    SynthTrack track(kRate, 1.2);
    AddWhistleBlast(track, 0.0, 0.15, 1.0f, noise);
    // Starts 90 ms after the first pip ends, so the two stay distinct under the reverb.
    AddWhistleBlast(track, 0.24, 0.15, 1.0f, noise);
    // The raised flag: cloth snapping in low, soft flutters.
    Biquad cloth;
    cloth.SetLowPass(kRate, 900.0f, 0.9f);
    const int first = track.Frame(0.45), count = track.Frame(0.55);
    const double flutterRate = noise.Range(11.0f, 14.0f);
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The fourth power turns a smooth sine into separate snaps: midway through the swing the
        // level is 0.5 to the fourth, about 0.06, and it reaches 1 just at the top.
        const double flap = std::pow(0.5 + 0.5 * std::sin(kTwoPi * flutterRate * t), 4.0);
        // Adds up to 0.53 s, so it has closed before the 0.55 s of cloth noise ends.
        const float env = synth::AttackHoldRelease(t, 0.03, 0.3, 0.2);
        track.AddPanned(first + i, cloth.Process(noise.Bipolar()) * static_cast<float>(flap) * env * 0.5f,
                        0.3f);
    }
    track.AddReverb(kStadium, 0.3f);
    return Finish(track, "offside");
}

AudioClipPtr EffectSynth::Kick(std::uint64_t seed) {
    SynthNoise noise(seed ^ 0x4Bu);
    SynthTrack track(kRate, 0.5);
    AddThump(track, 0.0, 160.0f, 55.0f, 0.08, 0.9f);
    // Leather on leather: a bright slap over a short mid-range knock.
    AddNoiseBurst(track, 0.0, 0.012, 2200.0f, 0.8f, 1.4f, 0.0f, noise);
    AddNoiseBurst(track, 0.0, 0.03, 420.0f, 2.5f, 0.9f, 0.0f, noise);
    // Soft clipping glues thump, slap and knock into one hit: a sample of 1.0 becomes about 0.92,
    // while quiet ones are raised nearly 1.6 times. It has to follow the layers and precede the
    // reverb, or the room's ringing would be distorted too.
    for (size_t i = 0; i < track.left.size(); ++i) {
        track.left[i] = std::tanh(1.6f * track.left[i]);
        track.right[i] = std::tanh(1.6f * track.right[i]);
    }
    track.AddReverb(kSmallRoom, 0.25f);
    return Finish(track, "kick");
}

AudioClipPtr EffectSynth::Net(std::uint64_t seed) {
    SynthNoise noise(seed ^ 0x4Eu);
    SynthTrack track(kRate, 1.3);
    // The net bulging: a soft low whoomp.
    Biquad low, swish;
    low.SetLowPass(kRate, 260.0f, 0.8f);
    for (int i = 0; i < track.Frame(0.8); ++i) {
        const double t = track.Seconds(i);
        const float x = low.Process(noise.Bipolar()) * synth::AttackDecay(t, 0.03, 0.18) * 1.6f;
        track.Add(i, x, x);
    }
    // The mesh rushing through the air: a band of noise sweeping down.
    for (int i = 0; i < track.Frame(1.0); ++i) {
        const double t = track.Seconds(i);
        // Retuned every 64 samples to save work. The first pass through the loop counts as one, so
        // the filter is set before it is used. The centre falls from 5600 Hz towards 2400 Hz and
        // is near 3580 Hz after 0.18 s.
        if (i % 64 == 0)
            swish.SetBandPass(kRate, static_cast<float>(2400.0 + 3200.0 * std::exp(-t / 0.18)), 1.1f);
        track.AddPanned(i, swish.Process(noise.Bipolar()) * synth::AttackDecay(t, 0.015, 0.22) * 0.7f,
                        0.2f * std::sin(static_cast<float>(t) * 9.0f));
    }
    // Cords rubbing and knots ticking: many tiny grains, thinning out.
    for (int g = 0; g < 260; ++g) {
        // Turns an even draw into exponentially spaced times, dense at first: a draw of 0.5 lands
        // at about 0.19 s. The factor 0.999 keeps the logarithm finite when the draw comes close
        // to 1.
        const double at = -0.28 * std::log(1.0 - 0.999 * noise.Unit());
        // Later grains are weaker as well as rarer, falling with a 0.4 s constant.
        AddNoiseBurst(track, 0.01 + at, 0.0015, noise.Range(2500.0f, 7000.0f), 2.0f,
                      noise.Range(0.1f, 0.5f) * static_cast<float>(std::exp(-at / 0.4)), noise.Bipolar(),
                      noise);
    }
    track.AddReverb(kStadium, 0.25f);
    return Finish(track, "net");
}

AudioClipPtr EffectSynth::Post(std::uint64_t seed) {
    SynthNoise noise(seed ^ 0x50u);
    SynthTrack track(kRate, 2.4);
    // A struck metal tube: inharmonic partials, the higher ones dying first, each a detuned pair
    // so the ring shimmers.
    const double f0 = 430.0 * noise.Range(0.97f, 1.03f);
    // The three tables are read with the same index and the loop runs to 5, so a partial added to
    // one needs an entry in each and a higher bound.
    constexpr double ratios[] = {1.0, 2.756, 5.404, 8.933, 13.345};
    constexpr double decays[] = {0.6, 0.4, 0.26, 0.17, 0.11};
    constexpr float levels[] = {1.0f, 0.75f, 0.55f, 0.4f, 0.28f};
    for (int k = 0; k < 5; ++k) {
        for (int pair = 0; pair < 2; ++pair) {
            // The pair lies 2.6 Hz apart on the lowest partial and 13 Hz apart on the highest, so
            // the upper ones beat faster. Panned to opposite sides, the beating also moves across
            // the stereo image.
            const double f = f0 * ratios[k] + (pair == 0 ? -1.3 : 1.3) * (k + 1);
            const double phase0 = noise.Unit();
            const float pan = pair == 0 ? -0.3f : 0.3f;
            for (int i = 0; i < track.Frame(decays[k] * 7.0); ++i) {
                const double t = track.Seconds(i);
                // The frequency is constant here, so the phase can come straight from the time
                // without a running sum.
                const auto x = static_cast<float>(std::sin(kTwoPi * (phase0 + f * t))) *
                               synth::AttackDecay(t, 0.0008, decays[k]) * levels[k] * 0.35f;
                track.AddPanned(i, x, pan);
            }
        }
    }
    // The ring alone starts too softly for an impact; this tick gives the ball's contact and the
    // thump below gives its weight.
    AddNoiseBurst(track, 0.0, 0.004, 3500.0f, 0.7f, 1.2f, 0.0f, noise);
    AddThump(track, 0.0, 140.0f, 60.0f, 0.05, 0.5f);
    track.AddReverb(kStadium, 0.4f);
    return Finish(track, "post");
}

AudioClipPtr EffectSynth::UiClick(std::uint64_t seed) {
    SynthNoise noise(seed ^ 0xC1u);
    SynthTrack track(kRate, 0.09);
    double phase = 0.0;
    for (int i = 0; i < track.frames(); ++i) {
        const double t = track.Seconds(i);
        // Drops from 1850 Hz to about 1410 Hz in 6 ms and settles at 1150 Hz, which is heard as a
        // tap rather than a beep.
        phase += (1150.0 + 700.0 * std::exp(-t / 0.006)) / kRate;
        const auto x = static_cast<float>(std::sin(kTwoPi * phase)) * synth::AttackDecay(t, 0.0008, 0.011);
        track.Add(i, x * 0.8f, x * 0.8f);
    }
    AddNoiseBurst(track, 0.0, 0.0012, 5000.0f, 0.8f, 0.6f, 0.0f, noise);
    // Quieter than the other effects and without reverb, so that quick repeats stay crisp.
    return Finish(track, "ui_click", 0.6f);
}

AudioClipPtr EffectSynth::Card(std::uint64_t seed) {
    SynthNoise noise(seed ^ 0xCAu);
    SynthTrack track(kRate, 1.8);
    // A minor stab, each note three slightly detuned saws under a closing filter, over a sub.
    constexpr float notes[] = {57.0f, 60.0f, 64.0f, 69.0f, 72.0f};
    for (float note : notes) {
        for (int v = 0; v < 3; ++v) {
            // The three voices sit at -9, 0 and +9 cents and are panned left, centre and right in
            // the same order, which makes the stab wide.
            const double f = synth::MidiToHz(note) * synth::CentsToRatio(static_cast<float>(v - 1) * 9.0f);
            double phase = noise.Unit();
            Biquad filter;
            const float pan = static_cast<float>(v - 1) * 0.5f;
            for (int i = 0; i < track.Frame(1.2); ++i) {
                const double t = track.Seconds(i);
                // Each voice has its own filter, set on the first sample. Its cutoff closes from
                // 6300 Hz towards 300 Hz and is near 2500 Hz after 0.12 s, so the stab begins
                // bright and darkens.
                if (i % 32 == 0)
                    filter.SetLowPass(kRate, static_cast<float>(300.0 + 6000.0 * std::exp(-t / 0.12)), 0.9f);
                phase += f / kRate;
                phase -= std::floor(phase);
                const float x =
                    filter.Process(synth::Saw(phase, f / kRate)) * synth::AttackDecay(t, 0.004, 0.35);
                // Fifteen voices add up here, so each is kept low to balance the sub and the
                // crash.
                track.AddPanned(i, x * 0.16f, pan);
            }
        }
    }
    for (int i = 0; i < track.Frame(1.2); ++i) {
        const double t = track.Seconds(i);
        // Note 45 is 110 Hz, an octave below the chord's lowest note.
        const auto x = static_cast<float>(std::sin(kTwoPi * synth::MidiToHz(45.0f) * t)) *
                       synth::AttackDecay(t, 0.004, 0.4) * 0.5f;
        track.Add(i, x, x);
    }
    Biquad crash;
    crash.SetHighPass(kRate, 4500.0f, 0.7f);
    for (int i = 0; i < track.Frame(1.5); ++i) {
        const float x =
            crash.Process(noise.Bipolar()) * synth::AttackDecay(track.Seconds(i), 0.001, 0.3) * 0.35f;
        // A new position for each sample spreads the hiss over the middle of the stereo image
        // instead of placing it at one point. These draws alternate with those for the hiss
        // itself.
        track.AddPanned(i, x, noise.Bipolar() * 0.4f);
    }
    track.AddReverb(kStadium, 0.5f);
    return Finish(track, "card");
}

}  // namespace engine
