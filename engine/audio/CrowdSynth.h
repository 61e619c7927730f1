#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class SynthNoise;
class SynthTrack;

// The stands: murmur, reactions, applause, and the fans' singing voice and drum that the
// chants are built from.
class CrowdSynth {
public:
    enum class Vowel { Ah, Oh, Ee, Oo, Eh };
    struct ChantNote {
        double start;   // seconds
        double length;  // seconds
        float note;     // MIDI note number of the main voices
        Vowel vowel = Vowel::Oh;
        float glide = 0.0f;  // semitones slid over the note (a cheer rises, a groan falls)
    };

    // A loop of the crowd waiting for the next kick. intensity 0 is a calm murmur; higher is
    // louder, brighter and busier, and from about 0.5 the fans start to sing.
    static AudioClipPtr Ambience(float intensity, double seconds, std::uint64_t seed);
    // A rising roar for a goal.
    static AudioClipPtr Cheer(std::uint64_t seed);
    // The falling "ohh" of a miss.
    static AudioClipPtr Groan(std::uint64_t seed);
    static AudioClipPtr Applause(std::uint64_t seed);

    // Building blocks, shared with the fans' songs.
    // Many talkers at once; level(t) shapes the loudness over the seconds since start.
    static void AddBabble(SynthTrack& track, double start, double length, int talkers, float brightness,
                          const std::function<float(double)>& level, SynthNoise& noise);
    // A crowd singing (or shouting) notes together, each singer a little off in time and pitch.
    static void AddChoir(SynthTrack& track, const std::vector<ChantNote>& notes, int singers, float gain,
                         SynthNoise& noise);
    // A big, loosely tuned bass drum played to a pattern, one character a step from start: 'B' a
    // loud hit, 'b' a soft one, anything else a rest. The pattern repeats for as many steps as asked.
    static void AddDrumPattern(SynthTrack& track, std::string_view pattern, double start, double step,
                               int steps, float loudGain, float softGain, SynthNoise& noise);
    // Many people clapping on the same beat.
    static void AddClapTogether(SynthTrack& track, double time, int clappers, float gain, SynthNoise& noise);

    // A crowd's one-off reaction: voices on a vowel that slide together, over a murmur.
    struct Reaction {
        double seconds;
        float onsetSpread, shortest, longest;  // seconds
        float lowNote, highNote;               // MIDI
        Vowel firstVowel, otherVowel;
        float firstVowelShare;
        float glideFrom, glideTo;  // semitones
        float voiceGain;
        int talkers;
        float brightness;
        double fadeOut;
        float peak;
    };
    // Draws a reaction's voices and murmur into a track from start, unmixed and at its own level;
    // level(t) shapes the murmur over the seconds since start.
    static void AddReaction(SynthTrack& track, double start, const Reaction& reaction,
                            const std::function<float(double)>& level, SynthNoise& noise);
    // A crowd clapping from start, each person at their own pace; the keenest stop after longest
    // seconds, the first after a little over half of that.
    static constexpr double kLongestClapping = 3.8;
    static void AddApplause(SynthTrack& track, double start, double longest, int clappers, float gain,
                            SynthNoise& noise);

private:
    static AudioClipPtr React(const Reaction& reaction, const std::function<float(double)>& level,
                              std::uint64_t seed, const char* name);
};

}  // namespace engine
