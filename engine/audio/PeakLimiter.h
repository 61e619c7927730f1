#pragma once

namespace engine {

// Keeps a mix under a ceiling without squaring it off: the gain drops at once to what the loudest
// sample of a frame needs and comes back slowly, so a loud moment ducks the whole mix for a beat
// and quiet passages are left as they are.
class PeakLimiter {
public:
    static constexpr float kCeiling = 0.89f;  // just under -1 dBFS: headroom for converters that overshoot
    static constexpr float kReleaseSeconds = 0.25f;

    void SetFormat(int frequency, int channels);
    // Limits interleaved frames in place.
    void Process(float* interleaved, int frames);
    float Gain() const { return gain; }

private:
    int channels = 2;
    float releasePerFrame = 0.0f;
    float gain = 1.0f;
};

}  // namespace engine
