#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "AudioTestSupport.h"
#include "engine/audio/MusicComposer.h"
#include "engine/audio/MusicScore.h"
#include "engine/audio/MusicSynth.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/SynthNoise.h"

namespace {

using engine::MusicComposer;
using engine::MusicScore;
using engine::SoundLibrary;

std::vector<float> Mono(const engine::AudioClip& clip, int every) {
    std::vector<float> out;
    for (int i = 0; i < clip.samples(); i += every) out.push_back(0.5f * (clip.Sample(i, 0) + clip.Sample(i, 1)));
    return out;
}

// How unlike the track is itself shifted by lag samples, wrapping round: 0 for a track that repeats
// every lag, 2 for one whose halves are unrelated.
double Unlikeness(const std::vector<float>& x, size_t lag) {
    double diff = 0.0, energy = 0.0;
    for (size_t i = 0; i < x.size(); ++i) {
        const double d = x[i] - x[(i + lag) % x.size()];
        diff += d * d;
        energy += static_cast<double>(x[i]) * x[i];
    }
    return energy > 0.0 ? diff / energy : 0.0;
}

struct Theme {
    const char* name;
    MusicScore (*score)(std::uint64_t);
};
const Theme kThemes[] = {{"music_menu", &MusicComposer::MenuScore}, {"music_training", &MusicComposer::TrainingScore}};

// A theme plays a minute or more before anything repeats: shifted by any whole number of bars short
// of the loop, it is never (near) the same track.
TEST(AudioMusic, ThemesRunAMinuteBeforeTheyRepeat) {
    for (const Theme& theme : kThemes) {
        SCOPED_TRACE(theme.name);
        const MusicScore score = theme.score(1);
        const engine::AudioClipPtr clip = SoundLibrary::Render(theme.name);
        ASSERT_NE(clip, nullptr);
        EXPECT_GE(clip->length(), 60.0f);
        EXPECT_NEAR(clip->length(), score.Seconds(), 0.001);
        constexpr int every = 8;
        const std::vector<float> x = Mono(*clip, every);
        const double bar = 4 * score.BeatSeconds() * clip->frequency() / every;
        for (int bars = 1; bars < score.Bars(); ++bars) {
            EXPECT_GT(Unlikeness(x, static_cast<size_t>(std::lround(bars * bar))), 0.3) << "repeats after " << bars << " bars";
        }
    }
}

// Section by section something changes: the chords, the tune or the drums; and the sections that
// share their chords never share their tune.
TEST(AudioMusic, TheArrangementVariesFromSectionToSection) {
    for (const Theme& theme : kThemes) {
        for (std::uint64_t seed : {1u, 2u}) {
            SCOPED_TRACE(testing::Message() << theme.name << " seed " << seed);
            const MusicScore score = theme.score(seed);
            ASSERT_GE(score.sections.size(), 4u);
            for (size_t i = 0; i < score.sections.size(); ++i) {
                const MusicScore::Section& a = score.sections[i];
                EXPECT_FALSE(a.melody.empty()) << a.name;
                EXPECT_EQ(a.roots.size(), a.chords.size()) << a.name;
                for (size_t j = i + 1; j < score.sections.size(); ++j) {
                    const MusicScore::Section& b = score.sections[j];
                    EXPECT_NE(a.melody, b.melody) << a.name << " and " << b.name << " sing the same";
                    if (j == i + 1) {
                        EXPECT_TRUE(a.chords != b.chords || a.groove != b.groove)
                            << a.name << " and " << b.name << " are played the same";
                    }
                }
            }
        }
    }
}

TEST(AudioMusic, VariationKeepsThePhrasesEndsAndTheScale) {
    const std::vector<float> scale = {62, 64, 66, 67, 69, 71, 73, 74, 76, 78, 79, 81, 83};
    const std::vector<MusicScore::Note> tune = {{0, 1, 74}, {1, 1, 76}, {2, 2, 78}, {4, 1, 76}, {5, 1, 73}, {6, 2, 74}};
    engine::SynthNoise same(4);
    EXPECT_EQ(MusicComposer::Vary(tune, scale, 0.0f, same), tune);
    for (float amount : {0.3f, 1.0f}) {
        SCOPED_TRACE(amount);
        engine::SynthNoise a(9), b(9);
        const auto varied = MusicComposer::Vary(tune, scale, amount, a);
        EXPECT_EQ(varied, MusicComposer::Vary(tune, scale, amount, b)) << "the same seed, another tune";
        ASSERT_GE(varied.size(), tune.size());
        EXPECT_EQ(varied.front(), tune.front());
        EXPECT_EQ(varied.back(), tune.back());
        double beats = 0.0;
        for (const auto& n : varied) {
            beats += n.beats;
            EXPECT_NE(std::find(scale.begin(), scale.end(), n.midi), scale.end()) << n.midi << " is off the scale";
        }
        EXPECT_DOUBLE_EQ(beats, 8.0) << "the rhythm lost or gained time";
    }
    engine::SynthNoise c(9);
    EXPECT_NE(MusicComposer::Vary(tune, scale, 1.0f, c), tune);
}

// A theme's opening plays while the theme is made, and the theme takes over where it is: the two
// must be the same past the first seconds (where the theme holds its end's echo) until the
// opening's end.
TEST(AudioMusic, EachOpeningIsItsThemesStart) {
    struct Case {
        const char* name;
        engine::AudioClipPtr (*theme)(std::uint64_t);
        engine::AudioClipPtr (*opening)(std::uint64_t);
        double (*seconds)();
    };
    const Case cases[] = {
        {"menu", &engine::MusicSynth::MenuTheme, &engine::MusicSynth::MenuThemeOpening,
         &engine::MusicSynth::MenuOpeningSeconds},
        {"training", &engine::MusicSynth::TrainingTheme, &engine::MusicSynth::TrainingThemeOpening,
         &engine::MusicSynth::TrainingOpeningSeconds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::AudioClipPtr theme = c.theme(1);
        const engine::AudioClipPtr opening = c.opening(1);
        const int rate = theme->frequency();
        const int end = static_cast<int>(c.seconds() * rate);
        ASSERT_GE(opening->samples(), end);
        double worst = 0.0;
        for (int i = 3 * rate; i < end; ++i) {
            for (int ch = 0; ch < 2; ++ch)
                worst = std::max(worst, static_cast<double>(std::fabs(theme->Sample(i, ch) - opening->Sample(i, ch))));
        }
        EXPECT_LT(worst, 1e-3);
        EXPECT_GT(audiotest::RmsDb(opening->Samples()), -30.0);
    }
}

// Levelled with the rest of the mix: the music sits a little under the match's sound (RMS about
// -20 dB), never louder than -1 dBFS at its peak, and no tune much louder than another.
TEST(AudioMusic, EveryTuneIsLevelledWithTheMix) {
    struct Case {
        const char* name;
        double lowDb, highDb;
    };
    const Case cases[] = {
        {"music_menu", -24.0, -18.0},    {"music_menu_opening", -25.0, -18.0}, {"music_training", -24.0, -18.0},
        {"music_training_opening", -25.0, -18.0},
        {"fan_song_1", -26.0, -18.0},    {"fan_song_2", -26.0, -18.0},         {"fan_song_3", -26.0, -18.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::AudioClipPtr clip = SoundLibrary::Render(c.name, 1);
        ASSERT_NE(clip, nullptr);
        const std::vector<float> samples = clip->Samples();
        const double rms = audiotest::RmsDb(samples);
        EXPECT_GE(rms, c.lowDb);
        EXPECT_LE(rms, c.highDb);
        EXPECT_LE(20.0 * std::log10(audiotest::Peak(samples)), -1.0);
    }
}

}  // namespace
