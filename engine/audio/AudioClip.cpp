#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, int channels, int frequency,
                                                   std::vector<float> samples) {
    if (channels < 1 || frequency <= 0 || samples.size() % static_cast<size_t>(channels) != 0) {
        Log::Error("audio clip '", name, "': bad layout (", channels, " channels, ", frequency, " Hz, ",
                   samples.size(), " samples)");
        return nullptr;
    }
    // A NaN would poison every mix it touches; treat it as silence.
    for (float& s : samples) {
        if (!std::isfinite(s)) s = 0.0f;
    }
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->clipName = std::move(name);
    clip->channelCount = channels;
    clip->sampleRate = frequency;
    clip->frameCount = static_cast<int>(samples.size() / static_cast<size_t>(channels));
    clip->sampleData = std::move(samples);
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Silent(std::string name, int channels, int frequency,
                                                   double seconds) {
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->clipName = std::move(name);
    clip->channelCount = std::max(1, channels);
    clip->sampleRate = std::max(1, frequency);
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
