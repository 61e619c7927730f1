/*
 * Each case opens the rating prompt with RatePanel, clicks one button and steps the engine so that
 * the click lands. It then compares the flag in memory, the flag in the save and the open_url
 * events with the case's expectations. A second RatePanel call shows whether the answer lasts.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiTest.h"
#include "game/frontend/RateUs.h"

namespace game::test {
namespace {

struct AnswerCase {
    const char* button;
    // True for the never button too: the flag stops further prompts and does not mean the store
    // was opened.
    bool rated;
    bool opensStore;
};

class RateUsAnswers : public MenuFixture, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(RateUsAnswers, AreSavedAndDecideWhetherToAskAgain) {
    const AnswerCase& c = GetParam();
    Launch(3);
    Gm().RatePanel();
    run->Step(2);
    ASSERT_EQ(engine::FindObjectsOfType<RateUs>().size(), 1u);
    ASSERT_TRUE(engine::UiTest::Click(c.button));
    run->Step(3);
    EXPECT_TRUE(engine::FindObjectsOfType<RateUs>().empty()) << "the prompt closes";
    EXPECT_EQ(Gm().isRated, c.rated);
    EXPECT_EQ(SavedNow().isRated, c.rated) << "saved at once";
    const auto opened = Events("open_url");
    if (c.opensStore) {
        // Asserted, not expected, so that opened[0] is never read from an empty list.
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0]["url"], "https://play.google.com/store/apps/details?id=com.stoppagetime.game");
    } else {
        EXPECT_TRUE(opened.empty());
    }
    // The next match end asks again only after "later".
    Gm().RatePanel();
    run->Step(2);
    EXPECT_EQ(engine::FindObjectsOfType<RateUs>().size(), c.rated ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(RateUsButtons, RateUsAnswers,
                         ::testing::Values(AnswerCase{"RateNeverButton", true, false},
                                           AnswerCase{"RateLaterButton", false, false},
                                           AnswerCase{"RateNowButton", true, true}));

}  // namespace
}  // namespace game::test
