/*
 * Builds crowd sounds by adding many detuned voices, filtered noise, claps and drum hits to stereo
 * tracks, then shaping the sum and turning it into clips. The building blocks only add to a track
 * they are given, so they can be layered, and the clip makers own the track and do the reverb,
 * fading and levelling. Times go in as seconds and become frames inside each block. One noise
 * source seeded per clip is handed down through the blocks, so adding, dropping or reordering a
 * draw changes whatever is drawn after it.
 */
#include "engine/audio/CrowdSynth.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Biquad.h"
#include "engine/audio/SynthMath.h"
#include "engine/audio/SynthNoise.h"
#include "engine/audio/SynthTrack.h"

namespace engine {

using synth::kRate;
using synth::kTwoPi;

namespace {

// One space for murmur, singing, reactions and applause, so they seem to come from the same
// stands; the clips differ only in the second argument of AddReverb.
const SynthReverb::Settings kStands{.size = 0.85f, .damping = 0.45f, .width = 1.0f};
// AddBabble's glides move by a fixed share per update, so a change here alters how fast they
// settle, not just the cost.
constexpr int kControlEvery = 16;  // slow parameters are updated this often (samples)

// Resonance centres in hertz with their linear gains; f[k] belongs to level[k], and the first gain
// is 1, so the others are relative to it.
struct Formants {
    float f[3];
    float level[3];
};

// Oh leaves the switch by its break and gets the final return, which also gives a value outside
// the enum a usable vowel.
Formants VowelFormants(CrowdSynth::Vowel v) {
    switch (v) {
        case CrowdSynth::Vowel::Ah:
            return {{800, 1200, 2600}, {1.0f, 0.55f, 0.25f}};
        case CrowdSynth::Vowel::Ee:
            return {{300, 2250, 3000}, {1.0f, 0.45f, 0.3f}};
        case CrowdSynth::Vowel::Oo:
            return {{330, 750, 2400}, {1.0f, 0.35f, 0.12f}};
        case CrowdSynth::Vowel::Eh:
            return {{560, 1750, 2550}, {1.0f, 0.5f, 0.25f}};
        case CrowdSynth::Vowel::Oh:
            break;
    }
    return {{480, 850, 2700}, {1.0f, 0.5f, 0.15f}};
}

// One clap: a few milliseconds of noise coloured by how the hands meet.
void AddClapGrain(SynthTrack& track, double time, float centre, float gain, float pan, SynthNoise& noise) {
    Biquad hands;
    hands.SetBandPass(kRate, centre, 1.3f);
    const double decay = noise.Range(0.004f, 0.009f);
    // The grain runs for six decays, 24 to 54 ms for the range drawn above; a shorter run would
    // cut the tail off at a louder point.
    const int first = track.Frame(time), count = track.Frame(decay * 6.0);
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        track.AddPanned(first + i,
                        hands.Process(noise.Bipolar()) * synth::AttackDecay(t, 0.0008, decay) * gain, pan);
    }
}

void AddBassDrum(SynthTrack& track, double time, float gain, SynthNoise& noise) {
    // A big, loosely tuned bass drum: a falling boom, the beater's slap and the skin's buzz.
    Biquad skin;
    skin.SetBandPass(kRate, 180.0f, 1.2f);
    // One tuning per hit, up to 4% either way, so that repeated hits do not sound like copies of
    // one sample.
    const double tune = noise.Range(0.96f, 1.04f);
    double phase = 0.0;
    const int first = track.Frame(time + noise.Range(0.0f, 0.012f)), count = track.Frame(0.9);
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The pitch falls, so the phase is summed sample by sample, in turns; multiplying the
        // current frequency by t would bend the pitch wrongly. Before tuning it starts at 62 + 55
        // = 117 Hz, is near 82 Hz after 40 ms and settles towards 62 Hz.
        phase += (62.0 + 55.0 * std::exp(-t / 0.04)) * tune / kRate;
        const float boom = static_cast<float>(std::sin(kTwoPi * phase)) * synth::AttackDecay(t, 0.002, 0.22);
        const float slap = skin.Process(noise.Bipolar()) * synth::AttackDecay(t, 0.001, 0.03);
        const float x = (boom * 0.9f + slap * 0.9f) * gain;
        track.Add(first + i, x, x);
    }
}

}  // namespace

