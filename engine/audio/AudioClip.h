#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Decoded sound, interleaved. Clips are shared and immutable once made, so the mixer's device thread
// can keep reading one that the game has already let go of. They are made as floats in [-1, 1] and
// kept as 16-bit samples: a run holds its music, crowds and cheers for its whole length, tens of
// megabytes as floats, and 16 bits are past what anyone hears in a game's mix.
class AudioClip {
public:
    // Returns null (with a log line) when the description does not add up.
    static std::shared_ptr<const AudioClip> Create(std::string name, int channels, int frequency,
                                                   const std::vector<float>& samples);
    // The same from samples already 16-bit (a clip read back from the disk cache).
    static std::shared_ptr<const AudioClip> FromPcm(std::string name, int channels, int frequency,
                                                    std::vector<std::int16_t> samples);
    // A clip with a length and no samples: what the sound makers hand out when synthesis is off.
    static std::shared_ptr<const AudioClip> Silent(std::string name, int channels, int frequency,
                                                   double seconds);

    // A run with no sound device at all (headless) has no use for samples; switching synthesis off
    // makes the sound makers return silent clips of the intended length, which cost nothing.
    static void SetSynthesisEnabled(bool enabled);
    static bool SynthesisEnabled();

    const std::string& name() const { return clipName; }
    int channels() const { return channelCount; }
    int frequency() const { return sampleRate; }
    // Sample frames (one value per channel each).
    int samples() const { return frameCount; }
    float length() const { return static_cast<float>(frameCount) / static_cast<float>(sampleRate); }
    const std::vector<std::int16_t>& pcm() const { return sampleData; }
    // Every sample as a float in [-1, 1] (a copy: for checks and tools, not the mixer).
    std::vector<float> Samples() const;
    bool silent() const { return sampleData.empty(); }
    float Sample(int frame, int channel) const {
        if (sampleData.empty()) return 0.0f;
        return ToFloat(sampleData[static_cast<size_t>(frame) * static_cast<size_t>(channelCount) +
                                  static_cast<size_t>(channel)]);
    }
    static float ToFloat(std::int16_t sample) { return static_cast<float>(sample) * (1.0f / 32767.0f); }
    // The 16-bit sample kept for a made one (a NaN as silence, clipped to [-1, 1]).
    static std::int16_t ToPcm(float sample);

private:
    AudioClip() = default;

    std::string clipName;
    int channelCount = 1;
    int sampleRate = 48000;
    int frameCount = 0;
    std::vector<std::int16_t> sampleData;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
