#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title = "Stoppage Time";
    int width = 1280;  // landscape, in screen points
    int height = 720;
    bool vsync = true;
    bool fullscreen = false;
    bool hidden = false;  // tests draw without showing anything
    // GLES 3.0 through EGL instead of desktop GL 3.3 (also set by ST_GLES=1).
    bool gles = false;
};

// The game's window and its GL context (SDL2). Opening it initialises SDL's video; it also works
// with SDL_VIDEODRIVER=offscreen, where no X server is needed.
class Window {
public:
    // Null with a reason when there is no display or no usable GL context.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void Present();
    void ToggleFullscreen();
    bool fullscreen() const { return isFullscreen; }
    void Resize(int width, int height);

    // The GL drawable in pixels (larger than the window on high-dpi screens).
    int drawableWidth() const;
    int drawableHeight() const;
    float dpi() const;
    // Feeds Screen::SetSize with the drawable size and dpi; the event pump calls it on resizes.
    void UpdateScreen();
    // Keeps the screen awake while Screen::neverSleep is set.
    void SyncScreenSaver();

    bool vsync() const { return swapInterval != 0; }
    bool gles() const { return isGles; }
    int refreshRate() const;
    std::string videoDriver() const;

    // For the UI's SDL and GL back ends.
    SDL_Window* sdlWindow() const { return window; }
    void* glContext() const { return context; }

private:
    Window() = default;

    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool isFullscreen = false;
    bool isGles = false;
    int swapInterval = 0;
    int screenSaverState = -1;  // unknown until the first sync
};

}  // namespace engine
