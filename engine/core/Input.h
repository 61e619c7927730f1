#pragma once

#include <array>
#include <vector>

#include "engine/core/MathTypes.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen, in pixels from the bottom-left corner.
struct Touch {
    int fingerId = 0;
    Vector2 position{0.0f};
    Vector2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

enum class PointerAction { Down, Move, Up, Cancel };

// Keys the game and its developer toggles read. Escape doubles as the phone's back key.
enum class Key { Escape, Return, Space, F3, F11, Left, Right, Up, Down, Count };

// The input of one frame, built from queued platform (or injected) events at the frame's start.
// A finger that goes down and up within one frame still shows Began, then Ended a frame later.
class InputState {
public:
    // Queue raw events; the platform layer and tests both come in here.
    void PushPointer(int fingerId, PointerAction action, Vector2 position);
    void PushKey(Key key, bool down);
    void SetHoverPosition(Vector2 position) { hoverPosition = position; }

    // Called by the engine as the first step of a frame.
    void BeginFrame();

    int touchCount() const { return static_cast<int>(touches.size()); }
    const Touch& GetTouch(int index) const { return touches.at(static_cast<size_t>(index)); }
    const std::vector<Touch>& Touches() const { return touches; }
    bool GetKey(Key key) const { return keys[Index(key)]; }
    bool GetKeyDown(Key key) const { return keysDown[Index(key)]; }
    bool GetKeyUp(Key key) const { return keysUp[Index(key)]; }
    // The first finger stands in for the mouse's left button.
    bool GetMouseButton() const {
        return !touches.empty() && touches[0].phase != TouchPhase::Ended &&
               touches[0].phase != TouchPhase::Canceled;
    }
    bool GetMouseButtonDown() const { return !touches.empty() && touches[0].phase == TouchPhase::Began; }
    bool GetMouseButtonUp() const {
        return !touches.empty() &&
               (touches[0].phase == TouchPhase::Ended || touches[0].phase == TouchPhase::Canceled);
    }
    Vector2 mousePosition() const { return touches.empty() ? hoverPosition : touches[0].position; }

private:
    struct PointerEvent {
        int fingerId;
        PointerAction action;
        Vector2 position;
    };
    struct KeyEvent {
        Key key;
        bool down;
    };
    static size_t Index(Key key) { return static_cast<size_t>(key); }
    Touch* FindTouch(int fingerId);

    std::vector<PointerEvent> pointerQueue;
    std::vector<KeyEvent> keyQueue;
    std::vector<Touch> touches;
    static constexpr size_t kKeyCount = static_cast<size_t>(Key::Count);
    std::array<bool, kKeyCount> keys{};
    std::array<bool, kKeyCount> keysDown{};
    std::array<bool, kKeyCount> keysUp{};
    Vector2 hoverPosition{0.0f};
};

// Static front over the current engine's input, as game code reads it.
class Input {
public:
    static int touchCount();
    static Touch GetTouch(int index);
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetMouseButton(int button = 0);
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    static Vector2 mousePosition();
    // The back key (Escape on the desktop) went down this frame.
    static bool BackPressed() { return GetKeyDown(Key::Escape); }

    // Injection for tests and bots; takes effect at the start of the next frame.
    static void InjectTouch(int fingerId, PointerAction action, Vector2 position);
    static void InjectKey(Key key, bool down);
    static void InjectBack();
};

}  // namespace engine
