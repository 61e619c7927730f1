#pragma once

#include <cstdint>
#include <map>

#include "engine/core/MathTypes.h"

union SDL_Event;

namespace engine {

class Engine;
class Window;

// Turns SDL's events into the engine's input and platform events: the mouse is finger 0,
// touch fingers get ids from 1, Escape and the phone's back key are Key::Escape, and
// minimising, losing focus or going to the background pauses the app.
class EventPump {
public:
    // The window may be null (tests feed events without one); positions then use Screen's size.
    EventPump(Engine& engine, Window* window);

    // Drains SDL's queue.
    void Poll();
    // One event; tests call it directly with hand-made events.
    void Handle(const SDL_Event& event);

    bool closeRequested() const { return closing; }
    bool paused() const { return isPaused; }

private:
    void SetPaused(bool paused);
    Vector2 WindowToPixels(int x, int y) const;
    Vector2 TouchToPixels(float x, float y) const;
    void HandleKey(int keycode, bool down);

    Engine& engine;
    Window* window;
    bool closing = false;
    bool isPaused = false;
    bool minimized = false;
    bool mouseDown = false;
    std::map<std::int64_t, int> fingers;  // SDL finger id -> our finger id
    int nextFingerId = 1;
};

}  // namespace engine
