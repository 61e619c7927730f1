/*
 * Turns queued pointer and key events into one input snapshot per frame. PushPointer and PushKey
 * only queue; BeginFrame applies the queues, and the touch and key getters read that result until
 * the next BeginFrame. An event that would hide a change not yet shown is carried over in order.
 * The static Input functions forward to the current engine's state.
 */
#include "engine/core/Input.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

void InputState::PushPointer(int fingerId, PointerAction action, Vector2 position) {
    pointerQueue.push_back({fingerId, action, position});
}

void InputState::PushKey(Key key, bool down) {
    keyQueue.push_back({key, down});
}

// The pointer leads into touches, so adding or erasing a touch invalidates it.
Touch* InputState::FindTouch(int fingerId) {
    auto it =
        std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches.end() ? nullptr : &*it;
}

void InputState::BeginFrame() {
    // Fingers lifted last frame are gone; the rest stand still unless an event moves them.
    touches.erase(std::remove_if(touches.begin(), touches.end(),
                                 [](const Touch& t) {
                                     // The remaining touches keep their order and move down, so
                                     // the next finger may become touches[0], which acts as the
                                     // mouse.
                                     return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                 }),
                  touches.end());
    for (Touch& t : touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2(0.0f);
    }

    std::vector<PointerEvent> later;
    std::vector<int> heldBack;  // fingers whose remaining events wait for the next frame
    for (const PointerEvent& e : pointerQueue) {
        // Once one event of a finger waits, its later ones wait too, or they would be applied out
        // of order. Other fingers carry on.
        if (std::find(heldBack.begin(), heldBack.end(), e.fingerId) != heldBack.end()) {
            later.push_back(e);
            continue;
        }
        Touch* t = FindTouch(e.fingerId);
        switch (e.action) {
            case PointerAction::Down:
                if (t) {
                    // The same finger cannot go down twice; let this frame show its end first.
                    later.push_back(e);
                    heldBack.push_back(e.fingerId);
                    break;
                }
                touches.push_back(Touch{e.fingerId, e.position, Vector2(0.0f), TouchPhase::Began});
                break;
            case PointerAction::Move:
                if (!t) break;
                // Several moves in a frame add up: from x 10 to 15 to 12 gives 5 - 3 = 2.
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
                // A touch that began this frame keeps Began even if it also moved.
                if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
                break;
            case PointerAction::Up:
            case PointerAction::Cancel:
                if (!t) break;
                // A quick tap queues Down and Up together: frame one shows Began and keeps the Up,
                // frame two shows Ended, and frame three drops the touch.
                if (t->phase == TouchPhase::Began) {
                    // Keep the Began visible for one frame.
                    later.push_back(e);
                    heldBack.push_back(e.fingerId);
                    break;
                }
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
                t->phase = e.action == PointerAction::Up ? TouchPhase::Ended : TouchPhase::Canceled;
                // A new Down for this finger waits until the next frame has erased the ended
                // touch.
                heldBack.push_back(e.fingerId);
                break;
        }
    }
    pointerQueue = std::move(later);

    // The down and up edges last one frame, while keys holds its state across frames.
    keysDown.fill(false);
    keysUp.fill(false);
    std::vector<KeyEvent> laterKeys;
    std::array<bool, kKeyCount> changed{};
    for (const KeyEvent& e : keyQueue) {
        const size_t i = Index(e.key);
        // Each key changes at most once a frame, so a press and release queued together show on
        // two successive frames.
        if (changed[i]) {
            laterKeys.push_back(e);
            continue;
        }
        // An event that repeats the key's present state matches neither branch and is dropped.
        if (e.down && !keys[i]) {
            keys[i] = true;
            keysDown[i] = true;
            changed[i] = true;
        } else if (!e.down && keys[i]) {
            keys[i] = false;
            keysUp[i] = true;
            changed[i] = true;
        }
    }
    keyQueue = std::move(laterKeys);
}

namespace {
InputState& State() {
    return Engine::Current().GetInput();
}
}  // namespace

int Input::touchCount() {
    return State().touchCount();
}
Touch Input::GetTouch(int index) {
    // An index outside the list, negative included, throws std::out_of_range from at().
    return State().GetTouch(index);
}
bool Input::GetKey(Key key) {
    return State().GetKey(key);
}
bool Input::GetKeyDown(Key key) {
    return State().GetKeyDown(key);
}
bool Input::GetMouseButton(int button) {
    // Only button 0 is backed by a touch; other buttons read as false.
    return button == 0 && State().GetMouseButton();
}
bool Input::GetMouseButtonDown(int button) {
    return button == 0 && State().GetMouseButtonDown();
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && State().GetMouseButtonUp();
}
Vector2 Input::mousePosition() {
    return State().mousePosition();
}
void Input::InjectTouch(int fingerId, PointerAction action, Vector2 position) {
    State().PushPointer(fingerId, action, position);
}
void Input::InjectKey(Key key, bool down) {
    State().PushKey(key, down);
}
void Input::InjectBack() {
    State().PushKey(Key::Escape, true);
    State().PushKey(Key::Escape, false);
}

}  // namespace engine
