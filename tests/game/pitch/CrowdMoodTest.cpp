#include <gtest/gtest.h>

#include "game/pitch/CrowdMood.h"

namespace game::test {
namespace {

using Moment = CrowdMood::Moment;

CrowdMood After(std::initializer_list<Moment> moments, float quietSeconds) {
    CrowdMood mood;
    for (Moment m : moments) mood.React(m);
    for (float t = 0.0f; t < quietSeconds; t += 0.1f) mood.Step(0.1f);
    return mood;
}

// The bigger the moment, the louder the stands: a goal over a near miss over a save over a miss.
TEST(CrowdMood, TheMurmurSwellsWithTheSizeOfTheMoment) {
    const Moment bigToSmall[] = {Moment::Goal, Moment::NearMiss, Moment::Save, Moment::Miss};
    float louder = 10.0f;
    const float calm = CrowdMood().BedVolume();
    for (Moment m : bigToSmall) {
        SCOPED_TRACE(static_cast<int>(m));
        const CrowdMood mood = After({m}, 0.0f);
        EXPECT_GT(mood.BedVolume(), calm);
        EXPECT_LT(mood.BedVolume(), louder);
        louder = mood.BedVolume();
        EXPECT_NEAR(After({m}, 10.0f).BedVolume(), calm, 1e-4f) << "still roaring after ten quiet seconds";
    }
}

// The fans sing between kicks: not over the roar or the groan, not while a kicker runs up, and
// the hush of a run-up that never ends in a kick does not last for ever.
TEST(CrowdMood, SongsComeBetweenKicks) {
    struct Case {
        std::initializer_list<Moment> moments;
        float quietSeconds;
        bool singing;
    };
    const Case cases[] = {
        {{}, 0.0f, true},
        {{Moment::Goal}, 1.0f, false},
        {{Moment::Goal}, CrowdMood::kReactionSeconds + 0.5f, true},
        {{Moment::Save}, 2.0f, false},
        {{Moment::Miss}, CrowdMood::kReactionSeconds + 0.5f, true},
        {{Moment::Goal, Moment::RunUp}, CrowdMood::kReactionSeconds + 0.5f, false},
        {{Moment::RunUp}, CrowdMood::kLongestRunUp - 1.0f, false},
        {{Moment::RunUp}, CrowdMood::kLongestRunUp + 0.5f, true},
        {{Moment::RunUp, Moment::Goal}, CrowdMood::kReactionSeconds + 0.5f, true},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const CrowdMood mood = After(cases[i].moments, cases[i].quietSeconds);
        EXPECT_EQ(mood.SongsWanted(), cases[i].singing);
        EXPECT_EQ(mood.SongVolume() > 0.0f, cases[i].singing);
    }
}

// Each moment makes the fans sing louder; a quiet spell cools them back to their quietest.
TEST(CrowdMood, ChantsRiseWithEventsAndFallWhenNothingHappens) {
    const float wait = CrowdMood::kReactionSeconds + 0.5f;
    const float calm = After({}, wait).SongVolume();
    const float afterMiss = After({Moment::Miss}, wait).SongVolume();
    const float afterGoal = After({Moment::Goal}, wait).SongVolume();
    const float afterTwo = After({Moment::Goal, Moment::Goal}, wait).SongVolume();
    EXPECT_GT(afterMiss, calm);
    EXPECT_GT(afterGoal, afterMiss);
    EXPECT_GT(afterTwo, afterGoal);
    EXPECT_LE(After({Moment::Goal, Moment::Goal, Moment::Goal, Moment::Goal}, wait).SongVolume(), 1.0f);
    EXPECT_LT(After({Moment::Goal, Moment::Goal}, 30.0f).SongVolume(), afterTwo);
    EXPECT_NEAR(After({Moment::Goal, Moment::Goal}, CrowdMood::kCoolingSeconds + 1.0f).SongVolume(), calm, 1e-4f);
}

}  // namespace
}  // namespace game::test
