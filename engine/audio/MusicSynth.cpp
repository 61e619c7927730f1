/*
 * Plays scores into audio clips and builds the crowd's songs. For a theme, Perform sizes a track,
 * has Band place each section's pad, bass, keys, melody and drums on it, adds reverb, then either
 * folds the ends into a loop or trims the lead-in off a partial take. Band turns beats into
 * seconds through a start that PlaySection sets, so its other methods count on that having been
 * done. FanSong works apart from the scores: it lays a drum, three rounds of a chant and a shout
 * on a track and evens out the loudness.
 */
#include "engine/audio/MusicSynth.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/CrowdSynth.h"
#include "engine/audio/EffectSynth.h"
#include "engine/audio/MusicComposer.h"
#include "engine/audio/MusicScore.h"
#include "engine/audio/SynthInstruments.h"
#include "engine/audio/SynthMath.h"
#include "engine/audio/SynthNoise.h"
#include "engine/audio/SynthTrack.h"

namespace engine {

using synth::kRate;
using Vowel = CrowdSynth::Vowel;
using Groove = MusicScore::Groove;
using Section = MusicScore::Section;

namespace {

constexpr double kTail = 3.0;  // room for the last notes and the reverb to ring past the loop
// Notes on the first beat start a little early (a singer's onset, a scoop); the loop starts this
// far into the track so nothing is cut, and the early part folds onto the loop's end.
constexpr double kLeadIn = 0.25;
const SynthReverb::Settings kHall{.size = 0.7f, .damping = 0.5f, .width = 1.0f};
const SynthReverb::Settings kStands{.size = 0.85f, .damping = 0.45f, .width = 1.0f};

// How a band plays a score. The level is a fixed gain rather than a normalisation, so a part of a
// score comes out at the same level as the whole of it.
struct Style {
    // Base level of each part; Harmony and Drums multiply these further for accents and sparse
    // grooves.
    float pad, bass, keys, lead, bell, kit;
    bool arpeggio;  // keys run up and down the chord rather than stab it
    float wet;
    float gain;
    // Mixed into the seed, so two styles given the same seed draw differently.
    std::uint64_t salt;
};
// The values follow the field order of Style, so a field added there needs its value at the same
// place in both styles.
const Style kMenuStyle{0.018f, 0.22f, 0.05f, 0.09f, 0.05f, 0.7f, false, 0.3f, 0.45f, 0x3E7Eu};
const Style kTrainingStyle{0.016f, 0.25f, 0.045f, 0.06f, 0.05f, 0.7f, true, 0.35f, 0.56f, 0x7A1Eu};

// One bar of drums, a character a sixteenth: k kick, s snare, h closed hat, o open hat, c crash.
struct Kit {
    const char* kick;
    const char* snare;
    const char* hat;
};
// A pattern that plays must be 16 characters long, since Drums indexes all three strings by step.
// None gives empty strings, which Drums recognises by their first character.
Kit KitFor(Groove groove) {
    switch (groove) {
        case Groove::HalfTime:
            return {"k.........k.....", "........s.......", "h...h...h...h..."};
        case Groove::Full:
            return {"k...k...k...k...", "....s.......s...", "..h...h...h...h."};
        case Groove::Driving:
            return {"k...k...k.k.k...", "....s.......s...", "hhohhhohhhohhhoh"};
        case Groove::None:
            break;
    }
    return {"", "", ""};
}

// Balances the drums against each other, so callers pass one level for the whole kit. Characters
// without a case, such as the '.' of a rest, make no sound. The crash is in none of the patterns;
// PlaySection asks for it directly.
void Hit(SynthTrack& track, double t, char hit, float gain, SynthNoise& noise) {
    switch (hit) {
        case 'k':
            EffectSynth::AddThump(track, t, 150.0f, 48.0f, 0.14, gain);
            break;
        case 's':
            EffectSynth::AddThump(track, t, 240.0f, 185.0f, 0.05, gain * 0.5f);
            EffectSynth::AddNoiseBurst(track, t, 0.07, 2600.0f, 0.6f, gain * 1.6f, 0.1f, noise);
            break;
        case 'h':
            EffectSynth::AddNoiseBurst(track, t, 0.015, 8500.0f, 0.9f, gain * 0.25f, -0.35f, noise);
            break;
        case 'o':
            EffectSynth::AddNoiseBurst(track, t, 0.09, 8000.0f, 0.9f, gain * 0.17f, -0.35f, noise);
            break;
        case 'c':
            EffectSynth::AddNoiseBurst(track, t, 0.7, 6500.0f, 0.5f, gain * 0.35f, 0.3f, noise);
            break;
        default:
            break;
    }
}

class Band {
public:
    // Keeps references only, so the score, the style and the track must outlive the band.
    Band(const MusicScore& score, const Style& style, SynthTrack& track) : score(score), style(style), track(track) {}

