#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "AudioTestSupport.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/CrowdSynth.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/SynthNoise.h"
#include "engine/audio/SynthTrack.h"
#include "engine/core/DiskCache.h"
#include "engine/core/Random.h"

namespace engine {
// Names the sound in test listings instead of dumping its bytes.
inline void PrintTo(const SoundLibrary::Entry& e, std::ostream* os) {
    *os << e.name;
}
}  // namespace engine

namespace {

using engine::SoundLibrary;

std::vector<float> Channel(const engine::AudioClip& clip, int channel) {
    std::vector<float> out(static_cast<size_t>(clip.samples()));
    for (int i = 0; i < clip.samples(); ++i) out[static_cast<size_t>(i)] = clip.Sample(i, channel);
    return out;
}

// How far the wave jumps from the last sample back to the first, against how far it normally
// moves from one sample to the next (99.9th percentile). Above 1 the loop point is heard as a click.
double SeamRatio(const std::vector<float>& x) {
    std::vector<float> steps;
    steps.reserve(x.size());
    for (size_t i = 1; i < x.size(); ++i) steps.push_back(std::fabs(x[i] - x[i - 1]));
    const size_t at = steps.size() * 999 / 1000;
    std::nth_element(steps.begin(), steps.begin() + static_cast<long>(at), steps.end());
    const float typical = std::max(1e-4f, steps[at]);
    return std::fabs(x.front() - x.back()) / typical;
}

class AudioSynthSoundTest : public ::testing::TestWithParam<SoundLibrary::Entry> {};

TEST_P(AudioSynthSoundTest, IsAudibleUnclippedTheRightLengthAndLoopsCleanly) {
    const SoundLibrary::Entry& entry = GetParam();
    const engine::AudioClipPtr clip = SoundLibrary::Render(entry.name, 7);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_NEAR(clip->length(), entry.seconds, 0.001);
    const float peak = audiotest::Peak(clip->Samples());
    EXPECT_LE(peak, 1.0f);
    EXPECT_GT(peak, 0.3f);
    const double rms = audiotest::RmsDb(clip->Samples());
    EXPECT_GT(rms, -40.0) << "too quiet to hear";
    EXPECT_LT(rms, -8.0) << "a wall of sound";
    for (int channel = 0; channel < 2; ++channel) {
        const std::vector<float> x = Channel(*clip, channel);
        if (entry.loop) {
            EXPECT_LE(SeamRatio(x), 1.0) << "click at the loop point, channel " << channel;
        } else {
            const std::vector<float> tail(x.end() - clip->frequency() / 20, x.end());
            EXPECT_LT(audiotest::RmsDb(tail), -40.0) << "cut off while still sounding, channel " << channel;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AudioSounds, AudioSynthSoundTest, ::testing::ValuesIn(SoundLibrary::Entries()),
                         audiotest::ByName{});

TEST(AudioSynth, SameSeedSameSoundOtherSeedAnother) {
    for (const char* name : {"whistle", "crowd_calm"}) {
        const auto a = SoundLibrary::Render(name, 3), b = SoundLibrary::Render(name, 3),
                   c = SoundLibrary::Render(name, 4);
        EXPECT_EQ(a->Samples(), b->Samples()) << name;
        EXPECT_NE(a->Samples(), c->Samples()) << name;
    }
}

TEST(AudioSynth, RenderingLeavesTheGamesRandomAlone) {
    engine::Log::SetQuiet(true);
    float expected = 0.0f;
    {
        engine::Engine eng(engine::EngineSettings{.headless = true, .seed = 9, .seeded = true});
        expected = engine::Random::value();
    }
    engine::Engine eng(engine::EngineSettings{.headless = true, .seed = 9, .seeded = true});
    SoundLibrary::Render("kick");
    EXPECT_EQ(engine::Random::value(), expected);
    engine::Log::SetQuiet(false);
}

TEST(AudioSynth, CrowdGetsLouderWithIntensity) {
    double last = -200.0;
    for (float intensity : {0.0f, 0.5f, 1.0f}) {
        const double rms = audiotest::RmsDb(engine::CrowdSynth::Ambience(intensity, 3.0, 1)->Samples());
        EXPECT_GT(rms, last + 2.0) << "intensity " << intensity;
        last = rms;
    }
}

// A hit on each 'B' and, softer, on each 'b', silence on a rest; the pattern repeats until the
// steps run out.
TEST(AudioSynth, DrumPatternHitsLoudAndSoftOnItsStepsOnly) {
    engine::SynthTrack track(48000, 7.0);
    engine::SynthNoise noise(5);
    engine::CrowdSynth::AddDrumPattern(track, "B.b", 0.0, 1.0, 5, 1.0f, 0.4f, noise);
    const auto peakOfStep = [&](int step) {
        const auto from = track.left.begin() + track.Frame(step);
        return std::abs(*std::max_element(from, from + track.Frame(0.1),
                                          [](float a, float b) { return std::abs(a) < std::abs(b); }));
    };
    const float loud = peakOfStep(0);
    ASSERT_GT(loud, 0.3f);
    EXPECT_NEAR(peakOfStep(2) / loud, 0.4f, 0.1f);
    EXPECT_NEAR(peakOfStep(3) / loud, 1.0f, 0.1f);
    for (int rest : {1, 4, 5}) EXPECT_LT(peakOfStep(rest), 0.05f * loud) << "step " << rest;
}

TEST(AudioSynth, UnknownSoundNameIsNull) {
    engine::Log::SetQuiet(true);
    EXPECT_EQ(SoundLibrary::Render("vuvuzela"), nullptr);
    engine::Log::SetQuiet(false);
}

// The seam measure itself: a tone cut at an arbitrary point clicks; the same tone wrapped with
// a crossfade does not, and notes ringing past the end come round to the start.
TEST(AudioSynth, LoopWrappingRemovesTheClick) {
    constexpr int rate = 48000, loop = 48000;
    auto tone = [](int r) {
        engine::SynthTrack t(r, 1.25);
        for (int i = 0; i < t.frames(); ++i)
            t.left[static_cast<size_t>(i)] = 0.5f * std::sin(6.2831853f * 441.3f * i / r);
        return t;
    };
    engine::SynthTrack cut = tone(rate);
    cut.left.resize(loop);
    EXPECT_GT(SeamRatio(cut.left), 3.0);
    engine::SynthTrack wrapped = tone(rate);
    wrapped.WrapCrossfade(loop, rate / 10);
    EXPECT_LE(SeamRatio(wrapped.left), 1.0);

    engine::SynthTrack ring(rate, 1.5);
    for (int i = 0; i < rate / 2; ++i)
        ring.left[static_cast<size_t>(loop - 100 + i)] = std::exp(-i / 2000.0f);
    ring.WrapAdd(loop);
    EXPECT_EQ(ring.frames(), loop);
    EXPECT_GT(ring.left[0], 0.9f);
}

// A finished track keeps each channel where it was, clipped and rounded to 16 bits the way every
// made clip is, with a NaN as silence.
TEST(AudioSynth, AFinishedTrackKeepsBothChannelsAsTheClipWouldHaveThem) {
    engine::SynthTrack track(48000, 0.01);
    const std::vector<std::pair<float, float>> frames = {
        {0.0f, 0.0f}, {0.5f, -0.5f}, {1.0f, -1.0f}, {1.7f, -3.0f}, {std::nanf(""), 0.25f}, {1e-5f, 0.99999f}};
    for (size_t i = 0; i < frames.size(); ++i) track.Add(static_cast<int>(i), frames[i].first, frames[i].second);
    const engine::AudioClipPtr clip = track.ToClip("tone");
    ASSERT_NE(clip, nullptr);
    ASSERT_EQ(clip->channels(), 2);
    ASSERT_EQ(clip->samples(), track.frames());
    std::vector<float> interleaved;
    for (int i = 0; i < track.frames(); ++i) {
        interleaved.push_back(track.left[static_cast<size_t>(i)]);
        interleaved.push_back(track.right[static_cast<size_t>(i)]);
    }
    EXPECT_EQ(clip->pcm(), engine::AudioClip::Create("tone", 2, 48000, interleaved)->pcm());
    EXPECT_EQ(clip->pcm()[2], 16384);
    EXPECT_EQ(clip->pcm()[3], -16384);
    EXPECT_EQ(clip->pcm()[6], 32767);
    EXPECT_EQ(clip->pcm()[7], -32767);
    EXPECT_EQ(clip->pcm()[8], 0);  // the NaN
}

// With synthesis off (a run that is never heard), every made sound and crowd bed comes back as a
// silent clip of its intended length; the mixer plays it as silence for that long.
TEST(AudioSynth, SynthesisOffGivesSilentClipsOfTheSameLength) {
    engine::AudioClip::SetSynthesisEnabled(false);
    const engine::AudioClipPtr cheer = SoundLibrary::Render("cheer");
    const engine::AudioClipPtr crowd = engine::CrowdSynth::Ambience(0.5f, 6.0, 1);
    engine::AudioClip::SetSynthesisEnabled(true);
    ASSERT_TRUE(cheer && crowd);
    EXPECT_TRUE(cheer->silent());
    EXPECT_NEAR(cheer->length(), SoundLibrary::FindEntry("cheer")->seconds, 1e-3);
    EXPECT_NEAR(crowd->length(), 6.0, 1e-3);
    EXPECT_EQ(cheer->Sample(10, 1), 0.0f);

    engine::AudioMixer mixer;
    const engine::VoiceId id = mixer.Play(cheer, {});
    EXPECT_NE(id, 0u);
    const std::vector<float> out = audiotest::RenderFrames(mixer, 480);
    EXPECT_EQ(audiotest::Peak(out), 0.0f);
    EXPECT_TRUE(mixer.IsPlaying(id));
    EXPECT_FALSE(SoundLibrary::Render("cheer")->silent());
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// A kept sound plays exactly as made; a damaged one is made again and kept anew.
TEST(AudioSynth, AKeptSoundIsTheMadeOneAndADamagedOneIsMadeAgain) {
    const fs::path folder = fs::temp_directory_path() / ("sound-cache-test-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    engine::DiskCache::SetFolder(folder);
    const auto made = SoundLibrary::Render("ui_click", 5);
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
    ASSERT_EQ(files.size(), 1u);
    const auto kept = SoundLibrary::Render("ui_click", 5);
    EXPECT_EQ(kept->Samples(), made->Samples());
    EXPECT_EQ(kept->name(), made->name());
    EXPECT_EQ(kept->frequency(), made->frequency());

    const auto whole = fs::file_size(files[0]);
    fs::resize_file(files[0], whole - 4);
    EXPECT_EQ(SoundLibrary::Render("ui_click", 5)->Samples(), made->Samples());
    EXPECT_EQ(fs::file_size(files[0]), whole);
    engine::DiskCache::SetFolder({});
    fs::remove_all(folder);
}

}  // namespace