// Draws each talker from beginning to end in turn, then one noise wash under them all. The level
// function is asked for seconds since start, not for track time, and shapes the talkers and the
// wash alike.
void CrowdSynth::AddBabble(SynthTrack& track, double start, double length, int talkers, float brightness,
                           const std::function<float(double)>& level, SynthNoise& noise) {
    const int first = track.Frame(start), count = track.Frame(length);
    // The level is sampled once per control block instead of once per sample and talker. The two
    // spare entries cover the rounding down: 100 frames use indices 0 to 6 and get 8 entries.
    std::vector<float> levels(static_cast<size_t>(count / kControlEvery + 2));
    for (size_t k = 0; k < levels.size(); ++k)
        levels[k] = level(static_cast<double>(k * kControlEvery) / kRate);
    // Unrelated voices add in power, so dividing by the square root keeps the loudness about even
    // as talkers are added: 36 of them get 1.6 / 6, or 0.27 each. The max avoids dividing by zero;
    // with no talkers just the wash is drawn.
    const float perTalker = 1.6f / std::sqrt(static_cast<float>(std::max(1, talkers)));
    for (int v = 0; v < talkers; ++v) {
        // Each talker: a voice buzz and breath through two formants that move syllable by syllable.
        const double pitch = noise.Range(95.0f, 230.0f);
        const float base = noise.Range(380.0f, 1100.0f) * brightness;
        const float pan = noise.Bipolar() * 0.85f;
        Biquad f1, f2;
        // With syllableLeft at zero the first control step picks a syllable at once, and amp
        // glides up from silence, so no voice starts with a click. The random phase keeps the
        // talkers' buzzes from lining up.
        double phase = noise.Unit(), syllableLeft = 0.0, amp = 0.0, ampTarget = 0.0;
        double formant = base, formantTarget = base, intonation = 1.0, intonationTarget = 1.0;
        for (int i = 0; i < count; ++i) {
            if (i % kControlEvery == 0) {
                syllableLeft -= static_cast<double>(kControlEvery) / kRate;
                if (syllableLeft <= 0.0) {
                    syllableLeft = noise.Range(0.08f, 0.3f);
                    // About one syllable in five is silent, a pause of 80 to 300 ms; without these
                    // the talkers would merge into a steady drone.
                    ampTarget = noise.Unit() < 0.22f ? 0.0 : noise.Range(0.35f, 1.0f);
                    formantTarget = base * noise.Range(0.75f, 1.3f);
                    intonationTarget = noise.Range(0.88f, 1.12f);
                }
                constexpr double follow = 0.08;  // about 25 ms to glide to the next syllable
                // Each update covers 8% of the way still to go, so 12 updates (192 samples) cover
                // about 63% of it. Intonation moves at half that speed. Jumping straight to the
                // targets would click.
                amp += (ampTarget - amp) * follow;
                formant += (formantTarget - formant) * follow;
                intonation += (intonationTarget - intonation) * follow * 0.5;
                // The filters are retuned while they run and keep their memory, which works
                // because the formant moves in small steps. The second resonance follows the first
                // at 2.4 times its frequency.
                f1.SetBandPass(kRate, static_cast<float>(formant), 3.0f);
                f2.SetBandPass(kRate, static_cast<float>(formant * 2.4), 4.0f);
            }
            const double step = pitch * intonation / kRate;
            phase += step;
            // Keeps the phase within one turn, the form the sawtooth is given here; left to grow,
            // it would also lose precision over a long track.
            phase -= std::floor(phase);
            const float excite = 0.6f * synth::Saw(phase, step) + 0.5f * noise.Bipolar();
            const float voice = f1.Process(excite) + 0.45f * f2.Process(excite);
            const float gain =
                levels[static_cast<size_t>(i / kControlEvery)] * static_cast<float>(amp) * perTalker;
            track.AddPanned(first + i, voice * gain, pan);
        }
    }
    // The far side of the ground: a soft, dark wash under the near voices.
    Biquad far;
    // A single noise source whatever the number of talkers, equal on both sides, so it sits behind
    // the panned voices and swells with them through the same level table.
    far.SetLowPass(kRate, 650.0f * brightness, 0.7f);
    for (int i = 0; i < count; ++i) {
        const float x = far.Process(noise.Bipolar()) * levels[static_cast<size_t>(i / kControlEvery)] * 0.25f;
        track.Add(first + i, x, x);
    }
}

