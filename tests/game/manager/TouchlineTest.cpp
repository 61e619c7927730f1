#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"
#include "game/manager/ManModeButtons.h"
#include "game/manager/RefereeMood.h"
#include "game/manager/RefereeTolerance.h"
#include "game/ui/UiKit.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/game/manager/FakeMatch.h"

namespace game::test {
namespace {

// --- The referee's words ---

TEST(RefereeMoodTest, SaysWhatHeThinksAndKeepsHisWordsAtTheBounds) {
    const struct {
        float v;
        bool afterPress;
        const char* said;  // null: the sentence is left as it was
    } cases[] = {
        {0, false, "He doesn't care about you"},
        {39.9f, true, "He doesn't care about you"},
        {40, true, nullptr},
        {50, false, "You're starting to get attention"},
        {60, false, nullptr},
        {70, false, "His Eyes Are On You"},
        {70, true, "His Eyes On You"},
        {80, true, nullptr},
        {90, true, "He says something with his hand over his mouth"},
        {99, false, "He says something with his hand over his mouth"},
        {99.5f, false, "He showed you a red card "},
        {100, true, "He showed you a red card "},
    };
    for (const auto& c : cases) {
        const auto said = RefereeMood::Sentence(c.v, c.afterPress);
        if (c.said) {
            ASSERT_TRUE(said.has_value()) << c.v;
            EXPECT_EQ(*said, c.said) << c.v;
        } else {
            EXPECT_FALSE(said.has_value()) << c.v;
        }
    }
}

// --- The buttons and the gauge on a screen ---

// The bench and the gauge wired as on the match screen, to a stand-in match, kicked off.
class TouchlineScreen : public uitest::UiFixture {
protected:
    TouchlineScreen() {
        engine::GameObject* canvas = UiKit::Canvas("Touchline", 0);
        match = engine::GameObject::Create("Match")->AddComponent<FakeMatch>();
        engine::Transform& gaugeArea =
            UiKit::Panel(canvas->transform(), "GaugeArea", {0.6f, 0.8f}, {0.98f, 0.98f}, {0, 0, 0, 0})
                ->transform();
        engine::Transform& benchArea =
            UiKit::Panel(canvas->transform(), "BenchArea", {0.6f, 0.02f}, {0.98f, 0.78f}, {0, 0, 0, 0})
                ->transform();
        referee = RefereeTolerance::Create(gaugeArea);
        referee->toleranceValueMinus = 0.0f;
        bench = ManModeButtons::Create(benchArea, 2);
        bench->incNumber = 0.5f;  // two seconds of match time
        bench->refereeTolerance = referee;
        bench->managerModeMatch = match;
        referee->manModeButtons = bench;
        eng.Step(1);
        KickOff(true);
    }

    void KickOff(bool playing) {
        bench->IsPlaying(playing);
        referee->isPlaying = playing;
    }
    bool Tap(int num) { return engine::UiTest::Click("ManagerButton" + std::to_string(num)); }
    // Taps button num: the finger goes down in one frame and lifts in the next.
    void Press(int num) {
        ASSERT_TRUE(Tap(num)) << num;
        eng.Step(2);
    }
    int Covered() const {
        int n = 0;
        for (int i = 0; i < 6; ++i) n += bench->IsCovered(i) ? 1 : 0;
        return n;
    }
    std::string Sentence() const { return referee->refereeSituationT->text(); }

