/*
 * Injects pointer and back-key events and steps the engine to see what Input reports for each
 * frame. Events injected between steps are taken up by the next step, which turns them into touch
 * phases. A finger that ended or was cancelled is still listed in that frame and is gone after the
 * following step.
 */
#include "EngineTestSupport.h"
#include "engine/core/Input.h"

namespace enginetest {
namespace {

using engine::Input;
using engine::PointerAction;
using engine::TouchPhase;

class InputTest : public EngineTest {
protected:
    // The index is a position in the current touch list, not a finger id.
    TouchPhase PhaseOf(int index) const { return Input::GetTouch(index).phase; }
};

TEST_F(InputTest, AFingerGoesThroughItsPhases) {
    Input::InjectTouch(0, PointerAction::Down, {100, 200});
    eng.Step(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(PhaseOf(0), TouchPhase::Began);
    // A single finger also drives the mouse button, whose press and release show in the same
    // frames as Began and Ended.
    EXPECT_TRUE(Input::GetMouseButtonDown());
    eng.Step(1);
    EXPECT_EQ(PhaseOf(0), TouchPhase::Stationary);
    // From (100, 200) the moves add (30, -10) and (20, -10), which gives the (50, -20) expected
    // below.
    Input::InjectTouch(0, PointerAction::Move, {130, 190});
    Input::InjectTouch(0, PointerAction::Move, {150, 180});
    eng.Step(1);
    EXPECT_EQ(PhaseOf(0), TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, engine::Vector2(50, -20)) << "moves within a frame add up";
    Input::InjectTouch(0, PointerAction::Up, {150, 180});
    eng.Step(1);
    EXPECT_EQ(PhaseOf(0), TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp());
    eng.Step(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, AQuickTapStillShowsBeganThenEnded) {
    Input::InjectTouch(0, PointerAction::Down, {10, 10});
    // Both events arrive before one step, so the release has to be kept back a frame or Began
    // would never be seen.
    Input::InjectTouch(0, PointerAction::Up, {10, 10});
    eng.Step(1);
    EXPECT_EQ(PhaseOf(0), TouchPhase::Began);
    eng.Step(1);
    EXPECT_EQ(PhaseOf(0), TouchPhase::Ended);
    eng.Step(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TwoFingersAndACancel) {
    Input::InjectTouch(0, PointerAction::Down, {10, 10});
    Input::InjectTouch(5, PointerAction::Down, {500, 300});
    eng.Step(1);
    EXPECT_EQ(Input::touchCount(), 2);
    // Finger 5 sits at index 1: places follow arrival, not ids.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 5);
    Input::InjectTouch(5, PointerAction::Cancel, {500, 300});
    eng.Step(1);
    EXPECT_EQ(PhaseOf(1), TouchPhase::Canceled);
    EXPECT_EQ(PhaseOf(0), TouchPhase::Stationary);
    eng.Step(1);
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, BackKeyIsDownForOneFrame) {
    Input::InjectBack();
    eng.Step(1);
    EXPECT_TRUE(Input::BackPressed());
    eng.Step(1);
    EXPECT_FALSE(Input::BackPressed()) << "the release lands a frame later";
    EXPECT_FALSE(Input::GetKey(engine::Key::Escape));
    eng.Step(1);
    EXPECT_FALSE(Input::BackPressed());
}

TEST_F(InputTest, StrayEventsForUnknownFingersAreIgnored) {
    // No Down came for finger 3, so neither event may create a touch.
    Input::InjectTouch(3, PointerAction::Move, {1, 1});
    Input::InjectTouch(3, PointerAction::Up, {1, 1});
    eng.Step(2);
    EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
}  // namespace enginetest
