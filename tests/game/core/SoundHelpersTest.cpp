/*
 * Runs the two clip-playing helpers on a real AudioSource and checks the order in which they start
 * their clips. Each test builds an object with a source and a helper, gives the helper short
 * clips, and lets Listen step the engine and note each start. The checks then count names, so they
 * hold for whatever shuffle the seeded random generator produces.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/RandomAudio.h"
#include "game/core/RandomSortAudioList.h"

namespace game::test {
namespace {

// The length comes from the sample count: 0.2 seconds at 8000 samples a second is 1600 samples.
engine::AudioClipPtr Clip(const std::string& name, float seconds) {
    return engine::AudioClip::Create(name, 1, 8000,
                                     std::vector<float>(static_cast<size_t>(8000 * seconds), 0.1f));
}

class SoundHelpersTest : public ::testing::Test {
protected:
    SoundHelpersTest() { engine::Log::SetQuiet(true); }
    ~SoundHelpersTest() override { engine::Log::SetQuiet(false); }
    // Names of the clips the source starts, in order, over the given frames.
    std::vector<std::string> Listen(engine::AudioSource& source, int frames) {
        std::vector<std::string> heard;
        bool wasPlaying = false;
        const engine::AudioClip* last = nullptr;
        float lastTime = 0.0f;
        for (int f = 0; f < frames; ++f) {
            // The source is looked at once a frame, so two starts within one frame would be noted
            // as one. Clips therefore have to last longer than a frame.
            eng.Step(1);
            const bool playing = source.isPlaying();
            // A new start shows as a new clip or as the play position jumping back.
            if (playing && (!wasPlaying || source.clip.get() != last || source.time() < lastTime)) {
                heard.push_back(source.clip->name());
            }
            wasPlaying = playing;
            last = source.clip.get();
            lastTime = source.time();
        }
        return heard;
    }
    engine::Engine eng{engine::EngineSettings{.headless = true, .seed = 5, .seeded = true}};
};

TEST_F(SoundHelpersTest, RandomAudioPlaysEachClipOnceAfterItsOpeningClip) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        eng.GetRandom().Seed(seed);
        engine::GameObject* go = engine::GameObject::Create("announcer" + std::to_string(seed));
        auto* source = go->AddComponent<engine::AudioSource>();
        // Playing on awake is off, so that the first clip heard is one the helper started.
        source->playOnAwake = false;
        auto* random = go->AddComponent<RandomAudio>();
        random->clips = {Clip("a", 0.2f), Clip("b", 0.2f), Clip("c", 0.2f)};
        const auto heard = Listen(*source, 120);
        ASSERT_EQ(heard.size(), 4u) << "the opening clip, then each clip once";
        std::map<std::string, int> counts;
        // The opening clip is left out, since it is also one of the three and comes round again.
        // Three different names among the three later starts mean one play each.
        for (size_t i = 1; i < heard.size(); ++i) counts[heard[i]]++;
        EXPECT_EQ(counts.size(), 3u);
        EXPECT_FALSE(source->isPlaying()) << "then silence";
        // The object is removed before the next seed, so each announcer is heard alone.
        engine::Destroy(go);
        eng.Step(1);
    }
}

TEST_F(SoundHelpersTest, FanSongsGoRoundInShuffledRoundsWithoutRepeats) {
    engine::GameObject* go = engine::GameObject::Create("fans");
    auto* source = go->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    auto* list = go->AddComponent<RandomSortAudioList>();
    list->fanClips = {Clip("s0", 0.1f), Clip("s1", 0.1f), Clip("s2", 0.1f), Clip("s3", 0.1f)};
    const auto heard = Listen(*source, 60 * 4);
    ASSERT_GE(heard.size(), 20u);
    // Only complete rounds of four are counted; listening may stop in the middle of the last one.
    for (size_t round = 0; round + 4 <= heard.size(); round += 4) {
        std::map<std::string, int> counts;
        for (size_t i = round; i < round + 4; ++i) counts[heard[i]]++;
        EXPECT_EQ(counts.size(), 4u) << "every song once in round " << round / 4;
    }
    // Rounds are shuffled separately, so this also covers the join, where the last song of one
    // round could open the next.
    for (size_t i = 1; i < heard.size(); ++i) EXPECT_NE(heard[i], heard[i - 1]) << "at " << i;
}

}  // namespace
}  // namespace game::test
