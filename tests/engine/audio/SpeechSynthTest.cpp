#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "AudioTestSupport.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SpeechSynth.h"
#include "engine/core/Log.h"

namespace {

using audiotest::AudioTest;
using engine::SpeechSynth;

SpeechSynth::Voice Espeak() {
    return {SpeechSynth::Engine::Espeak, "en-gb"};
}

// Every voice of both engines: a line is heard, whole, and a longer line takes longer.
TEST_F(AudioTest, EveryVoiceSpeaksALineOfPlausibleLengthThatIsNotSilent) {
    for (const SpeechSynth::Voice& voice : SpeechSynth::Voices()) {
        SCOPED_TRACE(SpeechSynth::VoiceLabel(voice));
        ASSERT_TRUE(SpeechSynth::Available(voice));
        SpeechSynth speech(voice);
        const engine::AudioClipPtr clip = speech.Speak("What a save by the keeper!");
        ASSERT_NE(clip, nullptr);
        EXPECT_GE(clip->frequency(), 8000);
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_GT(clip->length(), 0.5f);
        EXPECT_LT(clip->length(), 6.0f);
        const std::vector<float> samples = clip->Samples();
        EXPECT_GT(audiotest::RmsDb(samples), -35.0);
        EXPECT_LE(audiotest::Peak(samples), 1.0f);
        const std::vector<float> ending(samples.end() - clip->frequency() / 50, samples.end());
        EXPECT_LT(audiotest::Peak(ending), 0.01f) << "the last sound of the line was cut";

        const engine::AudioClipPtr longer = speech.Speak(
            "He runs up, he shoots, and the ball flies past the keeper into the corner of the net!");
        EXPECT_GT(longer->length(), clip->length() * 1.5f);
    }
}

TEST_F(AudioTest, TheCommentatorIsFlitesVoice) {
    EXPECT_EQ(SpeechSynth().voice().engine, SpeechSynth::Engine::Flite);
    EXPECT_EQ(engine::AudioSystem::Get().Speech().voice(), SpeechSynth::DefaultVoice());
}

TEST_F(AudioTest, AnUnknownFliteVoiceGivesShortSilence) {
    engine::Log::SetQuiet(true);
    const SpeechSynth::Voice missing{SpeechSynth::Engine::Flite, "nobody"};
    EXPECT_FALSE(SpeechSynth::Available(missing));
    const engine::AudioClipPtr clip = SpeechSynth(missing).Speak("Goal!");
    engine::Log::SetQuiet(false);
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->samples(), 0);
    EXPECT_EQ(audiotest::Peak(clip->Samples()), 0.0f);
}

TEST_F(AudioTest, SpokenLinesAreCachedPerText) {
    engine::AudioSystem& audio = engine::AudioSystem::Get();
    const engine::AudioClipPtr first = audio.Speech().Speak("Goal!");
    EXPECT_EQ(audio.Speech().Speak("Goal!"), first);
    EXPECT_NE(audio.Speech().Speak("Miss!"), first);
    EXPECT_NE(audio.Speech().Render("Goal!"), first);
}

// A run nobody hears (synthesis off) gets silent lines about as long as spoken ones, so whatever
// waits for the commentator waits about as long; short and long lines, pauses and none. The
// estimate is espeak-ng's, and stays so: headless runs' timing hangs on it (flite takes longer).
TEST_F(AudioTest, WithSynthesisOffALineIsSilentAndAboutAsLongAsSpoken) {
    ASSERT_TRUE(SpeechSynth::Available());
    const char* lines[] = {
        "Goal!",
        "Off the post! So close, so agonisingly close.",
        "Stoppage time, a free kick, and the whole stadium on its feet.",
        "He runs up, he shoots, and the ball flies past the keeper into the corner of the net!",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        const float spoken = SpeechSynth(Espeak()).Speak(line)->length();
        engine::AudioClip::SetSynthesisEnabled(false);
        const engine::AudioClipPtr silent = SpeechSynth().Speak(line);
        engine::AudioClip::SetSynthesisEnabled(true);
        ASSERT_NE(silent, nullptr);
        EXPECT_TRUE(silent->silent());
        EXPECT_EQ(silent->frequency(), SpeechSynth::kFrequency);
        EXPECT_NEAR(silent->length(), spoken, 0.15f * spoken);
    }
}

TEST_F(AudioTest, OddTextStillGivesAPlayableClip) {
    for (const SpeechSynth::Voice& voice : {SpeechSynth::DefaultVoice(), Espeak()}) {
        SCOPED_TRACE(SpeechSynth::VoiceLabel(voice));
        SpeechSynth speech(voice);
        for (const std::string& line : {std::string(), std::string("\x01\x02\n\t"), std::string(5000, 'a'),
                                        std::string("Caf\xC3\xA9 ol\xC3\xA9 <speak>tag</speak> [[h@'l@U]]")}) {
            const engine::AudioClipPtr clip = speech.Speak(line);
            ASSERT_NE(clip, nullptr);
            EXPECT_GT(clip->samples(), 0);
            EXPECT_LT(clip->length(), 60.0f) << "the line should have been cut";
        }
    }
}

// espeak-ng with no voice data must neither end the process nor crash: the game goes on with
// silent commentary. Run in a child so this process keeps its working speech.
TEST(AudioSpeechDeathTest, MissingVoiceDataGivesSilence) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            engine::Log::SetQuiet(true);
            // An existing folder without the data: a missing one would send espeak-ng to the system copy.
            const auto empty = std::filesystem::temp_directory_path() / "stoppage-no-voices";
            std::filesystem::create_directories(empty);
            SpeechSynth::SetDataPath(empty.string());
            SpeechSynth speech(Espeak());
            const engine::AudioClipPtr clip = speech.Speak("Goal!");
            const bool silentClip = clip && clip->samples() > 0 && audiotest::Peak(clip->Samples()) == 0.0f;
            std::exit(!SpeechSynth::Available(Espeak()) && silentClip ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
