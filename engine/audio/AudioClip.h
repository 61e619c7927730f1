#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Decoded sound: interleaved float samples in [-1, 1]. Clips are shared and immutable once made,
// so the mixer's device thread can keep reading one that the game has already let go of.
class AudioClip {
public:
    // Returns null (with a log line) when the description does not add up.
    static std::shared_ptr<const AudioClip> Create(std::string name, int channels, int frequency,
                                                   std::vector<float> samples);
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
    const std::vector<float>& data() const { return sampleData; }
    bool silent() const { return sampleData.empty(); }
    float Sample(int frame, int channel) const {
        if (sampleData.empty()) return 0.0f;
        return sampleData[static_cast<size_t>(frame) * static_cast<size_t>(channelCount) +
                          static_cast<size_t>(channel)];
    }

private:
    AudioClip() = default;

    std::string clipName;
    int channelCount = 1;
    int sampleRate = 48000;
    int frameCount = 0;
    std::vector<float> sampleData;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