    void PlaySection(size_t index, SynthNoise& noise) {
        const Section& s = score.sections[index];
        start = kLeadIn + score.SectionStart(index);
        // Adding the size before the modulo lets section 0 look back at the last one: with five
        // sections, (0 + 5 - 1) % 5 is 4. The crash that answers a fill therefore also lands on
        // the loop's first beat, and an opening played alone has it too.
        const size_t previous = (index + score.sections.size() - 1) % score.sections.size();
        if (score.sections[previous].fillAtEnd && s.groove != Groove::None) Hit(track, At(0), 'c', style.kit, noise);
        for (int bar = 0; bar < s.bars(); ++bar) {
            const auto b = static_cast<size_t>(bar);
            const bool fill = s.fillAtEnd && bar + 1 == s.bars();
            // Harmony and Drums share one noise source, so changing their order can change how a
            // seed sounds.
            Harmony(s.groove, s.chords[b], s.roots[b], bar * 4.0, noise);
            Drums(s.groove, bar * 4.0, fill, noise);
        }
        for (const MusicScore::Note& n : s.melody) {
            if (s.melodyVoice == MusicScore::Voice::Bell) {
                SynthInstruments::Keys(track, At(n.beat), Beats(n.beats), n.midi, style.bell, 0.0f);
            } else {
                // Sounding 92% of the written length leaves a small gap before the next note: a
                // beat at 120 bpm lasts 0.5 s and sounds for 0.46 s.
                SynthInstruments::Lead(track, At(n.beat), Beats(n.beats) * 0.92, n.midi, style.lead);
            }
        }
    }

private:
    double At(double beat) const { return start + beat * score.BeatSeconds(); }
    double Beats(double beats) const { return beats * score.BeatSeconds(); }

