#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/engine/core/EngineTestSupport.h"

namespace audiotest {

// A fresh headless engine per test, with the log silenced; named for the audio tests' filter.
class AudioTest : public enginetest::EngineTest {};

// Names parameterised cases after their table row.
struct ByName {
    template <class T>
    std::string operator()(const ::testing::TestParamInfo<T>& row) const {
        return std::string(row.param.name);
    }
};

// A steady level (DC) is the easiest signal to check gains against, sample for sample.
inline engine::AudioClipPtr Constant(float seconds, float level = 0.5f, int frequency = 48000,
                                     int channels = 1) {
    const auto frames = static_cast<size_t>(std::lround(seconds * static_cast<float>(frequency)));
    return engine::AudioClip::Create("constant", channels, frequency,
                                     std::vector<float>(frames * static_cast<size_t>(channels), level));
}

inline std::vector<float> RenderFrames(engine::AudioMixer& mixer, int frames) {
    std::vector<float> out(static_cast<size_t>(frames) * static_cast<size_t>(mixer.OutputChannels()));
    mixer.Render(out.data(), frames);
    return out;
}

inline float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

inline double RmsDb(const std::vector<float>& samples) {
    double sum = 0.0;
    for (float s : samples) sum += static_cast<double>(s) * s;
    return samples.empty() || sum == 0.0 ? -200.0
                                         : 10.0 * std::log10(sum / static_cast<double>(samples.size()));
}

}  // namespace audiotest