// Each note is sung into a scratch track of its own, because the vowel filter has to colour that
// note alone, and is then mixed into the target. Notes may therefore overlap and need not be in
// time order. The work grows with notes times singers.
void CrowdSynth::AddChoir(SynthTrack& track, const std::vector<ChantNote>& notes, int singers, float gain,
                          SynthNoise& noise) {
    // The same power rule as for talkers: with gain 1, 24 singers get about 0.2 each, while a
    // single singer gets the full gain.
    const float perSinger = gain / std::sqrt(static_cast<float>(std::max(1, singers)));
    for (const ChantNote& n : notes) {
        constexpr double release = 0.16, slack = 0.06;
        // The slack gives early singers room: the earliest onset drawn is 0.06 - 0.04, so 20 ms
        // into the scratch track and not before its beginning.
        SynthTrack voices(kRate, n.length + release + 2 * slack);
        for (int s = 0; s < singers; ++s) {
            // Most sing where the tune is; some an octave up, all a little sharp or flat.
            const float octave = noise.Unit() < 0.2f ? 12.0f : 0.0f;
            const float note = n.note + octave + noise.Range(-0.3f, 0.3f);
            const double onset = slack + noise.Range(-0.04f, 0.05f);
            // The floor keeps a very short note from shrinking to nothing, or below, once the
            // random shortening is applied; length is also a divisor in the slide.
            const double length = std::max(0.08, n.length + noise.Range(-0.05f, 0.03f));
            const double attack = noise.Range(0.03f, 0.08f);
            const double vibratoRate = noise.Range(4.5f, 6.0f), vibratoDepth = noise.Range(0.08f, 0.25f);
            const float pan = noise.Bipolar() * 0.9f;
            const float loudness = noise.Range(0.5f, 1.0f);
            double phase = noise.Unit(), step = 0.0;
            const int first = voices.Frame(onset), count = voices.Frame(length + release);
            for (int i = 0; i < count; ++i) {
                const double t = static_cast<double>(i) / kRate;
                if (i % kControlEvery == 0) {
                    // In semitones: 1.2 below the note at first, about 0.44 below after 50 ms and
                    // hardly audible after 150 ms.
                    const double scoop = -1.2 * std::exp(-t / 0.05);  // voices reach up into a note
                    const double vibrato =
                        vibratoDepth * std::min(1.0, t / 0.3) * std::sin(kTwoPi * vibratoRate * t);
                    // The slide is spread over this singer's own length and then stays put through
                    // the release. A glide of -8 on a 2 s note is 4 semitones down after 1 s.
                    const double slide = n.glide * std::min(1.0, t / length);
                    // The first sample is always a control step, so step is set before the phase
                    // first uses it.
                    step = synth::MidiToHz(note + static_cast<float>(scoop + vibrato + slide)) / kRate;
                }
                phase += step;
                phase -= std::floor(phase);
                // The hold is what the attack leaves of the length. It is floored at zero because
                // the shortest note lasts 80 ms and an attack can take as long.
                const float env =
                    synth::AttackHoldRelease(t, attack, std::max(0.0, length - attack), release);
                const float x =
                    (synth::Saw(phase, step) + 0.35f * noise.Bipolar()) * env * loudness * perSinger;
                voices.AddPanned(first + i, x, pan);
            }
        }
        // The vowel: the same mouth shape on every singer, so it can be one filter bank on the sum.
        const Formants f = VowelFormants(n.vowel);
        // A filter remembers earlier samples, so each side needs its own bank; sharing one would
        // leak left into right. The sample is copied first because the three bands work in
        // parallel on the same input while x is overwritten.
        for (std::vector<float>* side : {&voices.left, &voices.right}) {
            Biquad bank[3];
            // Dividing by 90 gives each band the same width of about 90 Hz: a centre of 800 Hz
            // gets a Q near 8.9, one of 2600 Hz near 29.
            for (int k = 0; k < 3; ++k) bank[k].SetBandPass(kRate, f.f[k], f.f[k] / 90.0f);
            for (float& x : *side) {
                const float in = x;
                x = bank[0].Process(in) * f.level[0] + bank[1].Process(in) * f.level[1] +
                    bank[2].Process(in) * f.level[2];
            }
        }
        // Takes the slack off again, so a singer with no timing error starts exactly at n.start.
        track.Mix(voices, track.Frame(n.start - slack), 1.0f);
    }
}

