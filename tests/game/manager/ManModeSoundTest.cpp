/*
 * Checks the match's sound effects: a controller picks one of several takes from a numbered set
 * and plays it on an object of its own. The fixture makes the takes silent and ready beforehand,
 * so the tests can follow which clip plays and how long each object lives by stepping the engine.
 * The synthesis switch is shared by the whole process, so the fixture turns it off on entry and on
 * again on exit. The timing test stays outside the fixture because it needs takes that have not
 * been prepared.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/core/EffectSound.h"
#include "game/manager/ManModeSound.h"
#include "game/manager/ManModeSoundController.h"

namespace game::test {
namespace {

using Controller = ManModeSoundController;

// A headless match screen's sound: synthesis off, as in every headless run, and every take made
// (silent, so at once) before the first sound is asked for.
class ManModeSounds : public ::testing::Test {
protected:
    ManModeSounds() {
        // This has to come before the takes are asked for: they are then made silent and at once,
        // and the later tests find a clip ready on the first call.
        engine::AudioClip::SetSynthesisEnabled(false);
        for (int num = 0; num < Controller::kSets; ++num) {
            for (const std::string& name : Controller::SoundNames(num)) EffectSound::Take(name);
        }
        sounds = engine::GameObject::Create("ManModeSounds")->AddComponent<Controller>();
    }
    ~ManModeSounds() override { engine::AudioClip::SetSynthesisEnabled(true); }

    // The object played last, or null when nothing was played or that object is already gone. The
    // pointer is good only until the clip ends, since the object goes with it.
    ManModeSound* Last() const {
        return sounds->tempManModeSoundO ? sounds->tempManModeSoundO->GetComponent<ManModeSound>() : nullptr;
    }
    // Gives an empty string when a link on the way to the clip is missing, so a failed play shows
    // up as a wrong name and not as a crash.
    std::string LastClip() const {
        const ManModeSound* sound = Last();
        return sound && sound->audioSource && sound->audioSource->clip ? sound->audioSource->clip->name()
                                                                       : "";
    }
    int SoundObjects() const { return static_cast<int>(engine::FindObjectsOfType<ManModeSound>().size()); }
    engine::AudioMixer& Mixer() const { return engine::AudioSystem::Get().Mixer(); }

    // Built before the constructor's body runs and destroyed after the destructor's, so the engine
    // is there for the whole life of `sounds`.
    engine::Engine eng{engine::EngineSettings{.headless = true, .seed = 21, .seeded = true}};
    Controller* sounds = nullptr;
};

// Goes through each set twice, once by its named method and once by its number, and so ties the
// two together: a number wired to the wrong set fails on the clip's name.
TEST_F(ManModeSounds, EveryOperationPlaysEveryTakeOfItsOwnSet) {
    struct Case {
        int num;
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        void (*play)(Controller&);
        const char* sound;
    };
    const Case cases[] = {
        {0, [](Controller& c) { c.PlayGoalSounds(); }, "match_goal"},
        {1, [](Controller& c) { c.PlayAutSounds(); }, "match_aut"},
        {2, [](Controller& c) { c.PlayOffsideSounds(); }, "match_offside"},
        {3, [](Controller& c) { c.PlayFreekickSounds(); }, "match_freekick"},
        {4, [](Controller& c) { c.PlayPenaltySounds(); }, "match_penalty"},
        {5, [](Controller& c) { c.PlayStartWhistleSounds(); }, "match_start_whistle"},
        {6, [](Controller& c) { c.PlayRedSounds(); }, "match_red_card"},
        {7, [](Controller& c) { c.PlayYellowSounds(); }, "match_yellow_card"},
        {8, [](Controller& c) { c.PlayYuuhSounds(); }, "match_yuuh"},
        {9, [](Controller& c) { c.PlayRefWhistleSounds(); }, "match_ref_whistle"},
        {10, [](Controller& c) { c.PlayFinalRefWhistleSounds(); }, "match_final_whistle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sound);
        const std::vector<std::string> takes = Controller::SoundNames(c.num);
        ASSERT_GE(takes.size(), 3u) << "a set of one would repeat itself";
        for (const bool byNumber : {false, true}) {
            std::set<std::string> heard;
            std::string previous;
            int changes = 0;
            // Forty calls leave room for each take of a small set to come up; the set of names
            // heard must then equal the set's own list.
            for (int call = 0; call < 40; ++call) {
                if (byNumber) {
                    sounds->PlayThisSound(c.num);
                } else {
                    c.play(*sounds);
                }
                const std::string clip = LastClip();
                // `rfind` from position 0 is a prefix test. The underscore is part of the prefix,
                // so a set whose name merely begins the same way does not pass.
                ASSERT_TRUE(clip.rfind(std::string(c.sound) + "_", 0) == 0) << clip;
                ASSERT_EQ(Last()->audioSource->group, engine::AudioGroup::Effects);
                heard.insert(clip);
                // The first call has nothing before it to compare with, which leaves 39
                // comparisons, and more than 10 must differ. Three takes played in three long runs
                // would be heard in full yet give only 2 changes.
                changes += call > 0 && clip != previous;
                previous = clip;
            }
            EXPECT_EQ(heard, std::set<std::string>(takes.begin(), takes.end()));
            EXPECT_GT(changes, 10) << "the takes come round in a fixed order or stick";
        }
    }
}

TEST_F(ManModeSounds, OtherNumbersPlayNothing) {
    // One below the range, the first number past it and one far beyond. Nothing was played before,
    // so the controller's last object must still be unset.
    for (const int num : {-1, Controller::kSets, 99}) {
        sounds->PlayThisSound(num);
        EXPECT_FALSE(sounds->tempManModeSoundO) << num;
    }
    EXPECT_EQ(SoundObjects(), 0);
}

// Two goals in quick succession, then a whistle: all three sound together, and each object goes
// once its own clip has played out.
TEST_F(ManModeSounds, SoundsOverlapAndEachGoesWhenItsClipEnds) {
    sounds->PlayGoalSounds();
    ManModeSound* first = Last();
    // The 6 frames put the second goal a tenth of a second after the first, so their clips overlap
    // without starting together.
    eng.Step(6);
    sounds->PlayGoalSounds();
    ManModeSound* second = Last();
    sounds->PlayRefWhistleSounds();
    ManModeSound* whistle = Last();
    ASSERT_TRUE(first && second && whistle);
    EXPECT_NE(first, second);
    eng.Step(1);
    EXPECT_EQ(SoundObjects(), 3);
    EXPECT_EQ(Mixer().ActiveVoiceCount(), 3);
    for (ManModeSound* s : {first, second, whistle}) EXPECT_TRUE(s->audioSource->isPlaying());

    // These handles turn false once their object is destroyed. The raw pointers do not, so they
    // must not be used after the long steps below.
    const engine::Ref<engine::GameObject> whistleObject(&whistle->gameObject());
    const engine::Ref<engine::GameObject> firstObject(&first->gameObject());
    const engine::Ref<engine::GameObject> secondObject(&second->gameObject());
    // The lengths are read now, while the sources still exist.
    const float whistleSeconds = whistle->audioSource->clip->length();
    const float goalSeconds = first->audioSource->clip->length();
    // The check below needs a moment when the whistle is over and the goals still sound, so the
    // whistle must be clearly the shorter clip.
    ASSERT_LT(whistleSeconds + 0.2f, goalSeconds);
    // Seconds times 60 gives the frames, plus a tenth of a second: a 0.5 s clip would be stepped
    // for 36.
    eng.Step(static_cast<int>((whistleSeconds + 0.1f) * 60.0f));
    EXPECT_FALSE(whistleObject);
    EXPECT_TRUE(firstObject && secondObject) << "a goal sound was cut off by the whistle";
    eng.Step(static_cast<int>((goalSeconds + 0.1f) * 60.0f));
    EXPECT_FALSE(firstObject);
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(SoundObjects(), 0);
}

// Headless: every clip is a silent stand-in of the real take's length, and which take plays never
// moves the game's generator that the match's seeded draws come from.
TEST_F(ManModeSounds, HeadlessSoundsAreSilentAndLeaveTheGamesDrawsAlone) {
    // The first draw after seed 77 is noted and the seed set again. If choosing a take used the
    // game's generator even once, the draw after the loop would come from further along the
    // sequence.
    engine::Random::InitState(77);
    const int expected = engine::Random::Range(0, 1 << 30);
    engine::Random::InitState(77);
    for (int num = 0; num < Controller::kSets; ++num) {
        for (int call = 0; call < 5; ++call) {
            sounds->PlayThisSound(num);
            const engine::AudioClipPtr& clip = Last()->audioSource->clip;
            ASSERT_TRUE(clip);
            EXPECT_TRUE(clip->silent()) << clip->name();
            EXPECT_NEAR(clip->length(), engine::SoundLibrary::FindEntry(clip->name())->seconds, 0.001);
        }
    }
    EXPECT_EQ(engine::Random::Range(0, 1 << 30), expected);
}

// With synthesis on, the first sounds of a run are asked for before the worker has made any take:
// the frame must not wait for a synthesis that takes tenths of a second.
TEST(ManModeSoundTiming, AnUnmadeTakeNeverStallsTheFrame) {
    engine::Engine eng{engine::EngineSettings{.headless = true, .seed = 3, .seeded = true}};
    auto* sounds = engine::GameObject::Create("ManModeSounds")->AddComponent<Controller>();
    // A steady clock cannot jump when the system time is adjusted, so the difference is real
    // elapsed time.
    const auto start = std::chrono::steady_clock::now();
    for (int num = 0; num < Controller::kSets; ++num) sounds->PlayThisSound(num);
    const auto spent = std::chrono::steady_clock::now() - start;
    const double milliseconds = std::chrono::duration<double, std::milli>(spent).count();
    EXPECT_LT(milliseconds, 50.0);
}

}  // namespace
}  // namespace game::test
