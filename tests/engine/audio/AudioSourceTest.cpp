/*
 * Checks what the game sees of an AudioSource: when it counts as playing, where it is in its clip,
 * and how pausing, looping, disabling and destroying affect it. Time moves by eng.Step, at 1/60 s
 * a frame, so a clip's end can be pinned to an exact frame: most tests step to the frame before
 * it, expect isPlaying, then step once more and expect it to be over. Where voices or levels
 * matter, the tests also look at the AudioSystem's mixer, counting its voices or rendering from it
 * directly.
 */
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"

namespace {

using audiotest::AudioTest;
using audiotest::Constant;
using engine::AudioSource;
using engine::GameObject;

// Does not start playback, so a test can set pitch, loop or blend before Play. The clip is
// assigned after AddComponent returns, which is why the playOnAwake test builds its source inside
// a ConstructionScope instead.
AudioSource* MakeSource(const engine::AudioClipPtr& clip) {
    auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    source->clip = clip;
    return source;
}

// The frame count is seconds / pitch * 60; the clip's frequency must make no difference. For
// example, 0.75 s at pitch 1.5 lasts 0.5 s, which is 30 frames.
struct TimingCase {
    const char* name;
    float seconds;
    float pitch;
    int frequency;
    int frames;  // headless frames of 1/60 s until the clip is over
    friend void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.name; }
};

class AudioSourceTimingTest : public AudioTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(AudioSourceTimingTest, StopsPlayingOnTheFrameTheClipEnds) {
    const TimingCase& c = GetParam();
    AudioSource* source = MakeSource(Constant(c.seconds, 0.5f, c.frequency));
    source->pitch = c.pitch;
    source->Play();
    // Stops one frame short, so ending a frame early and ending a frame late each fail with their
    // own message.
    eng.Step(c.frames - 1);
    EXPECT_TRUE(source->isPlaying()) << "ended early";
    eng.Step(1);
    EXPECT_FALSE(source->isPlaying()) << "still playing after its length";
}

INSTANTIATE_TEST_SUITE_P(AudioClipLengths, AudioSourceTimingTest,
                         ::testing::Values(TimingCase{"OneSecond", 1.0f, 1.0f, 48000, 60},
                                           TimingCase{"DoubleSpeedHalvesTime", 1.0f, 2.0f, 48000, 30},
                                           TimingCase{"HalfSpeedDoublesTime", 1.0f, 0.5f, 48000, 120},
                                           TimingCase{"HalfSecond", 0.5f, 1.0f, 48000, 30},
                                           TimingCase{"SpeechRate", 1.0f, 1.0f, 22050, 60},
                                           TimingCase{"OddRateAndPitch", 0.75f, 1.5f, 44100, 30},
                                           TimingCase{"TwoSeconds", 2.0f, 1.0f, 48000, 120}),
                         audiotest::ByName{});