void CrowdSynth::AddDrumPattern(SynthTrack& track, std::string_view pattern, double start, double step,
                                int steps, float loudGain, float softGain, SynthNoise& noise) {
    // Also guards the modulo below, which would divide by zero for an empty pattern.
    if (pattern.empty()) return;
    for (int s = 0; s < steps; ++s) {
        // The pattern wraps round: "Bb" over 8 steps gives loud hits on steps 0, 2, 4 and 6 and
        // soft ones between.
        const char hit = pattern[static_cast<size_t>(s) % pattern.size()];
        if (hit == 'B' || hit == 'b')
            AddBassDrum(track, start + s * step, hit == 'B' ? loudGain : softGain, noise);
    }
}

void CrowdSynth::AddClapTogether(SynthTrack& track, double time, int clappers, float gain,
                                 SynthNoise& noise) {
    // Power rule again, so more clappers make the clap denser rather than much louder.
    const float each = gain / std::sqrt(static_cast<float>(std::max(1, clappers)));
    for (int c = 0; c < clappers; ++c) {
        // Hands land from 12 ms early to 20 ms late, which blurs the claps into one crowd's beat
        // instead of a single crack.
        AddClapGrain(track, time + noise.Range(-0.012f, 0.02f), noise.Range(800.0f, 2200.0f),
                     each * noise.Range(0.5f, 1.2f), noise.Bipolar() * 0.9f, noise);
    }
}

// Loops two layers in different ways: the murmur with its shouts is crossfaded into itself, the
// chant is folded on by adding. Both are brought to the loop's length before they are mixed.
// Intensity is clamped to 0..1, and the loop lasts at least a second, so the half-second crossfade
// fits.
AudioClipPtr CrowdSynth::Ambience(float intensity, double seconds, std::uint64_t seed) {
    if (!AudioClip::SynthesisEnabled()) return AudioClip::Silent("crowd", 2, kRate, std::max(1.0, seconds));
    // Each clip maker mixes in its own constant, so one seed passed to several of them does not
    // start them on the same random sequence.
    SynthNoise noise(seed ^ 0xA3B1u);
    intensity = std::clamp(intensity, 0.0f, 1.0f);
    seconds = std::max(1.0, seconds);
    constexpr double crossfade = 0.5;
    const int loopFrames = static_cast<int>(seconds * kRate + 0.5);

    // The murmur: continuous, so its loop point is a crossfade. Swells repeat a whole number of
    // times per loop, so the loop never jumps in level.
    SynthTrack bed(kRate, seconds + crossfade);
    // From 12 talkers when calm through 24 at 0.5 to 36 at full intensity.
    const int talkers = 12 + static_cast<int>(24.0f * intensity);
    const double depth = 0.2 + 0.2 * intensity;
    const double swellPhase = noise.Unit() * kTwoPi;
    // Two and three cycles per loop. At full intensity the level stays between about 0.48 and
    // 1.52, so the murmur does not drop to silence between swells.
    auto swell = [=](double t) {
        return static_cast<float>((0.55 + 0.45 * intensity) *
                                  (1.0 + depth * std::sin(kTwoPi * 2.0 * t / seconds + swellPhase) +
                                   0.12 * std::sin(kTwoPi * 3.0 * t / seconds)));
    };
    // Drawn half a second longer than the loop; that surplus is what the crossfade blends over the
    // loop point.
    AddBabble(bed, 0.0, seconds + crossfade, talkers, 0.85f + 0.5f * intensity, swell, noise);
    // Single shouts over the murmur, more of them as the tension rises.
    std::vector<ChantNote> shouts;
    // A ten-second loop gets 4 shouts when calm and 26 at full intensity.
    const int shoutCount = static_cast<int>((0.4 + 2.2 * intensity) * seconds);
    for (int s = 0; s < shoutCount; ++s) {
        shouts.push_back({noise.Range(0.0f, static_cast<float>(seconds)), noise.Range(0.2f, 0.5f),
                          noise.Range(50.0f, 58.0f), noise.Unit() < 0.5f ? Vowel::Ah : Vowel::Eh,
                          noise.Range(-2.0f, 3.0f)});
    }
    AddChoir(bed, shouts, 2, 0.5f, noise);
    bed.AddReverb(kStands, 0.45f);
    // Wrapped after the reverb, so the ringing is carried across the loop point as well.
    bed.WrapCrossfade(loopFrames, static_cast<int>(crossfade * kRate));

    // The singing: whole bars of a chant and its drum, so the loop folds onto itself exactly.
    const float singing = synth::SmoothStep(0.45, 0.9, intensity);
    // The singing share is zero up to intensity 0.45, half at 0.675 and full from 0.9. A loop
    // under 2 s has no room for a whole bar.
    if (singing > 0.0f && seconds >= 2.0) {
        constexpr double leadIn = 0.25;  // early onsets of the first notes fold onto the loop's end
        SynthTrack chant(kRate, leadIn + seconds + 3.0);
        constexpr double bar = 2.0;  // 120 beats a minute
        // Rounds down: a 9 s loop holds 4 bars, and its last second has just the ringing over the
        // murmur.
        const int bars = static_cast<int>(seconds / bar);
        constexpr float tune[] = {62, 62, 66, 69, 71, 69, 66, 64};
        std::vector<ChantNote> notes;
        for (int b = 0; b < bars; ++b) {
            for (int k = 0; k < 4; ++k) {
                // Odd and even bars take the two halves of the tune, an octave below the numbers
                // in the table: 62 is sung as 50.
                const float note = tune[(b % 2) * 4 + k] - 12.0f;
                notes.push_back(
                    {leadIn + b * bar + k * 0.5, k == 3 ? 0.8 : 0.42, note, k == 3 ? Vowel::Ah : Vowel::Oh});
            }
        }
        AddDrumPattern(chant, "Bb", leadIn, 0.5, bars * 4, 0.8f, 0.5f, noise);  // beats, loud and soft in turn
        AddChoir(chant, notes, 24, 1.0f, noise);
        chant.AddReverb(kStands, 0.5f);
        // Adding suits notes with a beginning and an end: what rings past the loop is heard under
        // its start at full level, where a crossfade would thin the first beats.
        chant.WrapAdd(loopFrames, chant.Frame(leadIn));
        bed.Mix(chant, 0, 0.6f * singing);
    }
    // Levelling comes last, so intensity alone sets the peak, from 0.35 to 0.8, however many
    // layers were added.
    bed.Normalise(0.35f + 0.45f * intensity);
    return bed.ToClip(intensity < 0.34f ? "crowd_calm" : intensity < 0.67f ? "crowd_tense" : "crowd_wild");
}

