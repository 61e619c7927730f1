/*
 * Checks that a dialog takes the input of the screen under it and reports an answer exactly once.
 * The fixture puts two buttons behind the dialog and counts three things: yes answers, no answers
 * and presses that got through to the screen. The tests ask, press by name or by position, and
 * compare the counters.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTest.h"
#include "game/ui/UiDialog.h"
#include "game/ui/UiKit.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace game::test {
namespace {

// A screen with a button in the middle and one in a corner, and a dialog over it.
class DialogTest : public uitest::UiFixture {
protected:
    // Both buttons add to the same counter, so a single zero check covers a leak at either place.
    DialogTest() {
        engine::GameObject* canvas = UiKit::Canvas("Screen", 0);
        UiKit::Button(canvas->transform(), "Middle", "Middle", {0.5f, 0.5f}, {300, 80}, UiKit::kPitch,
                      [this] { ++behind; });
        UiKit::Button(canvas->transform(), "Corner", "Corner", {0.1f, 0.1f}, {200, 80}, UiKit::kPitch,
                      [this] { ++behind; });
        dialog = UiDialog::Create("Quit");
        eng.Step(1);
    }
    void Ask() {
        dialog->Ask(
            "Leave the match?", [this] { ++yes; }, [this] { ++no; });
        eng.Step(1);
    }
    // Returns whether the click could reach the button, not whether an answer was given. The
    // frames let its effects happen before the caller looks.
    bool Press(const char* name) {
        const bool reached = engine::UiTest::Click(name);
        eng.Step(2);
        return reached;
    }

    UiDialog* dialog = nullptr;
    int yes = 0, no = 0, behind = 0;
};

TEST_F(DialogTest, EachAnswerRunsItsCallbackOnceAndCloses) {
    const struct {
        const char* button;
        int yes, no;
    } cases[] = {{"QuitYes", 1, 0}, {"QuitNo", 0, 1}};
    for (const auto& c : cases) {
        yes = no = 0;
        Ask();
        EXPECT_TRUE(dialog->IsOpen());
        EXPECT_EQ(dialog->Question(), "Leave the match?");
        EXPECT_TRUE(Press(c.button)) << c.button;
        EXPECT_FALSE(dialog->IsOpen()) << c.button;
        EXPECT_FALSE(Press(c.button)) << "a closed dialog's buttons cannot be reached";
        // In the QuitNo case this would raise yes to 1 if the closed dialog still took presses.
        EXPECT_FALSE(Press("QuitYes"));
        EXPECT_EQ(yes, c.yes) << c.button;
        EXPECT_EQ(no, c.no) << c.button;
    }
    EXPECT_EQ(behind, 0);
}

TEST_F(DialogTest, ATapBehindTheOpenDialogReachesNothing) {
    Ask();
    EXPECT_FALSE(Press("Middle")) << "covered by the panel";
    EXPECT_FALSE(Press("Corner")) << "covered by the shade";
    // The clicks above are refused by name, so this sends taps to the same places to see where
    // real input ends up.
    for (const char* name : {"Middle", "Corner"}) {
        engine::UiTest::TapAt(
            engine::GameObject::Find(name)->GetComponent<engine::RectTransform>()->GetWorldRect().center());
        eng.Step(2);
    }
    EXPECT_EQ(behind, 0);
    EXPECT_EQ(yes + no, 0) << "a tap on the shade is no answer";
    EXPECT_TRUE(dialog->IsOpen());

    dialog->Close();
    eng.Step(1);
    EXPECT_TRUE(Press("Corner"));
    EXPECT_EQ(behind, 1);
    EXPECT_EQ(yes + no, 0) << "closing is no answer";
}

TEST_F(DialogTest, AnAnswerMayAskTheNextQuestion) {
    // The answer reopens the dialog from inside its own callback, so closing the first question
    // must not take the second with it. One yes and one no are left in the end.
    dialog->Ask("Save first?", [this] {
        ++yes;
        dialog->Ask(
            "Saved. Leave now?", [this] { ++yes; }, [this] { ++no; });
    });
    eng.Step(1);
    EXPECT_TRUE(Press("QuitYes"));
    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_EQ(dialog->Question(), "Saved. Leave now?");
    EXPECT_TRUE(Press("QuitNo"));
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 1);
    EXPECT_FALSE(dialog->IsOpen());
}

}  // namespace
}  // namespace game::test
