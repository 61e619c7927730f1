/*
 * Drains SDL's event queue and turns each event into input for the engine, a pause or resume, or a
 * request to close. Poll feeds Handle, which converts positions to bottom-left pixels and keeps
 * track of the mouse button and the fingers that are down. That record lets SetPaused cancel held
 * pointers when the app pauses, and lets later events for a cancelled finger be ignored. A close
 * request stays set once made.
 */
#include "engine/platform/EventPump.h"

#include <SDL.h>

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/platform/Window.h"

namespace engine {

EventPump::EventPump(Engine& e, Window* w) : engine(e), window(w) {}

void EventPump::Poll() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
}

// With an 800x600 window, a 1600x1200 drawable and a Screen height of 1200, the point (100, 50) is
// scaled by 2 and flipped to (200, 1100).
Vector2 EventPump::WindowToPixels(int x, int y) const {
    // Mouse positions are in window points, top-left; the game wants drawable pixels, bottom-left.
    float scaleX = 1.0f, scaleY = 1.0f;
    if (window) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window->sdlWindow(), &w, &h);
        // A zero size would divide by zero, so the scale then stays at 1.
        if (w > 0 && h > 0) {
            scaleX = static_cast<float>(window->drawableWidth()) / static_cast<float>(w);
            scaleY = static_cast<float>(window->drawableHeight()) / static_cast<float>(h);
        }
    }
    return {static_cast<float>(x) * scaleX,
            static_cast<float>(Screen::height()) - static_cast<float>(y) * scaleY};
}

// SDL gives touches as fractions of the window from the top left, so (0.25, 0.25) on a 1000x2000
// screen becomes (250, 1500).
Vector2 EventPump::TouchToPixels(float x, float y) const {
    return {x * static_cast<float>(Screen::width()), (1.0f - y) * static_cast<float>(Screen::height())};
}

void EventPump::SetPaused(bool paused) {
    // Several events can report the same change, such as a minimise followed by a loss of focus;
    // only a real change goes on to the engine.
    if (paused == isPaused) return;
    isPaused = paused;
    if (paused) {
        // Fingers do not survive a trip to the background.
        InputState& input = engine.GetInput();
        if (mouseDown) input.PushPointer(0, PointerAction::Cancel, input.mousePosition());
        for (const auto& [sdlId, id] : fingers) input.PushPointer(id, PointerAction::Cancel, Vector2(0.0f));
        // Forgetting the pointers here stops a second cancel. nextFingerId is left alone, so the
        // next finger down does not reuse a cancelled finger's id.
        mouseDown = false;
        fingers.clear();
    }
    // Comes after the cancels, so they are already pushed when the engine hears of the pause.
    engine.SendApplicationPause(paused);
}

void EventPump::HandleKey(int keycode, bool down) {
    // Escape and the phone's back key are the same key to the game.
    static constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
        {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape}, {SDLK_RETURN, Key::Return},
        {SDLK_SPACE, Key::Space},   {SDLK_F3, Key::F3},          {SDLK_F11, Key::F11},
        {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},    {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},
    };
    // Keys outside the table are ignored. F11 is both passed to the game and handled here, on the
    // press only, or the release would switch fullscreen back.
    for (const auto& [sdlKey, key] : kKeys) {
        if (sdlKey != keycode) continue;
        engine.GetInput().PushKey(key, down);
        if (key == Key::F11 && down && window) window->ToggleFullscreen();
        return;
    }
}

void EventPump::Handle(const SDL_Event& event) {
    InputState& input = engine.GetInput();
    switch (event.type) {
        case SDL_QUIT:
            closing = true;
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    if (window) window->UpdateScreen();
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimized = true;
                    SetPaused(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    SetPaused(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    minimized = false;
                    SetPaused(false);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    // Focus alone does not resume a minimised window; that waits for a restore or
                    // maximise, which clears the flag.
                    if (!minimized) SetPaused(false);
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    closing = true;
                    break;
                default:
                    break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            SetPaused(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false);
            break;
        case SDL_APP_TERMINATING:
            closing = true;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat is dropped, so a held key gives one press and one release.
            if (!event.key.repeat) HandleKey(event.key.keysym.sym, event.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches also arrive as synthetic mouse events; the finger events already carry them.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            mouseDown = event.type == SDL_MOUSEBUTTONDOWN;
            input.PushPointer(0, mouseDown ? PointerAction::Down : PointerAction::Up,
                              WindowToPixels(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            const Vector2 position = WindowToPixels(event.motion.x, event.motion.y);
            // Motion is a drag of pointer 0 only while the button is held; otherwise it just moves
            // the hover position.
            if (mouseDown) {
                input.PushPointer(0, PointerAction::Move, position);
            } else {
                input.SetHoverPosition(position);
            }
            break;
        }
        case SDL_FINGERDOWN: {
            // Finger 0 is the mouse, so touches count from 1.
            const int id = nextFingerId++;
            fingers[event.tfinger.fingerId] = id;
            input.PushPointer(id, PointerAction::Down, TouchToPixels(event.tfinger.x, event.tfinger.y));
            break;
        }
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            auto it = fingers.find(event.tfinger.fingerId);
            if (it == fingers.end()) break;  // went down before we were listening
            const bool up = event.type == SDL_FINGERUP;
            input.PushPointer(it->second, up ? PointerAction::Up : PointerAction::Move,
                              TouchToPixels(event.tfinger.x, event.tfinger.y));
            // Erased only after the push, which still reads the id through the iterator.
            if (up) fingers.erase(it);
            // With no finger left down, no id is in use and counting can start again from 1.
            if (fingers.empty()) nextFingerId = 1;
            break;
        }
        default:
            break;
    }
}

}  // namespace engine