    FakeMatch* match = nullptr;
    RefereeTolerance* referee = nullptr;
    ManModeButtons* bench = nullptr;
};

TEST_F(TouchlineScreen, FivePressesFromACalmRefereeSendTheManagerOff) {
    const char* said[] = {"He doesn't care about you", "He doesn't care about you",
                          "He doesn't care about you", "He doesn't care about you",
                          "He showed you a red card "};
    for (int press = 0; press < 5; ++press) {
        Press(press);
        EXPECT_FLOAT_EQ(referee->toleranceValue, 20.0f * static_cast<float>(press + 1));
        EXPECT_EQ(Sentence(), said[press]) << "press " << press + 1;
        eng.Step(4 * 60);  // refilled
    }
    EXPECT_EQ(match->instructions, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(bench->isRedCard);
    EXPECT_FALSE(referee->isPlaying);
    EXPECT_FLOAT_EQ(referee->toleranceSlider->value(), 100.0f);
    EXPECT_EQ(Covered(), 6);
    // The last pressed button shows full under its cover.
    EXPECT_FLOAT_EQ(bench->FillImage(4, 0)->fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(bench->FillImage(4, 1)->fillAmount(), 1.0f);

    // Sent off for good: a pause and a kick-off, even a set piece's refill, leave him without a say.
    KickOff(false);
    KickOff(true);
    EXPECT_EQ(Covered(), 6);
    bench->ResetValues(true);
    KickOff(true);
    EXPECT_EQ(Covered(), 6);
    Press(5);
    EXPECT_EQ(match->instructions.size(), 5u);
    EXPECT_FLOAT_EQ(referee->toleranceValue, 100.0f);
}

TEST_F(TouchlineScreen, APressLocksTheBenchUntilItsButtonRefillsOnMatchTime) {
    // Two seconds of match time, whatever the speed: 120 frames at normal speed, 15 at the fast one.
    const struct {
        float timeScale;
        int frames;
    } speeds[] = {{1.0f, 120}, {8.0f, 15}};
    for (const auto& speed : speeds) {
        SCOPED_TRACE(speed.timeScale);
        engine::Time::SetTimeScale(speed.timeScale);
        Press(2);
        EXPECT_TRUE(bench->increasing);
        EXPECT_FALSE(bench->IsCovered(2));
        EXPECT_EQ(Covered(), 5);
        EXPECT_LT(bench->FillImage(2, 0)->fillAmount(), 0.1f);
        EXPECT_FLOAT_EQ(bench->FillImage(2, 0)->fillAmount(), bench->FillImage(2, 1)->fillAmount());
        eng.Step(speed.frames - 8);
        Press(4);  // locked: ignored
        EXPECT_TRUE(bench->increasing);
        EXPECT_EQ(match->instructions.back(), 2);
        eng.Step(8);
        EXPECT_FALSE(bench->increasing);
        EXPECT_EQ(Covered(), 0);
        EXPECT_FLOAT_EQ(bench->FillImage(2, 0)->fillAmount(), 1.0f);
    }
    EXPECT_EQ(match->instructions, (std::vector<int>{2, 2}));
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(TouchlineScreen, APauseCoversTheBenchAndStopsTheRefill) {
    Press(1);
    eng.Step(30);
    const float before = bench->FillImage(1, 0)->fillAmount();
    KickOff(false);
    eng.Step(200);
    EXPECT_FLOAT_EQ(bench->FillImage(1, 0)->fillAmount(), before);
    EXPECT_TRUE(bench->increasing);
    EXPECT_EQ(Covered(), 5);  // left as the press made them
    KickOff(true);
    eng.Step(100);
    EXPECT_FALSE(bench->increasing);
    EXPECT_EQ(Covered(), 0);
    // Stopped with nothing refilling: every cover; running again: none.
    KickOff(false);
    EXPECT_EQ(Covered(), 6);
    Press(0);
    EXPECT_TRUE(match->instructions == std::vector<int>{1});
    KickOff(true);
    EXPECT_EQ(Covered(), 0);
}

TEST_F(TouchlineScreen, ComingBackFromASetPieceRefillsEveryButtonAndEndsARefill) {
    Press(3);
    eng.Step(20);
    KickOff(false);
    bench->ResetValues(true);
    EXPECT_FALSE(bench->increasing);
    EXPECT_TRUE(bench->isGameOn);
    EXPECT_EQ(Covered(), 0);
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(bench->FillImage(i, 0)->fillAmount(), 1.0f) << i;
    // A shout the moment play is back locks the bench for its own full refill, not the rest of
    // the one the set piece broke off.
    bench->ButtonClick(5);
    eng.Step(60);
    EXPECT_TRUE(bench->increasing);
    EXPECT_EQ(Covered(), 5);
    eng.Step(62);
    EXPECT_FALSE(bench->increasing);
}

TEST_F(TouchlineScreen, TheRefereeCalmsOnMatchTimeAndTheGaugeFollows) {
    referee->toleranceValueMinus = 6.0f;
    Press(0);
    eng.Step(59);  // a second since the press
    EXPECT_NEAR(referee->toleranceValue, 14.0f, 0.2f);
    EXPECT_FLOAT_EQ(referee->toleranceSlider->value(), referee->toleranceValue);
    engine::Time::SetTimeScale(0.0f);
    const float paused = referee->toleranceValue;
    eng.Step(120);
    EXPECT_FLOAT_EQ(referee->toleranceValue, paused);
    engine::Time::SetTimeScale(8.0f);
    eng.Step(60);  // eight seconds of match time: calm, a touch below zero, and no further
    const float calm = referee->toleranceValue;
    EXPECT_LE(calm, 0.0f);
    EXPECT_GT(calm, -1.0f);
    eng.Step(60);
    EXPECT_FLOAT_EQ(referee->toleranceValue, calm);
    engine::Time::SetTimeScale(1.0f);
    // Shown again, the gauge says what the value means as it stands.
    referee->toleranceValue = 70.0f;
    referee->gameObject().SetActive(false);
    referee->gameObject().SetActive(true);
    EXPECT_EQ(Sentence(), "His Eyes Are On You");
}

}  // namespace
}  // namespace game::test
