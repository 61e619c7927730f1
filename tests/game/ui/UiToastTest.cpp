/*
 * Checks how long a toast stays up by stepping the engine frame by frame, 60 frames to the real
 * second. Each case looks one frame before the end and again on the last frame, so a timer that is
 * off by a single frame fails.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/ui/UiToast.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace game::test {
namespace {

using UiToastTest = uitest::UiFixture;

TEST_F(UiToastTest, AToastHidesAfterItsRealTimeWhateverTheTimeScale) {
    for (const float scale : {1.0f, 0.0f, 8.0f}) {
        UiToast* toast = UiToast::Create("Toast");
        engine::Time::SetTimeScale(scale);
        toast->Show("Saved", 2.0f);
        eng.Step(119);  // a frame short of two real seconds
        EXPECT_TRUE(toast->IsShowing()) << "scale " << scale;
        EXPECT_EQ(toast->Message(), "Saved");
        eng.Step(1);
        EXPECT_FALSE(toast->IsShowing()) << "scale " << scale;
        // Each pass makes its own toast, so the old one is destroyed and a frame run before the
        // next scale.
        engine::Destroy(&toast->gameObject());
        eng.Step(1);
    }
}

TEST_F(UiToastTest, ANewerToastReplacesTheOlderAndKeepsItsOwnTime) {
    UiToast* toast = UiToast::Create("Toast");
    toast->Show("Goal kick", 2.0f);
    eng.Step(60);
    toast->Show("Substitution", 1.5f);
    EXPECT_EQ(toast->Message(), "Substitution");
    eng.Step(60);  // two seconds since the first: it no longer decides
    EXPECT_TRUE(toast->IsShowing());
    // 1.5 seconds are 90 frames: 60 + 29 = 89 still shows, one more hides it.
    eng.Step(29);
    EXPECT_TRUE(toast->IsShowing());
    eng.Step(1);
    EXPECT_FALSE(toast->IsShowing());
    // Shown again after hiding, it counts afresh.
    toast->Show("Half time", 0.5f);
    EXPECT_TRUE(toast->IsShowing());
    eng.Step(30);
    EXPECT_FALSE(toast->IsShowing());
}

}  // namespace
}  // namespace game::test
