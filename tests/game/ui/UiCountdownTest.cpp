/*
 * Tests the countdown from its rounding rule up to its behaviour over time. The fixture steps at
 * 60 frames to the second, so a start of three seconds is due after 180 unscaled frames, and the
 * checks sit just before, on and long after that frame. Text, running state and number of calls
 * are compared together, since they have to change in the same frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/ui/UiCountdown.h"
#include "game/ui/UiKit.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace game::test {
namespace {

using Clock = UiCountdown::Clock;
using UiCountdownTest = uitest::UiFixture;

// Rounding up keeps 0 for a finished countdown: a single tick left still shows 1, and 89.5 seconds
// show 90. A negative rest shows 0.
TEST(UiCountdownSeconds, RoundUpToWholeSeconds) {
  const struct {
    engine::Ticks left;
    int shown;
  } cases[] = {{-5, 0},
               {0, 0},
               {1, 1},
               {engine::kTicksPerSecond, 1},
               {engine::kTicksPerSecond + 1, 2},
               {engine::SecondsToTicks(89.5), 90}};
  for (const auto &c : cases)
    EXPECT_EQ(UiCountdown::WholeSeconds(c.left), c.shown) << c.left;
}

TEST_F(UiCountdownTest, ACountdownShowsWholeSecondsAndCallsBackOnceAtZero) {
  struct Checkpoint {
    int frames; // since the start
    const char *shown;
    int calls;
  };
  // At double speed the scaled clock needs 90 frames for three seconds, while the unscaled one
  // keeps to 180. With the scale at 0 the scaled clock stays at 3 and the unscaled one runs on.
  const struct {
    const char *what;
    Clock clock;
    float scale;
    std::vector<Checkpoint> checkpoints;
  } cases[] = {
      {"scaled",
       Clock::Scaled,
       1.0f,
       {{1, "3", 0},
        {60, "2", 0},
        {179, "1", 0},
        {180, "0", 1},
        {400, "0", 1}}},
      {"scaled, double speed",
       Clock::Scaled,
       2.0f,
       {{30, "2", 0}, {89, "1", 0}, {90, "0", 1}, {200, "0", 1}}},
      {"scaled, paused", Clock::Scaled, 0.0f, {{1, "3", 0}, {400, "3", 0}}},
      {"unscaled, paused",
       Clock::Unscaled,
       0.0f,
       {{60, "2", 0}, {179, "1", 0}, {180, "0", 1}, {400, "0", 1}}},
      {"unscaled, double speed",
       Clock::Unscaled,
       2.0f,
       {{90, "2", 0}, {180, "0", 1}}},
  };
  for (const auto &c : cases) {
    engine::GameObject *canvas = UiKit::Canvas("Screen", 0);
    UiCountdown *countdown =
        UiCountdown::Create(canvas->transform(), "ShotClock", 48, c.clock);
    int calls = 0;
    countdown->onFinished.AddListener([&calls] { ++calls; });
    engine::Time::SetTimeScale(c.scale);
    countdown->Start(3.0f);
    EXPECT_EQ(countdown->GetComponent<engine::Text>()->text(), "3") << c.what;
    int frames = 0;
    for (const Checkpoint &p : c.checkpoints) {
      // Checkpoints count from the start, so just the difference is stepped: from 60 to 179 that
      // is 119 frames.
      eng.Step(p.frames - frames);
      frames = p.frames;
      EXPECT_EQ(countdown->GetComponent<engine::Text>()->text(), p.shown)
          << c.what << " at frame " << frames;
      EXPECT_EQ(calls, p.calls) << c.what << " at frame " << frames;
      // It runs exactly as long as the call has not come.
      EXPECT_EQ(countdown->IsRunning(), p.calls == 0)
          << c.what << " at frame " << frames;
    }
    engine::Time::SetTimeScale(1.0f);
    engine::Destroy(canvas);
    eng.Step(1);
  }
}

TEST_F(UiCountdownTest,
       ACountdownMayBeStartedAgainFromItsCallBackOrStoppedWithoutOne) {
  engine::GameObject *canvas = UiKit::Canvas("Screen", 0);
  UiCountdown *countdown = UiCountdown::Create(canvas->transform(), "ShotClock",
                                               48, Clock::Unscaled);
  int calls = 0;
  // Restarts on the first call alone; without the condition the countdown would renew itself for
  // ever.
  countdown->onFinished.AddListener([&] {
    if (++calls == 1)
      countdown->Start(1.0f);
  });
  countdown->Start(1.0f);
  eng.Step(60);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(countdown->IsRunning());
  // The new start survives the end of the old run and has its full second left.
  EXPECT_EQ(countdown->SecondsLeft(), 1);
  eng.Step(60);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(countdown->IsRunning());

  countdown->Start(2.0f);
  eng.Step(30);
  countdown->Stop();
  eng.Step(200);
  EXPECT_EQ(calls, 2) << "stopped: no call back";
  // Stopped after half a second, with 1.5 seconds left, the text keeps the rounded-up 2.
  EXPECT_EQ(countdown->GetComponent<engine::Text>()->text(), "2");
}

} // namespace
} // namespace game::test