    // Plays one bar, b being its first beat counted from the section's start. Pad and bass follow
    // the groove alone, but the keys depend on style too: an arpeggio style runs through the chord
    // in every groove; otherwise the sparse grooves hold the chord, Full stabs it between the
    // beats, and Driving has both a quieter run and the stabs.
    void Harmony(Groove groove, const std::vector<float>& chord, float root, double b, SynthNoise& noise) {
        const bool sparse = groove == Groove::None || groove == Groove::HalfTime;
        SynthInstruments::Pad(track, At(b), Beats(4.0), chord, style.pad * (sparse ? 1.4f : 1.0f), noise);
        switch (groove) {
            case Groove::None:
                SynthInstruments::Bass(track, At(b), Beats(3.8), root, style.bass * 0.7f);
                break;
            case Groove::HalfTime:
                SynthInstruments::Bass(track, At(b), Beats(1.9), root, style.bass);
                SynthInstruments::Bass(track, At(b + 2.0), Beats(1.4), root, style.bass * 0.9f);
                // Seven semitones up is a fifth, played on the bar's last eighth: root 38 gives
                // 45.
                SynthInstruments::Bass(track, At(b + 3.5), Beats(0.45), root + 7.0f, style.bass * 0.7f);
                break;
            case Groove::Full:
            case Groove::Driving:
                for (int e = 0; e < 8; ++e) {
                    // Driving jumps an octave on every second eighth, e = 1, 3, 5 and 7; Full does
                    // so only at e = 2 and 6, the bar's second and fourth beats.
                    const bool up = groove == Groove::Driving ? e % 2 == 1 : e % 4 == 2;
                    SynthInstruments::Bass(track, At(b + e * 0.5), Beats(0.45), root + (up ? 12.0f : 0.0f),
                                           style.bass * (e % 2 == 0 ? 1.0f : 0.85f));
                }
                break;
        }
        if (style.arpeggio || groove == Groove::Driving) {
            constexpr int order[] = {0, 1, 2, 1, 0, 2, 1, 2};
            const float quieter = style.arpeggio ? 1.0f : 0.6f;
            for (int s = 0; s < 16; ++s) {
                // The order repeats every two beats, an octave above the chord. The modulo keeps
                // the index in range for smaller chords: with two notes, 2 falls back to 0. An
                // empty chord would mean a modulo by zero, so each bar needs at least one note.
                const float n = chord[static_cast<size_t>(order[s % 8]) % chord.size()] + 12.0f;
                SynthInstruments::Keys(track, At(b + s * 0.25), Beats(0.22), n,
                                       style.keys * quieter * (s % 4 == 0 ? 1.4f : 0.9f), s % 2 == 0 ? -0.4f : 0.4f);
            }
        } else if (sparse) {
            for (float n : chord) SynthInstruments::Keys(track, At(b), Beats(1.8), n, style.keys, 0.3f);
        }
        if (!style.arpeggio && (groove == Groove::Full || groove == Groove::Driving)) {
            // Only odd eighths, at beats 0.5, 1.5, 2.5 and 3.5, so the stabs fall between the
            // beats.
            for (int e = 1; e < 8; e += 2) {
                for (float n : chord) SynthInstruments::Keys(track, At(b + e * 0.5), Beats(0.3), n, style.keys, 0.3f);
            }
        }
    }

    // Plays one bar in sixteenths. When fill is set, a snare roll replaces the pattern for the
    // second half of the bar, or just for its last beat if the groove has no drums.
    void Drums(Groove groove, double b, bool fill, SynthNoise& noise) {
        const Kit kit = KitFor(groove);
        for (int step = 0; step < 16; ++step) {
            const double t = At(b + step * 0.25);
            // Drawn for every step, silent ones included, so this line takes 16 draws a bar
            // whatever the pattern.
            const float g = style.kit * noise.Range(0.85f, 1.0f);
            // The snare's factor climbs from 0.25 at step 8 to 0.6 at step 15, and the kick lands
            // on steps 8 and 12.
            if (fill && step >= 8 && groove != Groove::None) {
                // Sixteenths on the snare, louder into the next bar; the kick marks the beats.
                Hit(track, t, 's', g * (0.25f + 0.05f * static_cast<float>(step - 8)), noise);
                if (step % 4 == 0) Hit(track, t, 'k', g, noise);
                continue;
            }
            if (fill && groove == Groove::None && step >= 12) {
                // Here the factor climbs from 0.1 to 0.25 over the last four steps.
                Hit(track, t, 's', g * (0.1f + 0.05f * static_cast<float>(step - 12)), noise);
                continue;
            }
            // Empty patterns must stop here, as reading them at step would run past their end.
            if (!kit.kick[0]) continue;
            if (kit.kick[step] == 'k') Hit(track, t, 'k', g, noise);
            if (kit.snare[step] == 's') Hit(track, t, 's', g * 0.64f, noise);
            if (kit.hat[step] != '.') Hit(track, t, kit.hat[step], g, noise);
        }
    }