TEST_F(AudioTest, AudioRunsOnRealTimeWhileTheGameIsPaused) {
    AudioSource* source = MakeSource(Constant(1.0f));
    source->Play();
    // A time scale of 0 stops scaled game time, yet the one-second clip must still end on frame
    // 60.
    engine::Time::SetTimeScale(0.0f);
    eng.Step(59);
    EXPECT_TRUE(source->isPlaying());
    eng.Step(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, LoopKeepsPlayingAndEndsTheCycleWhenLoopIsCleared) {
    AudioSource* source = MakeSource(Constant(0.5f));
    source->loop = true;
    source->Play();
    eng.Step(70);  // 1 1/6 s: third time round
    ASSERT_TRUE(source->isPlaying());
    // The time is the place within the current cycle, not the total played: 70/60 s less two
    // cycles of 0.5 s is about 0.167 s.
    EXPECT_NEAR(source->time(), 70.0 / 60.0 - 1.0, 1e-4);
    source->loop = false;
    eng.Step(19);  // 1/3 s of the cycle is left: 20 frames
    EXPECT_TRUE(source->isPlaying());
    eng.Step(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, OneShotsOverlapEachOtherAndTheClip) {
    AudioSource* source = MakeSource(Constant(0.25f, 0.1f));
    const engine::AudioClipPtr shot = Constant(1.0f, 0.25f);
    engine::AudioMixer& mixer = engine::AudioSystem::Get().Mixer();

    // In frames from here: the first shot runs from 0 to 60, the second from 30 to 90, and the
    // 0.25 s clip from 30 to 45.
    source->PlayOneShot(shot);
    eng.Step(30);
    source->PlayOneShot(shot);
    source->Play();  // the clip does not cut the one-shots
    EXPECT_EQ(mixer.ActiveVoiceCount(), 3);
    const std::vector<float> mixed = audiotest::RenderFrames(mixer, 64);
    // The levels add up to 0.6, low enough for the limiter to leave the sum alone. The last of the
    // 64 frames is read.
    EXPECT_NEAR(mixed[2 * 63], 0.25f + 0.25f + 0.1f, 1e-4);

    eng.Step(35);  // the first shot is over, the second is not
    // Frame 65: the clip itself ended at 45, so isPlaying is true here because of the second
    // one-shot.
    EXPECT_TRUE(source->isPlaying());
    eng.Step(25);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(mixer.ActiveVoiceCount(), 0);
}

TEST_F(AudioTest, StopEndsTheClipAndItsOneShots) {
    AudioSource* source = MakeSource(Constant(1.0f));
    source->Play();
    source->PlayOneShot(Constant(1.0f));
    source->Stop();
    // The source reports the stop at once; the mixer's voices are counted after a further frame.
    EXPECT_FALSE(source->isPlaying());
    eng.Step(1);
    EXPECT_EQ(engine::AudioSystem::Get().Mixer().ActiveVoiceCount(), 0);
}

TEST_F(AudioTest, PauseHoldsThePlacePositionAndUnPauseGoesOn) {
    AudioSource* source = MakeSource(Constant(1.0f));
    source->Play();
    eng.Step(15);
    source->Pause();
    // As long as the whole clip, so a pause that let time run on would finish it. The place stays
    // at 15/60 = 0.25 s, and 45 frames remain after UnPause.
    eng.Step(60);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25, 1e-4);
    source->UnPause();
    eng.Step(44);
    EXPECT_TRUE(source->isPlaying());
    eng.Step(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, SettingTimeSkipsAhead) {
    AudioSource* source = MakeSource(Constant(1.0f));
    source->Play();
    // Leaves 0.1 s of the clip, which is 6 frames.
    source->SetTime(0.9f);
    eng.Step(5);
    EXPECT_TRUE(source->isPlaying());
    eng.Step(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, DisablingStopsAndPlayOnAwakeRestartsOnEnable) {
    GameObject* speaker = nullptr;
    AudioSource* source = nullptr;
    {
        // Holds back the object's waking until the block closes, so that clip and playOnAwake are
        // already set by then. Without it they would be assigned too late for playback to start by
        // itself.
        engine::ConstructionScope scope;
        speaker = GameObject::Create("speaker");
        source = speaker->AddComponent<AudioSource>();
        source->clip = Constant(1.0f);
        source->playOnAwake = true;
    }
    EXPECT_TRUE(source->isPlaying());
    eng.Step(30);
    speaker->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    speaker->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    // Enabling starts the clip from the beginning, not from the 0.5 s reached before the object
    // was disabled.
    EXPECT_NEAR(source->time(), 0.0, 1e-6);
}

TEST_F(AudioTest, DestroyingTheObjectSilencesIt) {
    AudioSource* source = MakeSource(Constant(5.0f));
    // A looping clip never runs out, so silence afterwards can come from the destruction alone.
    // The source pointer must not be used once Destroy has been called, so the mixer is asked
    // instead.
    source->loop = true;
    source->Play();
    engine::Destroy(&source->gameObject());
    eng.Step(2);
    EXPECT_EQ(engine::AudioSystem::Get().Mixer().ActiveVoiceCount(), 0);
}

TEST_F(AudioTest, ListenerPauseHoldsEveryVoice) {
    AudioSource* source = MakeSource(Constant(1.0f));
    source->Play();
    eng.Step(30);
    engine::AudioListener::SetPause(true);
    // Twice the clip's length, so a voice that kept running would be over. Half the clip was
    // played before the pause, which leaves 30 frames after it.
    eng.Step(120);
    EXPECT_TRUE(engine::AudioListener::pause());
    engine::AudioListener::SetPause(false);
    eng.Step(29);
    EXPECT_TRUE(source->isPlaying());
    eng.Step(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, SpatialSourcesPanTowardsTheirSideOfTheListener) {
    GameObject::Create("ears")->AddComponent<engine::AudioListener>();
    AudioSource* source = MakeSource(Constant(1.0f, 0.5f));
    source->transform().SetPosition(engine::Vector3(5.0f, 0.0f, 0.0f));  // to the listener's right
    source->spatialBlend = 1.0f;
    source->Play();
    eng.Step(2);  // pan is worked out after LateUpdate and reaches the voice next frame
    engine::AudioMixer& mixer = engine::AudioSystem::Get().Mixer();
    // Lets any gain ramp finish, so the block after it is steady.
    audiotest::RenderFrames(mixer, 256);
    const std::vector<float> out = audiotest::RenderFrames(mixer, 256);
    // The near side keeps the full 0.5, and the far side keeps a fifth of it, 0.1, rather than
    // falling silent as it does with panStereo at its limit.
    EXPECT_NEAR(out[2 * 255 + 1], 0.5f, 1e-4);
    EXPECT_NEAR(out[2 * 255], 0.5f * 0.2f, 1e-3);
}

}  // namespace
