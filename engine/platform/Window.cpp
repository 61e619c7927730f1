/*
 * Opens an SDL window with a GL or GLES context and passes its pixel size and dpi on to Screen.
 * Open runs in a fixed order: hints, video start, context attributes, window, context, swap
 * interval. Once the Window object exists, its destructor undoes whatever part was reached, so a
 * failed step just returns null. The size and display queries ask SDL afresh, while the
 * fullscreen, GLES, swap and screen saver states are remembered.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"

namespace engine {

namespace {

constexpr float kDefaultDpi = 96.0f;

// Unset, empty and exactly "0" mean no; any other value, such as "1" or "yes", asks for GLES.
bool EnvironmentAsksForGles() {
    const char* value = std::getenv("ST_GLES");
    return value && *value && std::strcmp(value, "0") != 0;
}

// Must run before SDL_CreateWindow, which picks the window's pixel format from these attributes.
// They are global to SDL, so the reset drops what an earlier request left.
void RequestContext(bool gles) {
    SDL_GL_ResetAttributes();
    if (gles) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    } else {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    }
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string* error) {
    const bool gles = options.gles || EnvironmentAsksForGles();
    // X11 hands out GLES contexts only through EGL.
    if (gles) SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");  // the game decides, through Screen::SetNeverSleep
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (error) *error = std::string("cannot start the video system: ") + SDL_GetError();
        return nullptr;
    }
    // Without a display SDL quietly picks its offscreen driver; a window nobody can see is only
    // wanted when asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (driver && std::strcmp(driver, "offscreen") == 0 && !(asked && std::strcmp(asked, "offscreen") == 0)) {
        // No Window exists yet to clean up, so video is shut down by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        if (error) *error = "no display found";
        return nullptr;
    }
    std::unique_ptr<Window> w(new Window());
    w->isGles = gles;
    RequestContext(gles);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 options.width, options.height, flags);
    if (!w->window) {
        if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;  // the destructor shuts video down again
    }
    w->isFullscreen = options.fullscreen;
    w->context = SDL_GL_CreateContext(w->window);
    if (!w->context) {
        // The message is copied before the return destroys the window, as SDL calls made there
        // could replace the error text.
        if (error) {
            *error = std::string("cannot create a ") + (gles ? "GLES 3.0" : "GL 3.3 core") +
                     " context: " + SDL_GetError();
        }
        return nullptr;
    }
    SDL_GL_MakeCurrent(w->window, w->context);
    // Recorded only if SDL accepts it, so vsync() tells what was obtained rather than what was
    // asked for. The interval belongs to the current context, hence MakeCurrent first.
    if (options.vsync && SDL_GL_SetSwapInterval(1) == 0) w->swapInterval = 1;
    if (!options.vsync) SDL_GL_SetSwapInterval(0);
    w->UpdateScreen();
    Log::Info("window ", w->drawableWidth(), "x", w->drawableHeight(), " on ", w->videoDriver(), ", ",
              gles ? "GLES" : "GL", w->vsync() ? ", vsync" : "");
    return w;
}

Window::~Window() {
    // Context, window, video: each depends on the one after it. The null tests cover an Open that
    // stopped halfway.
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
}

void Window::ToggleFullscreen() {
    const bool next = !isFullscreen;
    if (SDL_SetWindowFullscreen(window, next ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning("fullscreen toggle failed: ", SDL_GetError());
        return;
    }
    // Changed only after SDL succeeds, so a failed toggle leaves the flag matching the window.
    isFullscreen = next;
    UpdateScreen();
}

void Window::Resize(int width, int height) {
    SDL_SetWindowSize(window, width, height);
    UpdateScreen();
}

int Window::drawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    return w;
}

int Window::drawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    return h;
}

float Window::dpi() const {
    float diagonal = 0.0f;
    // SDL gives a negative index when it cannot tell the display; max turns that into display 0.
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
    // Virtual and offscreen displays cannot say; desktops are close to 96.
    if (SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0 || diagonal <= 0.0f) return kDefaultDpi;
    return diagonal;
}

void Window::UpdateScreen() {
    Screen::SetSize(drawableWidth(), drawableHeight(), dpi());
}

void Window::SyncScreenSaver() {
    // 1 lets the screen saver run, 0 blocks it. The initial -1 equals neither, so the first call
    // reaches SDL and later ones do so only on a change.
    const int wanted = Screen::neverSleep() ? 0 : 1;
    if (wanted == screenSaverState) return;
    screenSaverState = wanted;
    if (wanted) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
}

int Window::refreshRate() const {
    SDL_DisplayMode mode{};
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
    if (SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) return 60;
    return mode.refresh_rate;
}

std::string Window::videoDriver() const {
    const char* name = SDL_GetCurrentVideoDriver();
    // SDL returns null when no video driver is running, and a std::string cannot be built from
    // null.
    return name ? name : "none";
}

}  // namespace engine
