#pragma once

#include <memory>

struct SDL_Window;
struct ImGuiContext;

namespace engine {

class UiDrawBuilder;
class UiFontAtlas;
class UiGlRenderer;

// Draws the UI over the 3D frame. The windowed runner calls Init once the GL context exists,
// BeginFrame and Draw each frame after the 3D pass, and Shutdown before the context goes.
// Refused in headless runs, which never touch ImGui or GL. Between BeginFrame and Draw,
// developer tools may add ImGui windows; they draw on top.
class UiRenderer {
public:
    UiRenderer();
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Works on desktop GL 3.3 and on GLES 3.0, whichever the current context is.
    bool Init(SDL_Window* window, void* glContext);
    void BeginFrame();
    void Draw();
    void Shutdown();
    // Brings this frame's UI up to date and says whether it covers the whole screen with opaque
    // colour: then nothing of the 3D pass would show, and the renderer may skip it.
    bool CoversScreen();

    bool IsInitialized() const { return context != nullptr; }
    UiFontAtlas& Fonts() { return *fonts; }
    // Draw calls and buffer uploads of the last Draw.
    int DrawCalls() const;
    int Uploads() const;

private:
    void BuildUi();

    std::unique_ptr<UiFontAtlas> fonts;
    std::unique_ptr<UiDrawBuilder> builder;
    std::unique_ptr<UiGlRenderer> gl;
    ImGuiContext* context = nullptr;
    SDL_Window* window = nullptr;
    int uploadedGeneration = -1;
    bool frameBegun = false;
    bool built = false;  // this frame's UI is built
};

}  // namespace engine