AudioClipPtr CrowdSynth::Cheer(std::uint64_t seed) {
    // Voices leap up on "ah" and "eh" and climb, over a roar that swells and dies away.
    const Reaction cheer{.seconds = 4.5,
                         .onsetSpread = 0.5f,
                         .shortest = 1.2f,
                         .longest = 2.6f,
                         .lowNote = 53.0f,
                         .highNote = 62.0f,
                         .firstVowel = Vowel::Ah,
                         .otherVowel = Vowel::Eh,
                         .firstVowelShare = 0.6f,
                         .glideFrom = 2.0f,
                         .glideTo = 6.0f,
                         .voiceGain = 1.6f,
                         .talkers = 40,
                         .brightness = 1.5f,
                         .fadeOut = 0.8,
                         .peak = 0.8f};
    // Rises for 0.7 s, holds at 1.3 until 2.6 s, then falls to about 0.48 by 3.2 s.
    auto roar = [](double t) {
        const float rise = synth::SmoothStep(0.0, 0.7, t);
        return static_cast<float>(rise * (t < 2.6 ? 1.0 : std::exp(-(t - 2.6) / 0.6)) * 1.3);
    };
    return React(cheer, roar, seed ^ 0xC4EEu, "cheer");
}

AudioClipPtr CrowdSynth::Groan(std::uint64_t seed) {
    // Everyone's "ohh" sinks together; the murmur after it fades.
    const Reaction groan{.seconds = 3.2,
                         .onsetSpread = 0.15f,
                         .shortest = 1.3f,
                         .longest = 2.1f,
                         .lowNote = 53.0f,
                         .highNote = 59.0f,
                         .firstVowel = Vowel::Oh,
                         .otherVowel = Vowel::Oo,
                         .firstVowelShare = 0.7f,
                         .glideFrom = -8.0f,
                         .glideTo = -4.0f,
                         .voiceGain = 1.5f,
                         .talkers = 20,
                         .brightness = 0.9f,
                         .fadeOut = 0.6,
                         .peak = 0.75f};
    // Swells in within 0.3 s while already decaying, so it peaks early and is down to about 0.37
    // by 1.2 s.
    auto murmur = [](double t) {
        return static_cast<float>(synth::SmoothStep(0.0, 0.3, t) * std::exp(-t / 1.2));
    };
    return React(groan, murmur, seed ^ 0x6A0Au, "groan");
}

