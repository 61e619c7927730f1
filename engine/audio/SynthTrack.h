#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SynthReverb.h"

namespace engine {

// A stereo scratch buffer that generators draw into, then finish as a clip.
class SynthTrack {
public:
    SynthTrack(int rate, double seconds);

    int rate() const { return sampleRate; }
    int frames() const { return static_cast<int>(left.size()); }
    double Seconds(int frame) const { return static_cast<double>(frame) / sampleRate; }
    int Frame(double seconds) const { return static_cast<int>(seconds * sampleRate + 0.5); }

    // Out-of-range frames are ignored, so generators can overrun their notes freely.
    void Add(int frame, float l, float r) {
        if (frame < 0 || frame >= frames()) return;
        left[static_cast<size_t>(frame)] += l;
        right[static_cast<size_t>(frame)] += r;
    }
    // pan -1 left .. 1 right, constant power.
    void AddPanned(int frame, float x, float pan);
    void Mix(const SynthTrack& other, int offset, float gain);
    // Adds a room's tail to everything in the track.
    void AddReverb(const SynthReverb::Settings& settings, float wet);

    float Peak() const;
    float Rms() const;
    void Scale(float gain);
    void Normalise(float peak);
    void FadeIn(double seconds);
    void FadeOut(double seconds);

    // Loops: the track holds a loop of loopFrames plus what spills over its edges. WrapAdd folds
    // everything onto the loop that starts at startFrame, what came before onto its end and what
    // rang on after onto its start (right for scheduled notes, their early onsets and tails);
    // WrapCrossfade blends the overhang at the end over the start (right for endless textures
    // such as crowd noise). Either way the last frame of the loop runs straight into the first.
    void WrapAdd(int loopFrames, int startFrame = 0);
    void WrapCrossfade(int loopFrames, int crossfadeFrames);

    AudioClipPtr ToClip(std::string name) const;

    std::vector<float> left;
    std::vector<float> right;

private:
    int sampleRate;
};

}  // namespace engine
