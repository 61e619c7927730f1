/*
 * Checks the banner in two layers: first the plain rules that turn a kick into a word and a time
 * into a pose, then the live component that uses them. The rule tests need no engine and pass the
 * seconds in directly, while the component tests step the fixture frame by frame and watch the
 * message, the showing state and the flash image. Durations come from the constants of
 * BannerMotion, so the tests follow when the timing is tuned.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/ui/BannerMotion.h"
#include "game/ui/OutcomeBanner.h"
#include "game/ui/UiKit.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace game::test {
namespace {

// A goal outranks a save and the post, and a save outranks the post. A time-out without a goal
// gives no banner even when the ball was also saved and hit the post.
TEST(OutcomeBannerRule, ADecidedKickNamesItsOutcomeAndATimeOutNone) {
    const struct {
        bool goal, timedOut, saved, post;
        const char* shown;  // nullptr: no banner
    } cases[] = {
        {true, false, false, false, "GOAL!"},
        {true, false, false, true, "GOAL!"},  // in off the post
        {true, false, true, false, "GOAL!"},  // through the keeper's hands
        {false, false, true, false, "SAVED!"},
        {false, false, true, true, "SAVED!"},  // the keeper touched it first
        {false, false, false, true, "POST!"},
        {false, false, false, false, "MISSED"},
        {false, true, false, false, nullptr},
        {false, true, true, true, nullptr},
    };
    for (const auto& c : cases) {
        const auto outcome = OutcomeBanner::Of(c.goal, c.timedOut, c.saved, c.post);
        // The four flags as digits, so a failure on "1001" points to the goal that went in off the
        // post.
        const std::string label = std::to_string(c.goal) + std::to_string(c.timedOut) +
                                  std::to_string(c.saved) + std::to_string(c.post);
        // Stops the test when a banner is missing or unexpected, because a null text must not
        // reach the comparison below.
        ASSERT_EQ(outcome.has_value(), c.shown != nullptr) << label;
        if (outcome) {
            EXPECT_EQ(OutcomeBanner::TextOf(*outcome), c.shown) << label;
        }
    }
}

TEST(BannerMotionRule, PopsInHoldsAndFadesWithinItsTime) {
    using M = BannerMotion;
    // Each row gives a range for scale and alpha. Where the pose is exact both ends are equal;
    // halfway through the pop-in the scale may lie anywhere from 0.9 to the start scale, but alpha
    // must already be almost full. The shown span includes time 0 and excludes kTotal.
    const struct {
        float seconds;
        bool shown;
        float minScale, maxScale, minAlpha, maxAlpha;
    } cases[] = {
        {-0.01f, false, 1.0f, 1.0f, 0.0f, 0.0f},
        {0.0f, true, M::kStartScale, M::kStartScale, 0.0f, 0.0f},  // starts big and clear
        {M::kIn * 0.5f, true, 0.9f, M::kStartScale, 0.99f, 1.0f},
        {M::kIn, true, 1.0f, 1.0f, 1.0f, 1.0f},  // landed at its own size
        {M::kIn + M::kHold * 0.5f, true, 1.0f, 1.0f, 1.0f, 1.0f},
        {M::kIn + M::kHold + M::kOut * 0.5f, true, 1.0f, 1.0f, 0.49f, 0.51f},
        {M::kTotal, false, 1.0f, 1.0f, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        const BannerMotion::Pose pose = BannerMotion::At(c.seconds, false);
        EXPECT_EQ(pose.shown, c.shown) << c.seconds;
        // The small margin absorbs float rounding in rows whose lower and upper bounds are the
        // same.
        EXPECT_GE(pose.scale, c.minScale - 1e-4f) << c.seconds;
        EXPECT_LE(pose.scale, c.maxScale + 1e-4f) << c.seconds;
        EXPECT_GE(pose.alpha, c.minAlpha - 1e-4f) << c.seconds;
        EXPECT_LE(pose.alpha, c.maxAlpha + 1e-4f) << c.seconds;
    }
    // Only a goal flashes, and only at the start.
    EXPECT_GT(BannerMotion::At(0.0f, true).flash, 0.5f);
    // The same moment without a goal must give exactly zero, not just a weak flash.
    EXPECT_EQ(BannerMotion::At(0.0f, false).flash, 0.0f);
    EXPECT_EQ(BannerMotion::At(M::kFlashSeconds, true).flash, 0.0f);
    // Rises only as it fades.
    EXPECT_EQ(BannerMotion::At(M::kIn + M::kHold, false).rise, 0.0f);
    // Just before the end the rise must have covered more than nine tenths of kRise.
    EXPECT_GT(BannerMotion::At(M::kTotal - 0.01f, false).rise, M::kRise * 0.9f);
}

// The scale starts at 1, reaches kPopScale a quarter of the way through and is back at 1 at the
// end, so the score is left at its own size. The glow starts full and has gone by then.
TEST(BannerMotionRule, TheScorePopRisesAndSettlesBack) {
    EXPECT_FLOAT_EQ(BannerMotion::PopScale(0.0f), 1.0f);
    EXPECT_NEAR(BannerMotion::PopScale(BannerMotion::kPopSeconds * 0.25f), BannerMotion::kPopScale, 1e-4f);
    EXPECT_FLOAT_EQ(BannerMotion::PopScale(BannerMotion::kPopSeconds), 1.0f);
    EXPECT_FLOAT_EQ(BannerMotion::PopGlow(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(BannerMotion::PopGlow(BannerMotion::kPopSeconds), 0.0f);
}

using OutcomeBannerTest = uitest::UiFixture;

// The banner runs on real time: play may be slowed or frozen behind it, and it must still go.
TEST_F(OutcomeBannerTest, ShowsTheWordThenGoesOnRealTimeWhateverTheTimeScale) {
    // The banner's life in frames, at 60 frames to the second.
    const int frames = static_cast<int>(BannerMotion::kTotal * 60.0f);
    for (const float scale : {1.0f, 0.0f, 0.25f}) {
        engine::GameObject* canvas = UiKit::Canvas("Hud", 10);
        OutcomeBanner* banner = OutcomeBanner::Create(canvas->transform());
        EXPECT_FALSE(banner->IsShowing());
        engine::Time::SetTimeScale(scale);
        banner->Show(ShotOutcome::Saved);
        EXPECT_EQ(banner->Message(), "SAVED!");
        // Two frames short of the end it must still show; three more bring it one frame past the
        // end, so rounding of the frame count cannot decide the result.
        eng.Step(frames - 2);
        EXPECT_TRUE(banner->IsShowing()) << "scale " << scale;
        eng.Step(3);
        EXPECT_FALSE(banner->IsShowing()) << "scale " << scale;
        EXPECT_EQ(banner->Message(), "");
        // The time scale is shared by the whole engine, so it is put back before the next round
        // builds its own banner.
        engine::Time::SetTimeScale(1.0f);
        engine::Destroy(canvas);
        eng.Step(1);
    }
}

// A second kick decided while the first banner shows replaces it and starts its own time.
TEST_F(OutcomeBannerTest, ANewOutcomeReplacesTheOneShowingAndOnlyAGoalFlashes) {
    engine::GameObject* canvas = UiKit::Canvas("Hud", 10);
    OutcomeBanner* banner = OutcomeBanner::Create(canvas->transform());
    // The flash is drawn by the image on the banner's own object, and its alpha is the w of the
    // colour.
    auto* flash = banner->GetComponent<engine::Image>();
    banner->Show(ShotOutcome::Goal);
    eng.Step(1);
    EXPECT_GT(flash->color().w, 0.3f);
    eng.Step(60);
    banner->Show(ShotOutcome::Post);
    EXPECT_EQ(banner->Message(), "POST!");
    eng.Step(1);
    EXPECT_EQ(flash->color().w, 0.0f);
    // By now the second banner has run four frames less than its full time, but the first was
    // started 61 frames earlier. Had the clock not started afresh, the banner would be gone.
    eng.Step(static_cast<int>(BannerMotion::kTotal * 60.0f) - 5);
    EXPECT_TRUE(banner->IsShowing());
}

}  // namespace
}  // namespace game::test
