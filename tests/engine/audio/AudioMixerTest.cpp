/*
 * Checks the mixer by pulling blocks of samples from it by hand and comparing them with worked-out
 * levels and lengths. The gain cases play through an AudioSource in a headless engine, so they
 * cover the path from component settings and group volumes down to the samples, while the pitch,
 * fade and limiter cases drive a bare AudioMixer with no engine. Output is interleaved stereo, so
 * frame i has its left sample at 2 * i and its right at 2 * i + 1.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AudioTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"

namespace {

using audiotest::AudioTest;
using audiotest::Constant;
using audiotest::RenderFrames;
using engine::AudioGroup;

struct GainCase {
    const char* name;
    float volume;
    bool mute;
    float pan;
    AudioGroup group;
    float musicVolume;
    float effectsVolume;
    float masterVolume;
    float left;  // expected output per unit of input
    float right;
    friend void PrintTo(const GainCase& c, std::ostream* os) { *os << c.name; }
};

// AudioTest is already a gtest fixture and brings the engine, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class AudioGainTest : public AudioTest, public ::testing::WithParamInterface<GainCase> {};

TEST_P(AudioGainTest, VolumesScaleTheMixedOutput) {
    const GainCase& c = GetParam();
    auto* source = engine::GameObject::Create("speaker")->AddComponent<engine::AudioSource>();
    // At 0.5 the signal stays under the limiter's ceiling, so the output shows the gains alone.
    // One second is far more than the 1024 frames rendered below.
    source->clip = Constant(1.0f, 0.5f);
    source->volume = c.volume;
    source->mute = c.mute;
    source->panStereo = c.pan;
    source->group = c.group;
    source->Play();
    engine::AudioSystem& audio = engine::AudioSystem::Get();
    audio.SetGroupVolume(AudioGroup::Music, c.musicVolume);
    audio.SetGroupVolume(AudioGroup::Effects, c.effectsVolume);
    audio.Mixer().SetMasterVolume(c.masterVolume);
    eng.Step(1);
    RenderFrames(audio.Mixer(), 512);  // gain changes ramp in over a block
    // The last frame of this second block is compared, samples 1022 and 1023, well after the ramp
    // has settled.
    const std::vector<float> out = RenderFrames(audio.Mixer(), 512);
    EXPECT_NEAR(out[2 * 511], 0.5f * c.left, 1e-4);
    EXPECT_NEAR(out[2 * 511 + 1], 0.5f * c.right, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    AudioGains, AudioGainTest,
    ::testing::Values(
        GainCase{"Unity", 1.0f, false, 0.0f, AudioGroup::Effects, 1, 1, 1, 1, 1},
        GainCase{"SourceVolume", 0.5f, false, 0.0f, AudioGroup::Effects, 1, 1, 1, 0.5f, 0.5f},
        GainCase{"Muted", 1.0f, true, 0.0f, AudioGroup::Effects, 1, 1, 1, 0, 0},
        GainCase{"EffectsOff", 1.0f, false, 0.0f, AudioGroup::Effects, 1, 0, 1, 0, 0},
        GainCase{"MusicOffLeavesEffects", 1.0f, false, 0.0f, AudioGroup::Effects, 0, 1, 1, 1, 1},
        GainCase{"MusicOff", 1.0f, false, 0.0f, AudioGroup::Music, 0, 1, 1, 0, 0},
        GainCase{"AllMultiply", 0.5f, false, 0.0f, AudioGroup::Music, 0.5f, 1, 0.8f, 0.2f, 0.2f},
        GainCase{"PanLeft", 1.0f, false, -1.0f, AudioGroup::Effects, 1, 1, 1, 1, 0},
        GainCase{"PanHalfRight", 1.0f, false, 0.5f, AudioGroup::Effects, 1, 1, 1, 0.5f, 1}),
    audiotest::ByName{});

// Frames of output until a one-second clip has been played through.
int FramesUntilSilent(engine::AudioMixer& mixer) {
    // One past the last non-zero left sample seen so far: a last sound at block 2, i = 10 gives
    // 971. The cap of 1000 blocks, ten seconds at 48 kHz, ends the loop even if a voice never
    // stops.
    int frames = 0;
    for (int block = 0; block < 1000; ++block) {
        const std::vector<float> out = RenderFrames(mixer, 480);
        for (int i = 0; i < 480; ++i) {
            if (out[2 * static_cast<size_t>(i)] != 0.0f) frames = block * 480 + i + 1;
        }
        // The first wholly silent block counts as the end. That holds for a constant level, but a
        // clip with a long silence inside would be cut short here.
        if (audiotest::Peak(out) == 0.0f) break;
    }
    return frames;
}

// The expected length is the clip's second divided by pitch, counted in 48 kHz output frames
// whatever the clip's own rate: 24000 Hz at 1.5 gives 48000 / 1.5 = 32000.
struct PitchCase {
    int clipFrequency;
    float pitch;
    int outputFrames;
    friend void PrintTo(const PitchCase& c, std::ostream* os) {
        *os << c.clipFrequency << " Hz x" << c.pitch;
    }
};

class AudioResampleTest : public ::testing::TestWithParam<PitchCase> {};

TEST_P(AudioResampleTest, PitchAndRateSetTheRenderedLength) {
    const PitchCase& c = GetParam();
    engine::AudioMixer mixer;
    // Pins the rate that outputFrames is counted in, and the two channels that FramesUntilSilent
    // indexes by.
    mixer.SetOutputFormat(48000, 2);
    engine::VoiceSettings settings;
    settings.pitch = c.pitch;
    mixer.Play(Constant(1.0f, 0.5f, c.clipFrequency), settings);
    EXPECT_NEAR(FramesUntilSilent(mixer), c.outputFrames, 3);
}

// ByName cannot be used here, as it reads a name field that PitchCase lacks.
INSTANTIATE_TEST_SUITE_P(AudioPitches, AudioResampleTest,
                         ::testing::Values(PitchCase{48000, 1.0f, 48000}, PitchCase{48000, 2.0f, 24000},
                                           PitchCase{48000, 0.5f, 96000}, PitchCase{22050, 1.0f, 48000},
                                           PitchCase{24000, 1.5f, 32000}));

TEST(AudioMixer, StopFadesInsteadOfClicking) {
    engine::AudioMixer mixer;
    std::vector<float> sine(48000);
    for (size_t i = 0; i < sine.size(); ++i)
        sine[i] = 0.5f * static_cast<float>(std::sin(6.2831853 * 1000.0 * i / 48000.0));
    const engine::VoiceId id = mixer.Play(engine::AudioClip::Create("sine", 1, 48000, sine), {});
    std::vector<float> out = RenderFrames(mixer, 500);  // stop mid-wave, near a peak
    mixer.Stop(id);
    const std::vector<float> after = RenderFrames(mixer, 500);
    out.insert(out.end(), after.begin(), after.end());
    // The steepest step of the sine itself: amplitude * 2 pi * frequency / rate, about 0.065 a
    // frame. With the 5% slack, a cut straight to zero from any level above about 0.069 fails.
    const float maxStep = 0.5f * 6.2831853f * 1000.0f / 48000.0f;
    // Walks the left channel of both blocks joined together, so the step across the moment of Stop
    // is checked too.
    for (size_t i = 2; i < out.size(); i += 2)
        ASSERT_LE(std::fabs(out[i] - out[i - 2]), maxStep * 1.05f) << i / 2;
    EXPECT_EQ(after[2 * 499], 0.0f);
    EXPECT_FALSE(mixer.IsPlaying(id));
}

TEST(AudioMixer, LoudMixesAreLimitedNotWrapped) {
    engine::AudioMixer mixer;
    // Eight voices at 0.5 add up to 4.0, far beyond full scale. The lower bound on the first
    // sample shows that limiting holds from the start without muting the mix.
    for (int v = 0; v < 8; ++v) mixer.Play(Constant(1.0f, 0.5f), {});
    const std::vector<float> out = RenderFrames(mixer, 256);
    EXPECT_LE(audiotest::Peak(out), engine::PeakLimiter::kCeiling);
    EXPECT_GT(out[0], 0.85f);
}

// A loud burst over a quiet bed: the burst is held under the ceiling, and once it is over the bed
// comes back to its own level instead of staying ducked.
TEST(AudioMixer, LimiterDucksABurstAndRecovers) {
    engine::AudioMixer mixer;
    mixer.Play(Constant(3.0f, 0.3f), {});
    // Together the voices reach 1.3. The burst lasts 9600 frames and 4800 are rendered before
    // Stop, so it is still sounding when it is stopped.
    const engine::VoiceId burst = mixer.Play(Constant(0.2f, 1.0f), {});
    const std::vector<float> loud = RenderFrames(mixer, 4800);
    EXPECT_LE(audiotest::Peak(loud), engine::PeakLimiter::kCeiling);
    EXPECT_GT(audiotest::Peak(loud), 0.8f);
    mixer.Stop(burst);
    // A second for the gain to recover; the three-second bed is still playing afterwards.
    RenderFrames(mixer, 48000);
    const std::vector<float> quiet = RenderFrames(mixer, 256);
    EXPECT_NEAR(quiet[0], 0.3f, 0.01f);
}

TEST_F(AudioTest, BadClipsAreRefused) {
    // Three samples do not divide into two-channel frames.
    EXPECT_EQ(engine::AudioClip::Create("odd", 2, 48000, std::vector<float>(3, 0.0f)), nullptr);
    EXPECT_EQ(engine::AudioClip::Create("norate", 1, 0, std::vector<float>(3, 0.0f)), nullptr);
    engine::AudioMixer mixer;
    // An id of 0 means that no voice was started.
    EXPECT_EQ(mixer.Play(nullptr, {}), 0u);
    EXPECT_EQ(mixer.Play(engine::AudioClip::Create("empty", 1, 48000, {}), {}), 0u);
    // NaN samples do not make Create fail; they read back as 0, so they cannot spread through a
    // mix.
    const auto nan = engine::AudioClip::Create("nan", 1, 48000, std::vector<float>(4, std::nanf("")));
    ASSERT_NE(nan, nullptr);
    EXPECT_EQ(nan->Sample(0, 0), 0.0f);
}

}  // namespace
