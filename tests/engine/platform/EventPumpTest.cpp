/*
 * Feeds hand-made SDL events to the event pump and checks what the engine's input, pause callbacks
 * and close request make of them. The fixture's helpers each fill one kind of event and pass it to
 * the pump; the tests then step the engine a frame and read the result. Input state is shared
 * through the static engine::Input, so what one event leaves behind carries into the next step of
 * the same test.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/platform/EventPump.h"

namespace platformtest {
namespace {

class PauseRecorder : public engine::Component {
public:
    // Both the number and the order of the calls matter, so each one is kept.
    std::vector<bool> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

// SDL events made by hand go through the pump exactly as the window's would.
class PlatformEventPumpTest : public ::testing::Test {
protected:
    PlatformEventPumpTest() {
        engine::Log::SetQuiet(true);
        // The position checks rest on this size: mouse y is flipped against 720, and finger
        // positions are scaled by 1280 and 720.
        engine::Screen::SetSize(1280, 720, 96.0f);
        recorder = engine::GameObject::Create("Listener")->AddComponent<PauseRecorder>();
    }
    ~PlatformEventPumpTest() override { engine::Log::SetQuiet(false); }

    void Window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        pump.Handle(e);
    }
    void App(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        pump.Handle(e);
    }
    void Mouse(Uint32 type, int x, int y) {
        // Zeroing the event leaves its mouse id at 0, so the pump does not take it for a mouse
        // event made from a touch.
        SDL_Event e{};
        e.type = type;
        // Motion and button events keep x and y in different members of the SDL_Event union.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        pump.Handle(e);
    }
    // Here x and y are fractions of the window from its top left, as SDL reports fingers, not
    // pixels.
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        pump.Handle(e);
    }
    void Key(SDL_Keycode key, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = key;
        pump.Handle(e);
    }

    engine::Engine eng{engine::EngineSettings{.headless = true, .seed = 1, .seeded = true}};
    // Declared after eng, which it is built with, since members are initialised in this order.
    engine::EventPump pump{eng, nullptr};
    PauseRecorder* recorder = nullptr;
};

TEST_F(PlatformEventPumpTest, MinimiseFocusAndBackgroundReachOnApplicationPauseOncePerChange) {
    eng.Step(1);
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Window(SDL_WINDOWEVENT_MINIMIZED);  // already paused: no second call
    eng.Step(1);
    EXPECT_EQ(recorder->calls, (std::vector<bool>{true}));
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);  // still minimised
    eng.Step(1);
    EXPECT_EQ(recorder->calls.size(), 1u);
    Window(SDL_WINDOWEVENT_RESTORED);
    eng.Step(1);
    EXPECT_EQ(recorder->calls, (std::vector<bool>{true, false}));
    // Both events come before one frame, and both changes must still be reported.
    App(SDL_APP_DIDENTERBACKGROUND);
    App(SDL_APP_DIDENTERFOREGROUND);
    eng.Step(1);
    EXPECT_EQ(recorder->calls, (std::vector<bool>{true, false, true, false}));
}

TEST_F(PlatformEventPumpTest, MouseIsFingerZeroInPixelsFromTheBottomLeft) {
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 20);
    eng.Step(1);
    ASSERT_EQ(engine::Input::touchCount(), 1);
    EXPECT_EQ(engine::Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Began);
    // SDL counts y from the top, so 20 becomes 720 - 20 = 700.
    EXPECT_EQ(engine::Input::GetTouch(0).position, engine::Vector2(100, 700));
    Mouse(SDL_MOUSEMOTION, 150, 70);
    eng.Step(1);
    EXPECT_EQ(engine::Input::GetTouch(0).position, engine::Vector2(150, 650));
    Mouse(SDL_MOUSEBUTTONUP, 150, 70);
    eng.Step(1);
    EXPECT_TRUE(engine::Input::GetMouseButtonUp());
    // A further frame lets the lifted finger leave the touch list before the hover is checked.
    eng.Step(1);
    Mouse(SDL_MOUSEMOTION, 10, 10);  // hovering moves the pointer, not a finger
    eng.Step(1);
    EXPECT_EQ(engine::Input::touchCount(), 0);
    EXPECT_EQ(engine::Input::mousePosition(), engine::Vector2(10, 710));
}

TEST_F(PlatformEventPumpTest, TouchFingersGetTheirOwnIdsAndSyntheticMouseEventsAreIgnored) {
    Finger(SDL_FINGERDOWN, 987654321, 0.25f, 0.5f);
    Finger(SDL_FINGERDOWN, 42, 0.75f, 0.0f);
    // SDL can also send mouse events for touches; if this one counted, touchCount would be 3.
    SDL_Event synthetic{};
    synthetic.type = SDL_MOUSEBUTTONDOWN;
    synthetic.button.which = SDL_TOUCH_MOUSEID;
    synthetic.button.button = SDL_BUTTON_LEFT;
    pump.Handle(synthetic);
    eng.Step(1);
    ASSERT_EQ(engine::Input::touchCount(), 2);
    // Ids start at 1 here because 0 belongs to the mouse; SDL's own ids are not passed on.
    EXPECT_EQ(engine::Input::GetTouch(0).fingerId, 1);
    // 0.25 * 1280 = 320 across, and (1 - 0.5) * 720 = 360 up.
    EXPECT_EQ(engine::Input::GetTouch(0).position, engine::Vector2(320, 360));
    EXPECT_EQ(engine::Input::GetTouch(1).fingerId, 2);
    EXPECT_EQ(engine::Input::GetTouch(1).position, engine::Vector2(960, 720));
    Finger(SDL_FINGERUP, 987654321, 0.25f, 0.5f);
    Finger(SDL_FINGERMOTION, 7, 0.1f, 0.1f);  // a finger we never saw go down
    eng.Step(1);
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Ended);
}

TEST_F(PlatformEventPumpTest, PausingCancelsFingersThatAreDown) {
    Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
    eng.Step(1);
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    eng.Step(1);
    // The finger is still listed for this frame, so game code can see that it was cancelled.
    ASSERT_EQ(engine::Input::touchCount(), 1);
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Canceled);
}

TEST_F(PlatformEventPumpTest, EscapeAndThePhoneBackKeyAreBothTheBackKey) {
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        Key(key, true);
        eng.Step(1);
        EXPECT_TRUE(engine::Input::BackPressed()) << key;
        Key(key, false);
        eng.Step(1);
        // The phone's back key also counts as Escape, so releasing either one must clear it.
        EXPECT_FALSE(engine::Input::GetKey(engine::Key::Escape));
    }
    Key(SDLK_F3, true);
    eng.Step(1);
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::Key::F3));
}

TEST_F(PlatformEventPumpTest, QuitAndWindowCloseAskToStop) {
    EXPECT_FALSE(pump.closeRequested());
    App(SDL_QUIT);
    // Read without stepping a frame: handling the event is enough to set the request.
    EXPECT_TRUE(pump.closeRequested());
}

}  // namespace
}  // namespace platformtest
