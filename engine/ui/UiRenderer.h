#pragma once

#include <memory>

struct SDL_Window;
struct ImGuiContext;

namespace engine {

class UiDrawBuilder;
class UiFontAtlas;

// Draws the UI over the 3D frame with Dear ImGui's OpenGL back end. The windowed runner calls
// Init once the GL context exists, BeginFrame and Draw each frame after the 3D pass, and
// Shutdown before the context goes. Refused in headless runs, which never touch ImGui or GL.
// Between BeginFrame and Draw, developer tools may add ImGui windows; they draw on top.
class UiRenderer {
public:
    UiRenderer();
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Picks the desktop GL or the GLES 3 back end from the current context; glslVersion defaults
    // to "#version 330 core" or "#version 300 es" to match.
    bool Init(SDL_Window* window, void* glContext, const char* glslVersion = nullptr);
    void BeginFrame();
    void Draw();
    void Shutdown();

    bool IsInitialized() const { return context != nullptr; }
    struct Backend;
    UiFontAtlas& Fonts() { return *fonts; }

private:
    std::unique_ptr<UiFontAtlas> fonts;
    std::unique_ptr<UiDrawBuilder> builder;
    ImGuiContext* context = nullptr;
    const Backend* backend = nullptr;
    SDL_Window* window = nullptr;
    bool frameBegun = false;
};

}  // namespace engine
