#include "engine/audio/MusicSynth.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/Biquad.h"
#include "engine/audio/CrowdSynth.h"
#include "engine/audio/EffectSynth.h"
#include "engine/audio/SynthMath.h"
#include "engine/audio/SynthNoise.h"
#include "engine/audio/SynthTrack.h"

namespace engine {

using synth::kRate;
using synth::kTwoPi;
using Vowel = CrowdSynth::Vowel;

namespace {

constexpr float kMusicPeak = 0.7f;
constexpr double kTail = 3.0;  // room for the last notes and the reverb to ring past the loop
// Notes on the first beat start a little early (a singer's onset, a scoop); the loop starts this
// far into the track so nothing is cut, and the early part folds onto the loop's end.
constexpr double kLeadIn = 0.25;
const SynthReverb::Settings kHall{.size = 0.7f, .damping = 0.5f, .width = 1.0f};
const SynthReverb::Settings kStands{.size = 0.85f, .damping = 0.45f, .width = 1.0f};

struct Note {
    double beat;
    double beats;
    float midi;
};

// Beats to seconds for one tune, and the track it is written into.
struct Song {
    Song(double bpm, int bars)
        : beat(60.0 / bpm), loopSeconds(bars * 4 * 60.0 / bpm), track(kRate, kLeadIn + loopSeconds + kTail) {}
    double At(double beats) const { return kLeadIn + beats * beat; }
    double Length(double beats) const { return beats * beat; }
    void Wrap() { track.WrapAdd(track.Frame(loopSeconds), track.Frame(kLeadIn)); }
    double beat;
    double loopSeconds;
    SynthTrack track;
};

// Electric piano: a sine whose brightness (FM index) falls as the note rings.
void AddKeys(SynthTrack& track, double start, double length, float midi, float gain, float pan) {
    const double f = synth::MidiToHz(midi);
    const int first = track.Frame(start), count = track.Frame(length + 0.4);
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double index = 1.6 * std::exp(-t / 0.25) + 0.2;
        const double x = std::sin(kTwoPi * f * t + index * std::sin(kTwoPi * f * t)) +
                         0.15 * std::sin(kTwoPi * 14.0 * f * t) * std::exp(-t / 0.03);
        const float env =
            synth::AttackHoldRelease(t, 0.003, length, 0.35) * static_cast<float>(std::exp(-t / 1.2));
        track.AddPanned(first + i, static_cast<float>(x) * env * gain, pan);
    }
}

// Warm chords: detuned saws, darkened.
void AddPad(SynthTrack& track, double start, double length, const std::vector<float>& chord, float gain,
            SynthNoise& noise) {
    for (float midi : chord) {
        for (int v = 0; v < 4; ++v) {
            const double step =
                synth::MidiToHz(midi) * synth::CentsToRatio(static_cast<float>(v) * 7.0f - 10.5f) / kRate;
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

void AddBass(SynthTrack& track, double start, double length, float midi, float gain) {
    const double step = synth::MidiToHz(midi) / kRate;
    double phase = 0.0;
    Biquad tone;
    const int first = track.Frame(start), count = track.Frame(length + 0.08);
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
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

// A soft lead: a narrow pulse with a vibrato that arrives as the note is held.
void AddLead(SynthTrack& track, double start, double length, float midi, float gain) {
    double phase = 0.0;
    Biquad tone;
    tone.SetLowPass(kRate, 3200.0f, 0.8f);
    const int first = track.Frame(start), count = track.Frame(length + 0.15);
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double vibrato = 0.12 * synth::SmoothStep(0.15, 0.5, t) * std::sin(kTwoPi * 5.5 * t);
        const double step = synth::MidiToHz(midi + static_cast<float>(vibrato)) / kRate;
        phase += step;
        phase -= std::floor(phase);
        double other = phase + 0.3;
        other -= std::floor(other);
        const float pulse = synth::Saw(phase, step) - synth::Saw(other, step);
        const float env = synth::AttackHoldRelease(t, 0.012, length - 0.012, 0.15);
        track.AddPanned(first + i, tone.Process(pulse) * env * gain, 0.15f);
    }
}

void AddKit(Song& song, double beat, char hit, float gain, SynthNoise& noise) {
    const double t = song.At(beat);
    switch (hit) {
        case 'k':
            EffectSynth::AddThump(song.track, t, 150.0f, 48.0f, 0.14, gain);
            break;
        case 's':
            EffectSynth::AddThump(song.track, t, 240.0f, 185.0f, 0.05, gain * 0.5f);
            EffectSynth::AddNoiseBurst(song.track, t, 0.07, 2600.0f, 0.6f, gain * 1.6f, 0.1f, noise);
            break;
        case 'h':
            EffectSynth::AddNoiseBurst(song.track, t, 0.015, 8500.0f, 0.9f, gain, -0.35f, noise);
            break;
        case 'o':
            EffectSynth::AddNoiseBurst(song.track, t, 0.09, 8000.0f, 0.9f, gain, -0.35f, noise);
            break;
        default:
            break;
    }
}

// One character per step of pattern, a step lasting stepBeats; repeated to fill the loop.
void AddPattern(Song& song, const std::string& pattern, double stepBeats, float gain, SynthNoise& noise) {
    const auto steps = static_cast<int>(song.loopSeconds / song.beat / stepBeats + 0.5);
    for (int s = 0; s < steps; ++s) {
        const char hit = pattern[static_cast<size_t>(s) % pattern.size()];
        AddKit(song, s * stepBeats, hit, gain * noise.Range(0.85f, 1.0f), noise);
    }
}

AudioClipPtr FinishLoop(Song& song, float wet, const char* name) {
    song.track.AddReverb(kHall, wet);
    song.Wrap();
    song.track.Normalise(kMusicPeak);
    return song.track.ToClip(name);
}

}  // namespace

AudioClipPtr MusicSynth::MenuTheme(std::uint64_t seed) {
    SynthNoise noise(seed ^ 0x3E7Eu);
    Song song(120.0, 4);
    // D - A - Bm - G, a bar each.
    const std::vector<std::vector<float>> chords = {{62, 66, 69}, {61, 64, 69}, {62, 66, 71}, {62, 67, 71}};
    constexpr float roots[] = {38, 45, 47, 43};
    for (int bar = 0; bar < 4; ++bar) {
        const double b = bar * 4.0;
        AddPad(song.track, song.At(b), song.Length(4.0), chords[static_cast<size_t>(bar)], 0.018f, noise);
        for (int e = 0; e < 8; ++e) {
            const float root = roots[bar] + (e % 4 == 2 ? 12.0f : 0.0f);
            AddBass(song.track, song.At(b + e * 0.5), song.Length(0.45), root, 0.22f);
            if (e % 2 == 1) {
                for (float n : chords[static_cast<size_t>(bar)])
                    AddKeys(song.track, song.At(b + e * 0.5), song.Length(0.3), n, 0.05f, 0.3f);
            }
        }
    }
    const std::vector<Note> tune = {
        {0, 0.5, 74},   {0.5, 0.5, 76},  {1, 1, 78},    {2, 0.5, 76},    {2.5, 0.5, 74}, {3, 1, 76},
        {4, 0.5, 73},   {4.5, 0.5, 74},  {5, 1, 76},    {6, 1.5, 69},    {7.5, 0.5, 73}, {8, 0.5, 74},
        {8.5, 0.5, 76}, {9, 1, 78},      {10, 0.5, 81}, {10.5, 0.5, 78}, {11, 1, 76},    {12, 1, 74},
        {13, 0.5, 76},  {13.5, 0.5, 74}, {14, 1.5, 71}, {15.5, 0.5, 73}};
    for (const Note& n : tune)
        AddLead(song.track, song.At(n.beat), song.Length(n.beats) * 0.92, n.midi, 0.09f);
    AddPattern(song, "k.h.", 0.25, 0.7f, noise);
    AddPattern(song, "....s.......s...", 0.25, 0.45f, noise);
    AddPattern(song, "..o...o...o...o.", 0.25, 0.12f, noise);
    return FinishLoop(song, 0.3f, "music_menu");
}

AudioClipPtr MusicSynth::TrainingTheme(std::uint64_t seed) {
    SynthNoise noise(seed ^ 0x7A1Eu);
    Song song(100.0, 4);
    // Am - F - C - G.
    const std::vector<std::vector<float>> chords = {{57, 60, 64}, {57, 60, 65}, {55, 60, 64}, {55, 59, 62}};
    constexpr float roots[] = {45, 41, 48, 43};
    constexpr int arpeggio[] = {0, 1, 2, 1, 0, 2, 1, 2};
    for (int bar = 0; bar < 4; ++bar) {
        const double b = bar * 4.0;
        const auto& chord = chords[static_cast<size_t>(bar)];
        AddPad(song.track, song.At(b), song.Length(4.0), chord, 0.016f, noise);
        AddBass(song.track, song.At(b), song.Length(1.9), roots[bar], 0.25f);
        AddBass(song.track, song.At(b + 2.0), song.Length(1.4), roots[bar], 0.22f);
        AddBass(song.track, song.At(b + 3.5), song.Length(0.45), roots[bar] + 7.0f, 0.18f);
        for (int s = 0; s < 16; ++s) {
            const float n = chord[static_cast<size_t>(arpeggio[s % 8])] + 12.0f;
            AddKeys(song.track, song.At(b + s * 0.25), song.Length(0.22), n, s % 4 == 0 ? 0.07f : 0.045f,
                    s % 2 == 0 ? -0.4f : 0.4f);
        }
    }
    const std::vector<Note> bell = {{0, 1, 76}, {1, 1, 72}, {2, 2, 74}, {8, 1, 72}, {9, 1, 71}, {10, 2, 67}};
    for (const Note& n : bell)
        AddKeys(song.track, song.At(n.beat), song.Length(n.beats), n.midi + 12.0f, 0.05f, 0.0f);
    AddPattern(song, "k.........k.....", 0.25, 0.7f, noise);
    AddPattern(song, "....s.......s...", 0.25, 0.4f, noise);
    AddPattern(song, "h.hhh.hhh.hhh.hh", 0.25, 0.08f, noise);
    return FinishLoop(song, 0.35f, "music_training");
}

AudioClipPtr MusicSynth::FanSong(int index, std::uint64_t seed) {
    index = ((index % kFanSongCount) + kFanSongCount) % kFanSongCount;
    SynthNoise noise(seed ^ (0xFA05u + static_cast<unsigned>(index)));
    struct Chant {
        double bpm;
        std::vector<CrowdSynth::ChantNote> tune;  // in beats; converted below
        std::string drum;                         // eighths: B big, b small
        std::vector<double> claps;                // beats
    };
    const Vowel O = Vowel::Oh, A = Vowel::Ah, E = Vowel::Eh;
    // clang-format off
    const std::vector<Chant> chants = {
        {120.0,
         {{0, 1, 50, O}, {1, 1, 50, O}, {2, 1, 54, A}, {3, 1, 57, O}, {4, 1, 59, O}, {5, 1, 57, O}, {6, 2, 54, A},
          {8, 1, 55, O}, {9, 1, 55, O}, {10, 1, 59, A}, {11, 1, 57, O}, {12, 1, 54, O}, {13, 1, 52, O},
          {14, 2, 50, A}},
         "B.b.B.bbB.b.B.bb", {}},
        {110.0,
         {{0, 0.5, 45, A}, {0.5, 0.5, 45, A}, {1, 1.5, 50, O}, {4, 0.5, 47, A}, {4.5, 0.5, 47, A}, {5, 1, 48, O},
          {6, 1.5, 45, O}, {7.5, 0.4, 52, E, 2.0f}, {8, 0.5, 45, A}, {8.5, 0.5, 45, A}, {9, 1.5, 50, O},
          {12, 0.5, 47, A}, {12.5, 0.5, 47, A}, {13, 1, 48, O}, {14, 1.5, 45, O}, {15.5, 0.4, 52, E, 2.0f}},
         "B...b...B...b...", {2.5, 3, 3.5, 10.5, 11, 11.5}},
        {90.0,
         {{0, 2, 52, O}, {2, 1, 55, O}, {3, 1, 54, O}, {4, 3, 52, A}, {7, 1, 50, O}, {8, 2, 48, O}, {10, 1, 50, O},
          {11, 1, 52, A}, {12, 4, 47, O}},
         "B.b.B.b.B.b.B.bb", {}},
    };
    // clang-format on
    const Chant& chant = chants[static_cast<size_t>(index)];
    Song song(chant.bpm, 4);
    std::vector<CrowdSynth::ChantNote> notes = chant.tune;
    for (auto& n : notes) {
        n.start = song.At(n.start);
        n.length = song.Length(n.length) * 0.95;
    }
    CrowdSynth::AddChoir(song.track, notes, 28, 1.0f, noise);
    const auto eighths = static_cast<int>(song.loopSeconds / song.beat * 2.0 + 0.5);
    CrowdSynth::AddDrumPattern(song.track, chant.drum, song.At(0.0), song.beat * 0.5, eighths, 0.9f, 0.55f,
                               noise);
    for (double c : chant.claps) CrowdSynth::AddClapTogether(song.track, song.At(c), 30, 1.2f, noise);
    song.track.AddReverb(kStands, 0.5f);
    song.Wrap();

    // The rest of the ground talking under the song.
    SynthTrack bed(kRate, song.loopSeconds + 0.5);
    CrowdSynth::AddBabble(
        bed, 0.0, song.loopSeconds + 0.5, 14, 1.0f, [](double) { return 0.35f; }, noise);
    bed.WrapCrossfade(song.track.frames(), static_cast<int>(0.5 * kRate));
    song.track.Mix(bed, 0, 1.0f);
    song.track.Normalise(kMusicPeak);
    return song.track.ToClip("fan_song_" + std::to_string(index + 1));
}

}  // namespace engine
