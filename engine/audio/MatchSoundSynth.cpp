/*
 * Builds each match sound by drawing whistles, voices, claps and drums in layers onto one track.
 * Render looks up the kind in the Kinds table, seeds a noise source from kind and take, and calls
 * the kind's draw function, which picks its whistle pattern and crowd by take. Those functions go
 * through Layer, which levels each part before mixing it in, so the peaks they pass set the
 * balance. Render then adds reverb, fades the end and levels the whole. One noise source runs
 * through all the layers, so changing the order of random draws changes the sound for a given
 * seed.
 */
#include "engine/audio/MatchSoundSynth.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/audio/CrowdSynth.h"
#include "engine/audio/EffectSynth.h"
#include "engine/audio/SynthMath.h"
#include "engine/audio/SynthNoise.h"
#include "engine/audio/SynthTrack.h"

namespace engine {

namespace {

using synth::kRate;
using Vowel = CrowdSynth::Vowel;
using Reaction = CrowdSynth::Reaction;
using Level = std::function<float(double)>;
using Blast = std::pair<double, double>;  // start, length in seconds

const SynthReverb::Settings kGround{.size = 0.8f, .damping = 0.5f, .width = 1.0f};
// Applied to the finished mix, so the layer peaks matter only relative to one another: a whistle
// at 0.8 over an answer at 0.6 keeps that ratio whatever the final scaling.
constexpr float kPeak = 0.8f;
constexpr float kWhistlePeak = 0.8f;
// The crowd's answer sits under the referee, who must still be heard over it.
constexpr float kAnswerPeak = 0.6f;
// For goals, near misses and rising cheers, which have no referee's whistle to stay under.
constexpr float kRoarPeak = 0.8f;

// Each layer is drawn alone and brought to its own peak, so a kind keeps the balance set here
// whatever level each generator happens to draw at.
void Layer(SynthTrack& track, float peak, const std::function<void(SynthTrack&)>& draw) {
    // As long as the track itself, so draw can use the track's own times and the layer is mixed
    // back at offset 0.
    SynthTrack layer(kRate, track.Seconds(track.frames()));
    draw(layer);
    layer.Normalise(peak);
    track.Mix(layer, 0, 1.0f);
}

// All the blasts of a pattern share one layer, so they are levelled together and not one by one.
void Whistle(SynthTrack& track, std::initializer_list<Blast> blasts, SynthNoise& noise,
             float peak = kWhistlePeak) {
    Layer(track, peak, [&](SynthTrack& layer) {
        for (const auto& [start, length] : blasts)
            EffectSynth::AddWhistleBlast(layer, start, length, 1.0f, noise);
    });
}

void Answer(SynthTrack& track, double start, const Reaction& reaction, const Level& level, SynthNoise& noise,
            float peak = kAnswerPeak) {
    Layer(track, peak,
          [&](SynthTrack& layer) { CrowdSynth::AddReaction(layer, start, reaction, level, noise); });
}

// A murmur that rises over rise seconds, holds, then dies away with time constant fall.
Level Swell(double rise, double hold, double fall) {
    // Captured by value, because the function returned outlives this call. Swell(0.6, 2.0, 0.6) is
    // full from 0.6 s to 2.6 s and down to about 0.37 at 3.2 s. The tail starts at exp(0) = 1, so
    // there is no step where the hold ends.
    return [=](double t) {
        const float tail = t < rise + hold ? 1.0f : static_cast<float>(std::exp(-(t - rise - hold) / fall));
        return synth::SmoothStep(0.0, rise, t) * tail;
    };
}

// The stands' voices, from which each kind's answer is varied.
Reaction Voices(float lowNote, float highNote, Vowel first, Vowel other, float glideFrom, float glideTo) {
    // Defaults that callers then override field by field. The named fields must stay in the order
    // Reaction declares them, or this does not compile.
    return {.seconds = 2.0,
            .onsetSpread = 0.25f,
            .shortest = 0.7f,
            .longest = 1.3f,
            .lowNote = lowNote,
            .highNote = highNote,
            .firstVowel = first,
            .otherVowel = other,
            .firstVowelShare = 0.65f,
            .glideFrom = glideFrom,
            .glideTo = glideTo,
            .voiceGain = 1.4f,
            .talkers = 18,
            .brightness = 1.0f,
            .fadeOut = 0.0,
            .peak = 0.0f};
}

Reaction Roar(double seconds, int talkers) {
    // Longer voices with more scattered starts than the default, so they overlap into one
    // sustained roar. Callers may lower glideTo for a milder one.
    Reaction roar = Voices(54.0f, 63.0f, Vowel::Ah, Vowel::Eh, 2.0f, 6.0f);
    roar.seconds = seconds;
    roar.onsetSpread = 0.4f;
    roar.shortest = 1.2f;
    roar.longest = 2.4f;
    roar.voiceGain = 1.6f;
    roar.talkers = talkers;
    roar.brightness = 1.4f;
    return roar;
}

Reaction Boos(double seconds) {
    Reaction boos = Voices(43.0f, 50.0f, Vowel::Oo, Vowel::Oh, -1.0f, 0.5f);
    boos.seconds = seconds;
    boos.onsetSpread = 0.5f;
    // Every voice has stopped by the end of the reaction.
    boos.longest = std::min(2.4f, static_cast<float>(seconds) - boos.onsetSpread);
    // Taken from longest so that it stays below it. Boos(1.9) gives voices of 0.84 to 1.4 s,
    // Boos(2.6) of 1.26 to 2.1 s. seconds must be above onsetSpread, 0.5, or both lengths drop to
    // zero or less.
    boos.shortest = 0.6f * boos.longest;
    boos.talkers = 26;
    boos.brightness = 0.8f;
    return boos;
}

// Fans chanting two notes back and forth, "o-le, o-le".
void Chant(SynthTrack& track, double start, float peak, SynthNoise& noise) {
    Layer(track, peak, [&](SynthTrack& layer) {
        std::vector<CrowdSynth::ChantNote> notes;
        // Notes start 0.4 s apart; the odd ones last 0.55 s, so the second runs 0.15 s into the
        // third. The chant ends 1.75 s after start, which the track must have room for.
        for (int k = 0; k < 4; ++k)
            notes.push_back({start + 0.4 * k, k % 2 == 0 ? 0.3 : 0.55, k % 2 == 0 ? 52.0f : 56.0f,
                             k % 2 == 0 ? Vowel::Oh : Vowel::Eh});
        CrowdSynth::AddChoir(layer, notes, 24, 1.0f, noise);
    });
}

void Applause(SynthTrack& track, double start, double longest, int clappers, float peak, SynthNoise& noise) {
    Layer(track, peak,
          [&](SynthTrack& layer) { CrowdSynth::AddApplause(layer, start, longest, clappers, 1.0f, noise); });
}

void Murmur(SynthTrack& track, double seconds, const Level& level, float peak, SynthNoise& noise) {
    Layer(track, peak,
          [&](SynthTrack& layer) { CrowdSynth::AddBabble(layer, 0.0, seconds, 16, 1.0f, level, noise); });
}

void Goal(SynthTrack& track, int take, SynthNoise& noise) {
    Reaction roar = Roar(4.2, 36);
    // In the chanting take more of the voices use the other vowel, so the roar differs before the
    // chant begins.
    roar.firstVowelShare = take == 2 ? 0.4f : 0.65f;
    Answer(track, 0.0, roar, Swell(0.6, 2.0, 0.6), noise, kRoarPeak);
    if (take == 0) {
        // The drummers join in.
        Layer(track, 0.45f, [&](SynthTrack& layer) {
            CrowdSynth::AddDrumPattern(layer, "BbBbBBB.", 1.0, 0.25, 10, 0.9f, 0.6f, noise);
        });
    } else if (take == 1) {
        // The whole stand claps along.
        Layer(track, 0.4f, [&](SynthTrack& layer) {
            // Claps fall from 1.5 s to 3.6 s, starting under the full roar and carrying on as it
            // dies away after 2.6 s.
            for (int k = 0; k < 6; ++k) CrowdSynth::AddClapTogether(layer, 1.5 + 0.42 * k, 50, 1.0f, noise);
        });
    } else {
        Chant(track, 2.0, 0.5f, noise);
    }
}

void Aut(SynthTrack& track, int take, SynthNoise& noise) {
    if (take == 0) {
        // Everyone's "ohh" sinks together.
        Reaction groan = Voices(52.0f, 59.0f, Vowel::Oh, Vowel::Oo, -7.0f, -3.0f);
        groan.onsetSpread = 0.15f;
        groan.shortest = 1.1f;
        groan.longest = 1.8f;
        groan.seconds = 2.6;
        // The decay runs from time 0, during the rise as well, so the level never reaches 1: at
        // 0.3 s it is about 0.74. Layer brings the groan up to its peak all the same.
        Answer(
            track, 0.0, groan,
            [](double t) { return synth::SmoothStep(0.0, 0.3, t) * std::exp(-static_cast<float>(t) / 1.0f); },
            noise, kRoarPeak);
    } else if (take == 1) {
        // So near: an "ahh" that hardly falls, and a few hands for the effort.
        Reaction nearly = Voices(55.0f, 62.0f, Vowel::Ah, Vowel::Oh, -4.0f, -1.0f);
        nearly.seconds = 2.4;
        Answer(track, 0.0, nearly, Swell(0.2, 0.4, 0.6), noise, kRoarPeak);
        // Starts just after the voices' hold ends at 0.6 s, so the hands come through as the "ahh"
        // fades.
        Applause(track, 0.7, 2.2, 18, 0.35f, noise);
    } else {
        // A sharp gasp, then the sigh.
        Reaction gasp = Voices(56.0f, 64.0f, Vowel::Ah, Vowel::Eh, 1.0f, 3.0f);
        gasp.onsetSpread = 0.06f;
        gasp.shortest = 0.3f;
        gasp.longest = 0.6f;
        gasp.seconds = 0.8;
        Answer(track, 0.0, gasp, Swell(0.05, 0.3, 0.3), noise, kRoarPeak);
        Reaction sigh = Voices(50.0f, 56.0f, Vowel::Oh, Vowel::Oo, -5.0f, -2.0f);
        sigh.seconds = 2.0;
        // Begins before the 0.8 s gasp is over, so no gap opens between them, and peaks lower than
        // the gasp.
        Answer(track, 0.55, sigh, Swell(0.3, 0.3, 0.6), noise, 0.55f);
    }
}

void Offside(SynthTrack& track, int take, SynthNoise& noise) {
    if (take == 0) Whistle(track, {{0.0, 0.15}, {0.24, 0.15}}, noise);
    if (take == 1) Whistle(track, {{0.0, 0.3}}, noise);
    if (take == 2) Whistle(track, {{0.0, 0.12}, {0.2, 0.12}, {0.4, 0.25}}, noise);
    // The stands protest, mildly: it was never offside.
    Reaction protest = Voices(50.0f, 57.0f, take == 1 ? Vowel::Oh : Vowel::Eh, Vowel::Ah, -3.0f, 0.0f);
    protest.seconds = 1.6;
    // In takes 0 and 1 the whistle has ended by now (0.39 s and 0.3 s); in take 2 the protest
    // starts together with the last peep.
    Answer(track, 0.4, protest, Swell(0.2, 0.3, 0.5), noise, 0.5f);
}

void Freekick(SynthTrack& track, int take, SynthNoise& noise) {
    if (take == 0) {
        Whistle(track, {{0.0, 0.35}}, noise);
        // The wince at a hard tackle.
        Answer(track, 0.25, Voices(52.0f, 60.0f, Vowel::Oo, Vowel::Oh, -2.0f, 0.0f), Swell(0.15, 0.4, 0.5),
               noise);
    } else if (take == 1) {
        Whistle(track, {{0.0, 0.5}}, noise);
        Answer(track, 0.3, Boos(1.9), Swell(0.3, 0.7, 0.5), noise);
    } else {
        Whistle(track, {{0.0, 0.12}, {0.18, 0.3}}, noise);
        // A chance from here: the murmur rises.
        Answer(track, 0.4, Voices(53.0f, 60.0f, Vowel::Eh, Vowel::Ah, 1.0f, 3.0f), Swell(0.7, 0.4, 0.4),
               noise);
    }
}

void Penalty(SynthTrack& track, int take, SynthNoise& noise) {
    if (take == 0) Whistle(track, {{0.0, 0.9}}, noise);
    if (take == 1) Whistle(track, {{0.0, 0.16}, {0.25, 0.7}}, noise);
    if (take == 2) Whistle(track, {{0.0, 0.5}}, noise);
    // 2.8 s is the onset spread of 0.4 plus the longest voice of 2.4, so even a late starter can
    // finish. Begun at 0.25 s it ends at 3.05 s, leaving the rest of the 4 s track for the reverb.
    Reaction roar = Roar(2.8, 30);
    roar.glideTo = 5.0f;
    Answer(track, 0.25, roar, Swell(0.5, 1.3, 0.5), noise, 0.75f);
    if (take == 2) {
        Layer(track, 0.4f, [&](SynthTrack& layer) {
            CrowdSynth::AddDrumPattern(layer, "BBB.", 1.0, 0.2, 8, 0.9f, 0.6f, noise);
        });
    }
}

void StartWhistle(SynthTrack& track, int take, SynthNoise& noise) {
    if (take == 0) Whistle(track, {{0.0, 1.0}}, noise);
    if (take == 1) Whistle(track, {{0.0, 0.25}, {0.4, 0.8}}, noise);
    if (take == 2) Whistle(track, {{0.0, 1.1}}, noise);
    // Play is on again: the ground stirs.
    if (take == 2) {
        Applause(track, 0.2, 1.7, 40, 0.35f, noise);
    } else {
        // The swell starts to fall at 1.1 s and is down to about 0.05 at 2.0 s, so the babble
        // stops almost unheard.
        Murmur(track, 2.0, Swell(0.3, 0.8, 0.3), 0.35f, noise);
    }
}

void RedCard(SynthTrack& track, int take, SynthNoise& noise) {
    if (take == 0) Whistle(track, {{0.0, 0.3}}, noise);
    if (take == 1) Whistle(track, {{0.0, 0.18}, {0.26, 0.18}}, noise);
    if (take == 2) Whistle(track, {{0.0, 0.45}}, noise);
    Answer(track, 0.3, Boos(2.6), Swell(0.4, 1.4, 0.5), noise, 0.7f);
    if (take == 1) {
        // Angry single shouts over the boos.
        Layer(track, 0.4f, [&](SynthTrack& layer) {
            std::vector<CrowdSynth::ChantNote> shouts;
            // The latest and longest shout ends by 2.65 s, inside the boos, which run until 2.9 s.
            // The braces make the random draws happen from left to right.
            for (int s = 0; s < 6; ++s)
                shouts.push_back({noise.Range(0.5f, 2.2f), noise.Range(0.2f, 0.45f),
                                  noise.Range(52.0f, 59.0f), noise.Unit() < 0.5f ? Vowel::Ah : Vowel::Eh,
                                  noise.Range(-2.0f, 2.0f)});
            CrowdSynth::AddChoir(layer, shouts, 2, 1.0f, noise);
        });
    } else if (take == 2) {
        // Fans whistling their contempt, thin and far off.
        Layer(track, 0.25f, [&](SynthTrack& layer) {
            // The random gains only set these blasts apart from each other; the layer as a whole
            // is brought down to 0.25, far below the referee's 0.8.
            for (int w = 0; w < 7; ++w)
                EffectSynth::AddWhistleBlast(layer, noise.Range(0.7f, 2.3f), noise.Range(0.2f, 0.5f),
                                             noise.Range(0.5f, 1.0f), noise);
        });
    }
}

void YellowCard(SynthTrack& track, int take, SynthNoise& noise) {
    if (take == 0) Whistle(track, {{0.0, 0.3}}, noise);
    if (take == 1) Whistle(track, {{0.0, 0.14}, {0.22, 0.14}}, noise);
    if (take == 2) Whistle(track, {{0.0, 0.4}}, noise);
    // Play stops for a booking or a knock: a concerned "ohh".
    Reaction concern = Voices(50.0f, 57.0f, Vowel::Oh, Vowel::Oo, -2.0f, -0.5f);
    concern.seconds = 1.6;
    // Take 1 has the shortest peeps, and its crowd is held lower to match.
    Answer(track, 0.3, concern, Swell(0.2, 0.4, 0.5), noise, take == 1 ? 0.4f : 0.5f);
    if (take == 2) Applause(track, 0.7, 1.3, 12, 0.3f, noise);
}

void Yuuh(SynthTrack& track, int take, SynthNoise& noise) {
    constexpr Vowel first[] = {Vowel::Oo, Vowel::Oh, Vowel::Ah};
    // take indexes a table of three, so raising kTakes needs another vowel here. The glide starts
    // at 2, 3 or 4 and always ends at 6, so later takes climb less.
    Reaction rise = Voices(52.0f, 60.0f, first[take], Vowel::Oo, 2.0f + static_cast<float>(take), 6.0f);
    rise.onsetSpread = 0.15f;
    rise.shortest = 0.9f;
    rise.longest = 1.5f;
    rise.seconds = 2.0;
    rise.talkers = 24;
    Answer(track, 0.0, rise, Swell(0.3, 0.6, 0.4), noise, kRoarPeak);
    if (take == 2) {
        Layer(track, 0.35f, [&](SynthTrack& layer) {
            for (int k = 0; k < 3; ++k) CrowdSynth::AddClapTogether(layer, 1.2 + 0.35 * k, 40, 1.0f, noise);
        });
    }
}

// No crowd at all: the longest pattern ends at 0.6 s, which leaves half of the 1.2 s track for the
// reverb and the fade.
void RefWhistle(SynthTrack& track, int take, SynthNoise& noise) {
    if (take == 0) Whistle(track, {{0.0, 0.42}}, noise);
    if (take == 1) Whistle(track, {{0.0, 0.6}}, noise);
    if (take == 2) Whistle(track, {{0.0, 0.16}, {0.24, 0.3}}, noise);
}

void FinalRefWhistle(SynthTrack& track, int take, SynthNoise& noise) {
    if (take == 1) {
        Whistle(track, {{0.0, 0.3}, {0.45, 0.3}, {0.9, 1.2}}, noise);
    } else {
        Whistle(track, {{0.0, 0.32}, {0.5, 0.32}, {1.0, 1.0}}, noise);
    }
    // The crowd comes in during the long last blast, which ends at 2.1 s in take 1 and at 2.0 s in
    // the others.
    if (take == 1) {
        Reaction cheer = Roar(2.4, 30);
        cheer.glideTo = 4.0f;
        Answer(track, 1.4, cheer, Swell(0.5, 1.0, 0.5), noise);
    } else {
        Applause(track, 1.3, 2.8, 60, 0.5f, noise);
    }
    // Waits until the last blast is over, then chants over the applause.
    if (take == 2) Chant(track, 2.2, 0.4f, noise);
}

}  // namespace

const std::array<MatchSoundSynth::Kind, MatchSoundSynth::kKinds>& MatchSoundSynth::Kinds() {
    // A row's position is the kind number given to Render and TakeName, and it also enters the
    // seed, so moving a row changes both its number and its sound. Each length must hold all that
    // its function draws plus the reverb's tail. Too few rows would still compile and leave a null
    // name and draw.
    static const std::array<Kind, kKinds> kinds = {{
        {"match_goal", 5.0f, &Goal},
        {"match_aut", 3.4f, &Aut},
        {"match_offside", 2.6f, &Offside},
        {"match_freekick", 3.0f, &Freekick},
        {"match_penalty", 4.0f, &Penalty},
        {"match_start_whistle", 2.6f, &StartWhistle},
        {"match_red_card", 3.8f, &RedCard},
        {"match_yellow_card", 2.8f, &YellowCard},
        {"match_yuuh", 2.8f, &Yuuh},
        {"match_ref_whistle", 1.2f, &RefWhistle},
        {"match_final_whistle", 5.0f, &FinalRefWhistle},
    }};
    return kinds;
}

std::string MatchSoundSynth::TakeName(int kind, int take) {
    // Takes count from 0 in code and from 1 in names: kind 0, take 2 is "match_goal_3". Neither
    // index is checked.
    return std::string(Kinds()[static_cast<size_t>(kind)].name) + "_" + std::to_string(take + 1);
}

AudioClipPtr MatchSoundSynth::Render(int kindNum, int take, std::uint64_t seed) {
    const Kind& kind = Kinds()[static_cast<size_t>(kindNum)];
    const std::string name = TakeName(kindNum, take);
    // Returns before anything is drawn, with the same name and length as the real sound.
    if (!AudioClip::SynthesisEnabled()) return AudioClip::Silent(name, 2, kRate, kind.seconds);
    // Gives every kind and take its own noise from one seed: kind 1, take 2 adds 18 and kind 2,
    // take 0 adds 32. The numbers stay distinct as long as a kind has no more than 16 takes.
    SynthNoise noise(
        seed ^ (0x4D5300u + 16u * static_cast<std::uint64_t>(kindNum) + static_cast<std::uint64_t>(take)));
    SynthTrack track(kRate, kind.seconds);
    kind.draw(track, take, noise);
    // Added to the full mix, so whistle and crowd sound in the same place.
    track.AddReverb(kGround, 0.35f);
    // Whatever still rings at the end is eased out, never cut.
    track.FadeOut(0.4);
    // Comes last because the reverb and the fade both change the peak.
    track.Normalise(kPeak);
    return track.ToClip(name);
}

}  // namespace engine
