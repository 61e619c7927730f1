/*
 * Collects summed stereo samples in two float buffers, then shapes them in place and converts them
 * to a 16-bit clip. Both sides must keep the same length, since the loops take their bounds from
 * the left one. The order of steps matters: a level set by normalising holds only until something
 * more is added, and the loop steps change the track's length.
 */
#include "engine/audio/SynthTrack.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SynthMath.h"

namespace engine {

SynthTrack::SynthTrack(int rate, double seconds) : sampleRate(rate) {
    // At least one frame, so Rms never divides by zero and WrapCrossfade has a valid clamp range
    // on a new track.
    const auto n = static_cast<size_t>(std::max(1.0, std::ceil(seconds * rate)));
    left.assign(n, 0.0f);
    right.assign(n, 0.0f);
}

void SynthTrack::AddPanned(int frame, float x, float pan) {
    // Maps pan to an angle from 0 to a quarter turn. Centre gives 1.0 on each side, hard left
    // about 1.414 and 0.
    const float angle =
        (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.25f * static_cast<float>(synth::kTwoPi) * 0.5f;
    // Scaled so a centred sound keeps its level on each side.
    Add(frame, x * std::cos(angle) * 1.41421356f, x * std::sin(angle) * 1.41421356f);
}

// Copies frame for frame without resampling, so both tracks need the same rate. Whatever lands
// outside this track is dropped.
void SynthTrack::Mix(const SynthTrack& other, int offset, float gain) {
    for (int i = 0; i < other.frames(); ++i) {
        Add(i + offset, other.left[static_cast<size_t>(i)] * gain,
            other.right[static_cast<size_t>(i)] * gain);
    }
}

// The dry signal stays at full level. The tail ends with the track, so leave spare length for it
// to ring out.
void SynthTrack::AddReverb(const SynthReverb::Settings& settings, float wet) {
    SynthReverb reverb(sampleRate, settings);
    for (size_t i = 0; i < left.size(); ++i) {
        float l = 0.0f, r = 0.0f;
        reverb.Process(0.5f * (left[i] + right[i]), l, r);
        left[i] += l * wet;
        right[i] += r * wet;
    }
}

float SynthTrack::Peak() const {
    float peak = 0.0f;
    for (size_t i = 0; i < left.size(); ++i) peak = std::max({peak, std::fabs(left[i]), std::fabs(right[i])});
    return peak;
}

float SynthTrack::Rms() const {
    double sum = 0.0;
    for (size_t i = 0; i < left.size(); ++i) sum += left[i] * left[i] + right[i] * right[i];
    return static_cast<float>(std::sqrt(sum / (2.0 * static_cast<double>(left.size()))));
}

void SynthTrack::Scale(float gain) {
    for (size_t i = 0; i < left.size(); ++i) {
        left[i] *= gain;
        right[i] *= gain;
    }
}

// One gain for both sides keeps the stereo balance: a peak of 0.5 brought to 0.9 scales by 1.8. A
// nearly silent track is left alone, as the division would blow up.
void SynthTrack::Normalise(float peak) {
    const float current = Peak();
    if (current > 1e-9f) Scale(peak / current);
}

void SynthTrack::FadeIn(double seconds) {
    const int n = std::min(frames(), Frame(seconds));
    for (int i = 0; i < n; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(n);
        left[static_cast<size_t>(i)] *= g;
        right[static_cast<size_t>(i)] *= g;
    }
}

// Counts back from the end, so the last frame gets 0; a four-frame fade gives 0.75, 0.5, 0.25, 0.
void SynthTrack::FadeOut(double seconds) {
    const int n = std::min(frames(), Frame(seconds));
    for (int i = 0; i < n; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(n);
        const auto at = static_cast<size_t>(frames() - 1 - i);
        left[at] *= g;
        right[at] *= g;
    }
}

void SynthTrack::WrapAdd(int loopFrames, int startFrame) {
    loopFrames = std::max(1, loopFrames);
    std::vector<float> l(static_cast<size_t>(loopFrames), 0.0f), r(static_cast<size_t>(loopFrames), 0.0f);
    for (int i = 0; i < frames(); ++i) {
        // The remainder keeps the sign of i - startFrame, hence the correction below. With a loop
        // of 100 starting at 10, frame 5 lands on 95 and frame 115 on 5.
        int at = (i - startFrame) % loopFrames;
        if (at < 0) at += loopFrames;
        l[static_cast<size_t>(at)] += left[static_cast<size_t>(i)];
        r[static_cast<size_t>(at)] += right[static_cast<size_t>(i)];
    }
    left.swap(l);
    right.swap(r);
}

void SynthTrack::WrapCrossfade(int loopFrames, int crossfadeFrames) {
    loopFrames = std::clamp(loopFrames, 1, frames());
    // The blend can use only what lies beyond the loop: 1000 frames with a loop of 900 allow at
    // most 100.
    crossfadeFrames = std::clamp(crossfadeFrames, 0, std::min(loopFrames, frames() - loopFrames));
    for (int i = 0; i < crossfadeFrames; ++i) {
        // Constant power: the two stretches are unrelated noise, so their powers add.
        const double x = (static_cast<double>(i) + 0.5) / crossfadeFrames * synth::kTwoPi * 0.25;
        const auto fadeIn = static_cast<float>(std::sin(x)), fadeOut = static_cast<float>(std::cos(x));
        // Frame 0 becomes almost wholly frame loopFrames, the one that followed the loop's last
        // frame, so the repeat continues the sound. The overhang is cut off only after this blend
        // has read it.
        const auto at = static_cast<size_t>(i), from = static_cast<size_t>(loopFrames + i);
        left[at] = left[at] * fadeIn + left[from] * fadeOut;
        right[at] = right[at] * fadeIn + right[from] * fadeOut;
    }
    left.resize(static_cast<size_t>(loopFrames));
    right.resize(static_cast<size_t>(loopFrames));
}

AudioClipPtr SynthTrack::ToClip(std::string name) const {
    // Straight to 16 bits: an interleaved float copy of a long theme would be twice the clip again.
    std::vector<std::int16_t> interleaved(left.size() * 2);
    for (size_t i = 0; i < left.size(); ++i) {
        interleaved[2 * i] = AudioClip::ToPcm(left[i]);
        interleaved[2 * i + 1] = AudioClip::ToPcm(right[i]);
    }
    return AudioClip::FromPcm(std::move(name), 2, sampleRate, std::move(interleaved));
}

}  // namespace engine
