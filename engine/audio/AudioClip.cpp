/*
 * Turns float or 16-bit samples into shared clips that callers can only read. Create converts its
 * floats and hands them to FromPcm, which checks the layout, while Silent stores no samples and
 * raises bad arguments to usable ones instead of refusing them. The synthesis switch is a
 * process-wide flag that none of these makers consults.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, int channels, int frequency,
                                                   const std::vector<float>& samples) {
    std::vector<std::int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) pcm[i] = ToPcm(samples[i]);
    return FromPcm(std::move(name), channels, frequency, std::move(pcm));
}

std::int16_t AudioClip::ToPcm(float sample) {
    // A NaN would poison every mix it touches; treat it as silence.
    const float s = std::isfinite(sample) ? std::clamp(sample, -1.0f, 1.0f) : 0.0f;
    // Infinities have become 0 too, not full scale. Scaling by 32767 keeps the range symmetric: -1
    // gives -32767, and 0.5 gives 16383.5, rounded to 16384.
    return static_cast<std::int16_t>(std::lround(s * 32767.0f));
}

std::shared_ptr<const AudioClip> AudioClip::FromPcm(std::string name, int channels, int frequency,
                                                    std::vector<std::int16_t> samples) {
    // Channels are tested first, so the remainder never divides by zero. Five samples in 2
    // channels are refused; an empty vector passes as zero frames.
    if (channels < 1 || frequency <= 0 || samples.size() % static_cast<size_t>(channels) != 0) {
        Log::Error("audio clip '", name, "': bad layout (", channels, " channels, ", frequency, " Hz, ",
                   samples.size(), " samples)");
        return nullptr;
    }
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->clipName = std::move(name);
    clip->channelCount = channels;
    clip->sampleRate = frequency;
    clip->frameCount = static_cast<int>(samples.size() / static_cast<size_t>(channels));
    clip->sampleData = std::move(samples);
    return clip;
}

std::vector<float> AudioClip::Samples() const {
    std::vector<float> out(sampleData.size());
    for (size_t i = 0; i < out.size(); ++i) out[i] = ToFloat(sampleData[i]);
    return out;
}

std::shared_ptr<const AudioClip> AudioClip::Silent(std::string name, int channels, int frequency,
                                                   double seconds) {
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->clipName = std::move(name);
    clip->channelCount = std::max(1, channels);
    clip->sampleRate = std::max(1, frequency);
    // Adding 0.5 before the cast rounds to the nearest frame: 0.25 s at 22050 Hz is 5512.5, kept
    // as 5513.
    clip->frameCount = static_cast<int>(std::max(0.0, seconds) * clip->sampleRate + 0.5);
    return clip;
}

namespace {
std::atomic<bool> synthesisEnabled{true};
}

void AudioClip::SetSynthesisEnabled(bool enabled) {
    synthesisEnabled = enabled;
}

bool AudioClip::SynthesisEnabled() {
    return synthesisEnabled;
}

}  // namespace engine