    const MusicScore& score;
    const Style& style;
    SynthTrack& track;
    double start = 0.0;
};

// The first sections of a score (all of them: the whole loop, folded onto itself).
AudioClipPtr Perform(const MusicScore& score, const Style& style, size_t sections, std::uint64_t seed,
                     std::string name) {
    // Asking for more sections than the score has gives the whole loop.
    sections = std::min(sections, score.sections.size());
    const bool whole = sections == score.sections.size();
    // The start of the section after the last one played is the end of the music: 16 s for one
    // menu section, 80 s for all five.
    const double seconds = score.SectionStart(sections);
    SynthTrack track(kRate, kLeadIn + seconds + kTail);
    Band band(score, style, track);
    for (size_t i = 0; i < sections; ++i) {
        // Each section its own draws, so a part of the score is played just as in the whole.
        SynthNoise noise(seed ^ style.salt ^ ((i + 1) * 0x9E3779B97F4A7C15ULL));
        band.PlaySection(i, noise);
    }
    // The reverb goes on before the ends are dealt with, so its ring is part of what is folded or
    // faded.
    track.AddReverb(kHall, style.wet);
    if (whole) {
        track.WrapAdd(track.Frame(seconds), track.Frame(kLeadIn));
    } else {
        // Dropping the lead-in puts the first beat at time 0, and both channels must lose the same
        // number of frames to stay in step. What remains is seconds + kTail, so the fade is as
        // long as the part after the music: a menu opening is 16 + 3 = 19 s.
        const auto lead = static_cast<std::ptrdiff_t>(track.Frame(kLeadIn));
        track.left.erase(track.left.begin(), track.left.begin() + lead);
        track.right.erase(track.right.begin(), track.right.begin() + lead);
        track.FadeOut(kTail);
    }
    track.Scale(style.gain);
    return track.ToClip(std::move(name));
}

}  // namespace

AudioClipPtr MusicSynth::MenuTheme(std::uint64_t seed) {
    const MusicScore score = MusicComposer::MenuScore(seed);
    return Perform(score, kMenuStyle, score.sections.size(), seed, "music_menu");
}

AudioClipPtr MusicSynth::MenuThemeOpening(std::uint64_t seed) {
    // The temporary score lives until Perform returns, which covers the time Band refers to it.
    return Perform(MusicComposer::MenuScore(seed), kMenuStyle, 1, seed, "music_menu_opening");
}

double MusicSynth::MenuOpeningSeconds() {
    // The seed does not matter here, since it changes notes but neither tempo nor bar counts.
    // Eight bars of four beats at 0.5 s make 16 s.
    return MusicComposer::MenuScore(1).SectionStart(1);
}

AudioClipPtr MusicSynth::TrainingTheme(std::uint64_t seed) {
    const MusicScore score = MusicComposer::TrainingScore(seed);
    return Perform(score, kTrainingStyle, score.sections.size(), seed, "music_training");
}

AudioClipPtr MusicSynth::TrainingThemeOpening(std::uint64_t seed) {
    return Perform(MusicComposer::TrainingScore(seed), kTrainingStyle, 1, seed, "music_training_opening");
}

double MusicSynth::TrainingOpeningSeconds() {
    // Eight bars of four beats at 0.6 s make 19.2 s, whatever the seed.
    return MusicComposer::TrainingScore(1).SectionStart(1);
}

namespace {

struct Chant {
    double bpm;
    std::vector<CrowdSynth::ChantNote> tune;  // four bars, in beats
    std::string drum;                         // eighths: B big, b small
    std::vector<double> claps;                // beats
};

// The table is built on the first call and kept, so the returned reference stays valid. An index
// outside the table wraps, negatives included: -1 % 3 is -1, and adding 3 gives 2. The table needs
// a row for each of the kFanSongCount songs.
const Chant& ChantFor(int index) {
    const Vowel O = Vowel::Oh, A = Vowel::Ah, E = Vowel::Eh;
    // clang-format off
    static const std::vector<Chant> chants = {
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
    return chants[static_cast<size_t>(((index % MusicSynth::kFanSongCount) + MusicSynth::kFanSongCount) % MusicSynth::kFanSongCount)];
}

}  // namespace

AudioClipPtr MusicSynth::FanSong(int index, std::uint64_t seed) {
    // Wrapped here as well as in ChantFor because the index also goes into the seed and the clip's
    // name.
    index = ((index % kFanSongCount) + kFanSongCount) % kFanSongCount;
    SynthNoise noise(seed ^ (0xFA05u + static_cast<unsigned>(index)));
    const Chant& chant = ChantFor(index);
    const double beat = 60.0 / chant.bpm;
    const double seconds = FanSongSeconds(index);
    SynthTrack track(kRate, seconds);
    // A bar of the drum alone to gather everyone, the chant three times (the claps join the second
    // time, the third goes up a tone and more voices join in), then a shout.
    const double first = kLeadIn + 4 * beat;
    // One bar of drum alone and three rounds of four bars make 13 bars of eight eighths.
    const int eighths = 8 * 13;
    CrowdSynth::AddDrumPattern(track, chant.drum, kLeadIn, beat * 0.5, eighths, 0.9f, 0.55f, noise);
    for (int round = 0; round < 3; ++round) {
        const double at = first + round * 16 * beat;
        // A copy, because the chant table is shared and the times must turn from beats into
        // seconds. In song 0 a beat is 0.5 s and round 1 starts at 10.25 s, so its note at beat 2
        // starts at 11.25 s and lasts 0.475 s.
        std::vector<CrowdSynth::ChantNote> notes = chant.tune;
        for (auto& n : notes) {
            n.start = at + n.start * beat;
            n.length = n.length * beat * 0.95;
            if (round == 2) n.note += 2.0f;
        }
        CrowdSynth::AddChoir(track, notes, round == 2 ? 36 : 28, round == 2 ? 1.15f : 1.0f, noise);
        if (round == 0) continue;
        for (double c : chant.claps) CrowdSynth::AddClapTogether(track, at + c * beat, 30, 1.2f, noise);
        // A chant with no claps of its own gets them on the second and fourth beat of each bar.
        if (chant.claps.empty()) {
            for (int b = 0; b < 16; b += 2) CrowdSynth::AddClapTogether(track, at + (b + 1) * beat, 26, 0.9f, noise);
        }
    }
    // Three rounds of 16 beats end here. The shout takes 0.9 s of the 3 s that FanSongSeconds
    // leaves after them, and the rest is for its ring.
    const double shout = first + 48 * beat;
    CrowdSynth::AddChoir(track, {{shout, 0.9, 57, Vowel::Eh, 3.0f}}, 40, 1.2f, noise);
    track.AddReverb(kStands, 0.5f);

    // The rest of the ground talking under the song.
    CrowdSynth::AddBabble(
        track, 0.0, seconds, 14, 1.0f, [](double) { return 0.35f; }, noise);
    track.FadeIn(0.3);
    track.FadeOut(1.5);
    // Each song as loud as the others (a chant of long notes would sound louder at the same peak),
    // with room left at the top.
    constexpr float kSongRms = 0.089f, kSongPeak = 0.8f;  // -21 dB, -1.9 dBFS
    // The smaller gain wins. RMS 0.2 with peak 0.9 allows 0.445 and about 0.889, so 0.445 is used;
    // RMS 0.05 with the same peak is held to 0.889 instead of 1.78. The floors keep a silent track
    // from dividing by zero.
    track.Scale(std::min(kSongRms / std::max(1e-6f, track.Rms()), kSongPeak / std::max(1e-6f, track.Peak())));
    return track.ToClip("fan_song_" + std::to_string(index + 1));
}

double MusicSynth::FanSongSeconds(int index) {
    const double beat = 60.0 / ChantFor(index).bpm;
    // Must agree with the layout in FanSong: the lead-in, one bar of drum, 48 beats of chant, then
    // 3 s for the shout. Song 0 at 120 bpm comes to 29.25 s.
    return kLeadIn + (4 + 48) * beat + 3.0;
}

}  // namespace engine