void CrowdSynth::AddReaction(SynthTrack& track, double start, const Reaction& r,
                             const std::function<float(double)>& level, SynthNoise& noise) {
    std::vector<ChantNote> voices;
    for (int v = 0; v < 45; ++v) {
        voices.push_back({start + noise.Range(0.0f, r.onsetSpread), noise.Range(r.shortest, r.longest),
                          noise.Range(r.lowNote, r.highNote),
                          noise.Unit() < r.firstVowelShare ? r.firstVowel : r.otherVowel,
                          noise.Range(r.glideFrom, r.glideTo)});
    }
    // Each of the 45 voices is a note with one singer, so each has its own vowel, slide and
    // timing. The choir's power rule then divides by one, and voiceGain applies to each voice in
    // full.
    AddChoir(track, voices, 1, r.voiceGain, noise);
    AddBabble(track, start, r.seconds, r.talkers, r.brightness, level, noise);
}

AudioClipPtr CrowdSynth::React(const Reaction& r, const std::function<float(double)>& level,
                               std::uint64_t seed, const char* name) {
    SynthNoise noise(seed);
    SynthTrack track(kRate, r.seconds);
    AddReaction(track, 0.0, r, level, noise);
    // The order matters: the fade has to take the reverb's tail down too, and the peak is set last
    // because both steps before it change the level.
    track.AddReverb(kStands, 0.55f);
    track.FadeOut(r.fadeOut);
    track.Normalise(r.peak);
    return track.ToClip(name);
}

AudioClipPtr CrowdSynth::Applause(std::uint64_t seed) {
    SynthNoise noise(seed ^ 0xA991u);
    SynthTrack track(kRate, 4.5);
    // Clapping ends by 3.8 s, which leaves 0.7 s of the track for the stands to ring.
    AddApplause(track, 0.0, kLongestClapping, 70, 0.3f, noise);
    track.AddReverb(kStands, 0.4f);
    track.FadeOut(0.3);
    track.Normalise(0.75f);
    return track.ToClip("applause");
}

// Gain is per person here, with no division by the crowd's size, so more clappers make a louder
// sum.
void CrowdSynth::AddApplause(SynthTrack& track, double start, double longest, int clappers, float gain,
                             SynthNoise& noise) {
    for (int c = 0; c < clappers; ++c) {
        // Each person claps at their own pace, starts a little late and stops when they tire.
        const double period = 1.0 / noise.Range(3.2f, 5.5f);
        // Scales with longest: 3.8 gives stops from 2.0 to 3.8 s, 1.9 gives 1.0 to 1.9 s. The
        // first clap can come as late as 0.4 s whatever longest is, so with a very short one some
        // people do not clap.
        const double stop = noise.Range(2.0f, 3.8f) * (longest / kLongestClapping);
        const float centre = noise.Range(700.0f, 2300.0f), pan = noise.Bipolar() * 0.9f;
        const float loudness = noise.Range(0.4f, 1.0f);
        // The gap is drawn anew for each clap, within 8% of the person's pace, so neighbours drift
        // in and out of step.
        for (double t = noise.Range(0.0f, 0.4f); t < stop; t += period * noise.Range(0.92f, 1.08f)) {
            // Claps weaken over a person's last 0.6 s: one made 0.3 s before the stop has half the
            // strength.
            const float tail = static_cast<float>(std::min(1.0, (stop - t) / 0.6));
            AddClapGrain(track, start + t, centre * noise.Range(0.95f, 1.05f),
                         loudness * tail * noise.Range(0.8f, 1.2f) * gain, pan, noise);
        }
    }
}

}  // namespace engine
