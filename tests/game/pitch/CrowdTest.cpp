/*
 * Tests how the crowd answers a shoot-out: which clip and intensity a reaction gets, and which
 * team's flags the stands wave. The clip tests call static functions of TribunSound with a fixed
 * seed and sample many draws, since the pick is random within a range. Another test runs the sound
 * component in a headless engine. The flag tests build small stands, let TribunManager colour or
 * switch them, and read back materials and active states.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/pitch/TribunManager.h"
#include "game/pitch/TribunSound.h"

namespace game::test {
namespace {

// Both ends are inclusive: {3, 5} allows clips 3, 4 and 5, and {0, 0} allows one clip only.
struct Range {
    int low, high;
};

TEST(Crowd, PenaltyReactionsFollowTheStageOfTheShootout) {
    struct Case {
        int which;
        int shNum;
        Range clips;
    };
    // The pair numbers sit on both sides of the two changes of stage, between 3 and 4 and between
    // 8 and 9. For which 0 the ranges go 3-5, then 1-2, then 0. A which of -1 is expected to act
    // like 0, and 3 and 5 like 2.
    const Case cases[] = {
        {0, 0, {3, 5}},   {0, 3, {3, 5}},   {-1, 2, {3, 5}},   {0, 4, {1, 2}},   {0, 8, {1, 2}},
        {0, 9, {0, 0}},   {0, 14, {0, 0}},  {1, 0, {9, 10}},   {1, 3, {9, 10}},  {1, 4, {7, 8}},
        {1, 8, {7, 8}},   {1, 9, {6, 6}},   {2, 0, {14, 15}},  {5, 3, {14, 15}}, {2, 4, {12, 13}},
        {2, 8, {12, 13}}, {2, 9, {11, 11}}, {3, 20, {11, 11}},
    };
    // One generator serves all the cases in turn, so adding or moving a case changes the draws of
    // those after it.
    engine::RandomGenerator draws(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "which " << c.which << " pair " << c.shNum);
        std::set<int> seen;
        // With at most three clips in a range, 200 fair draws practically never miss one.
        for (int draw = 0; draw < 200; ++draw) {
            const int clip = TribunSound::ClipFor(c.which, c.shNum, draws);
            EXPECT_GE(clip, c.clips.low);
            EXPECT_LE(clip, c.clips.high);
            seen.insert(clip);
        }
        // With the bounds checked above, the number of different clips proves that the whole range
        // turns up: 3 to 5 needs 5 - 3 + 1 = 3.
        EXPECT_EQ(static_cast<int>(seen.size()), c.clips.high - c.clips.low + 1);
    }
}

// Whatever the reaction, a later stage of the shoot-out never sounds calmer than an earlier one.
TEST(Crowd, IntensityRisesOverTheShootout) {
    engine::RandomGenerator draws(5);
    for (const int which : {0, 1, 2}) {
        SCOPED_TRACE(which);
        float quietestLater = 2.0f;
        // Goes backwards so that quietestLater holds the lowest intensity of all the later pairs
        // sampled. Pair 8, for instance, must not be louder than the quietest draw of pairs 9 to
        // 12.
        for (int pair = 12; pair >= 0; --pair) {
            float loudest = 0.0f;
            float quietest = 2.0f;
            for (int draw = 0; draw < 50; ++draw) {
                const float intensity = TribunSound::Intensity(TribunSound::ClipFor(which, pair, draws));
                loudest = std::max(loudest, intensity);
                quietest = std::min(quietest, intensity);
            }
            EXPECT_LE(loudest, quietestLater) << "pair " << pair;
            quietestLater = std::min(quietestLater, quietest);
        }
        // The loop above would accept the same intensity throughout; this strict comparison
        // demands a real rise from pair 0 to pair 9.
        EXPECT_LT(TribunSound::Intensity(TribunSound::ClipFor(which, 0, draws)),
                  TribunSound::Intensity(TribunSound::ClipFor(which, 9, draws)));
    }
}

TEST(Crowd, ReactionsPlayOnTheCrowdSourceAndTheLiveCrowdIsCleared) {
    engine::Engine eng{engine::EngineSettings{.headless = true, .seed = 9, .seeded = true}};
    engine::GameObject* object = engine::GameObject::Create("CrowdSound");
    auto* source = object->AddComponent<engine::AudioSource>();
    // Off, so that isPlaying below can only be the work of the reaction.
    source->playOnAwake = false;
    auto* crowd = object->AddComponent<TribunSound>();
    crowd->audioSource = source;
    EXPECT_EQ(TribunSound::tribunSound, crowd);
    crowd->TribunSoundsPenalty(0, 9);
    // Pair 9 leaves which 0 a single clip, so the result doesn't hang on the seed.
    EXPECT_EQ(crowd->tempRndAudioNum, 0);
    EXPECT_TRUE(crowd->clips[0]);
    EXPECT_TRUE(source->isPlaying());
    crowd->TribunSoundsFreekick(true);
    EXPECT_TRUE(crowd->clips[TribunSound::kFreekickGoal]);
    crowd->PlayThisSound(TribunSound::kClips);  // out of range: nothing, no crash
    engine::Destroy(object);
    eng.Step(1);
    EXPECT_EQ(TribunSound::tribunSound, nullptr);
}

// Stands with flags in groups and flags standing alone. Every flag starts with the blank material,
// which belongs to neither team, so a shown flag that the manager forgets to colour fails the
// checks.
class CrowdStands : public ::testing::Test {
protected:
    static constexpr int kHome = 2;
    static constexpr int kAway = 5;
    static constexpr int kGroups = 8;
    static constexpr int kPerGroup = 3;

    CrowdStands() {
        // Team numbers index this list, so it must reach past kAway. The slots of the other teams
        // stay unset, and a flag coloured from one of them would match neither team.
        stands->flagMats.resize(7);
        stands->flagMats[kHome] = engine::Material::Lit({1, 0, 0, 1});
        stands->flagMats[kAway] = engine::Material::Lit({0, 0, 1, 1});
        stands->leftFlags = Groups("LeftFlags", 2);
        stands->rightFlags = Groups("RightFlags", 2);
        stands->midFlags = Groups("MidFlags", kGroups);
        for (int i = 0; i < 4; ++i) stands->leftStatic.push_back(Flag(nullptr));
        for (int i = 0; i < 4; ++i) stands->rigthStatic.push_back(Flag(nullptr));
        for (int i = 0; i < 60; ++i) stands->midStatic.push_back(Flag(nullptr));
    }

    engine::MeshRenderer* Flag(engine::Transform* parent) {
        return engine::GameObject::Create("Flag", parent)
            ->AddComponent<engine::MeshRenderer>(engine::Primitives::Quad(), blank);
    }
    // Builds side, group and flag as three levels, because the tests take the direct children of a
    // side as its groups.
    engine::GameObject* Groups(const char* name, int groups) {
        engine::GameObject* side = engine::GameObject::Create(name);
        for (int g = 0; g < groups; ++g) {
            engine::GameObject* group = engine::GameObject::Create("Group", &side->transform());
            for (int f = 0; f < kPerGroup; ++f) Flag(&group->transform());
        }
        return side;
    }
    // Collects distinct materials by address, so a size of one means the whole group shares a
    // single material.
    static std::set<engine::Material*> Materials(engine::GameObject* group) {
        std::set<engine::Material*> found;
        for (auto* flag : group->GetComponentsInChildren<engine::MeshRenderer>(true))
            found.insert(flag->material.get());
        return found;
    }

    // Must stay the first member: members are initialised in the order they are declared, and
    // stands already creates a game object.
    engine::Engine eng{engine::EngineSettings{.headless = true, .seed = 11, .seeded = true}};
    std::shared_ptr<engine::Material> blank = engine::Material::Lit({1, 1, 1, 1});
    TribunManager* stands = engine::GameObject::Create("CrowdStands")->AddComponent<TribunManager>();
};

TEST_F(CrowdStands, EachEndGetsOneTeamAndBothTeamsGetAnEnd) {
    std::set<engine::Material*> leftTeams;
    // If either end were equally likely, twenty rounds would all fall the same way about once in
    // 524,288 seeds.
    for (int start = 0; start < 20; ++start) {
        stands->ColorToFans(kHome, kAway);
        const auto left = Materials(stands->leftFlags.Get());
        const auto right = Materials(stands->rightFlags.Get());
        // Fatal, because begin() of an empty set must not be dereferenced below.
        ASSERT_EQ(left.size(), 1u);
        ASSERT_EQ(right.size(), 1u);
        engine::Material* l = *left.begin();
        engine::Material* r = *right.begin();
        const std::set<engine::Material*> both{stands->flagMats[kHome].get(), stands->flagMats[kAway].get()};
        // Accepts the teams either way round but not one team at both ends, since {l, l} shrinks
        // to one element.
        EXPECT_EQ((std::set<engine::Material*>{l, r}), both);
        for (auto& flag : stands->leftStatic) EXPECT_EQ(flag->material.get(), l);
        for (auto& flag : stands->rigthStatic) EXPECT_EQ(flag->material.get(), r);
        for (engine::Transform* group : stands->midFlags->transform().Children()) {
            const auto colours = Materials(&group->gameObject());
            ASSERT_EQ(colours.size(), 1u);  // a group of fans waves one team's flags
            EXPECT_TRUE(both.count(*colours.begin()));
        }
        // Furled flags are inactive, and their material is left unchecked.
        for (auto& flag : stands->midStatic) {
            if (flag->gameObject().activeSelf()) {
                EXPECT_TRUE(both.count(flag->material.get()));
            }
        }
        leftTeams.insert(l);
    }
    EXPECT_EQ(leftTeams.size(), 2u) << "the ends are drawn at random";
}

TEST_F(CrowdStands, TheMiddleMixesBothTeamsAndFurlsSomeFlags) {
    stands->ColorToFans(kHome, kAway);
    std::set<engine::Material*> shown;
    int furled = 0;
    for (auto& flag : stands->midStatic) {
        if (flag->gameObject().activeSelf()) {
            shown.insert(flag->material.get());
        } else {
            ++furled;
        }
    }
    // Exactly two: a shown flag still blank would make a third.
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_GT(furled, 0);
    EXPECT_LT(furled, static_cast<int>(stands->midStatic.size()));
}

TEST_F(CrowdStands, OpenObjectsShowsExactlyOneCrowd) {
    stands->animated = engine::GameObject::Create("AnimatedCrowd");
    stands->likeShit = engine::GameObject::Create("StaticCrowd");
    // Opens a second time to show that the switch also works back from the closed state.
    for (const bool open : {true, false, true}) {
        stands->OpenObjects(open);
        EXPECT_EQ(stands->animated->activeSelf(), open);
        EXPECT_EQ(stands->likeShit->activeSelf(), !open);
    }
}

}  // namespace
}  // namespace game::test
