/*
 * Tests the ten-second shot clock by handing it time directly, with no engine or frames. Start
 * zeroes and runs it, Tick counts only while it runs, and Stop freezes the time reached.
 */
#include <gtest/gtest.h>

#include "game/pitch/ShotClock.h"

namespace game::test {
namespace {

// Uses a single tick, so the elapsed time is exactly the number in the table and adds no rounding
// at the limits.
ShotClock After(float seconds) {
    ShotClock clock;
    clock.Start();
    clock.Tick(seconds);
    return clock;
}

TEST(ShotClock, ShowsTheWholeSecondsLeftWithHalvesToTheEvenNumber) {
    // A time of 0.5 leaves 9.5 and shows 10, while 1.5 leaves 8.5 and shows 8.
    const struct {
        float elapsed;
        int shown;
    } cases[] = {{0.0f, 10}, {0.4f, 10}, {0.5f, 10}, {1.5f, 8}, {2.5f, 8},
                 {4.6f, 5},  {5.0f, 5},  {9.4f, 1},  {9.6f, 0}, {10.0f, 0}};
    for (const auto& c : cases) EXPECT_EQ(After(c.elapsed).SecondsShown(), c.shown) << c.elapsed;
}

TEST(ShotClock, GoesOnScreenPastFiveSecondsAndRunsOutPastTen) {
    // Both limits are strict: exactly 5 is still hidden and exactly 10 has not expired.
    const struct {
        float elapsed;
        bool shown;
        bool expired;
    } cases[] = {{0.0f, false, false}, {4.99f, false, false}, {5.0f, false, false},
                 {5.01f, true, false}, {10.0f, true, false},  {10.01f, true, true}};
    for (const auto& c : cases) {
        const ShotClock clock = After(c.elapsed);
        EXPECT_EQ(clock.Shown(), c.shown) << c.elapsed;
        EXPECT_EQ(clock.Expired(), c.expired) << c.elapsed;
        EXPECT_TRUE(clock.Running()) << c.elapsed;  // running out is the HUD's to act on
    }
}

// A shot stops the clock: it must not run out behind the kick, and the next kick starts afresh.
TEST(ShotClock, AStoppedClockHoldsItsTimeAndAStartBeginsAgain) {
    ShotClock clock;
    clock.Tick(3.0f);
    EXPECT_FALSE(clock.Running());
    EXPECT_EQ(clock.Elapsed(), 0.0f) << "a clock never started does not count";

    clock.Start();
    clock.Tick(4.0f);
    clock.Stop();
    // Counted, this would make 13 seconds and expire the clock.
    clock.Tick(9.0f);
    EXPECT_FALSE(clock.Running());
    EXPECT_EQ(clock.Elapsed(), 4.0f);
    EXPECT_FALSE(clock.Expired());

    clock.Start();
    EXPECT_TRUE(clock.Running());
    EXPECT_EQ(clock.Elapsed(), 0.0f);
    EXPECT_EQ(clock.SecondsShown(), 10);
    EXPECT_FALSE(clock.Shown());
}

}  // namespace
}  // namespace game::test
