/*
 * Applies one gain to all channels of a frame, which keeps their balance, and carries it over
 * between calls.
 */
#include "engine/audio/PeakLimiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

void PeakLimiter::SetFormat(int frequency, int outChannels) {
    channels = std::max(1, outChannels);
    // One time constant of recovery per kReleaseSeconds.
    releasePerFrame = 1.0f - std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(std::max(1, frequency))));
}

void PeakLimiter::Process(float* interleaved, int frames) {
    if (releasePerFrame == 0.0f) SetFormat(48000, channels);
    for (int f = 0; f < frames; ++f) {
        float* frame = interleaved + static_cast<long>(f) * channels;
        float peak = 0.0f;
        for (int c = 0; c < channels; ++c) peak = std::max(peak, std::fabs(frame[c]));
        gain += (1.0f - gain) * releasePerFrame;
        // Checked after the recovery step, so the ceiling holds for this frame: a peak of 1.78
        // sets the gain to 0.5. Silence never reaches the division.
        if (peak * gain > kCeiling) gain = kCeiling / peak;
        for (int c = 0; c < channels; ++c) frame[c] *= gain;
    }
}

}  // namespace engine
