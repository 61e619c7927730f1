/*
 * Runs an ImGui context and the UI's own draw builder side by side and hands both results to the
 * GL renderer in one call. A frame opens in BeginFrame, has its UI built once, and closes in Draw;
 * CoversScreen and Draw open and build it themselves if that has not happened yet. The frameBegun
 * and built flags keep those steps from repeating within a frame. A null context, the state before
 * Init and after Shutdown, turns the frame calls into no-ops.
 */
#include "engine/ui/UiRenderer.h"

#include <SDL.h>

#include <algorithm>

#include <imgui.h>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/UiDrawBuilder.h"
#include "engine/ui/UiFontAtlas.h"
#include "engine/ui/UiGlRenderer.h"

namespace engine {

UiRenderer::UiRenderer() = default;

UiRenderer::~UiRenderer() {
    Shutdown();
}

bool UiRenderer::Init(SDL_Window* sdlWindow, void* glContext) {
    // A second call keeps the running context and ignores its arguments; Shutdown has to come
    // first to change the window.
    if (context) return true;
    if (Application::isHeadless()) {
        Log::Warning("UI renderer: headless run, nothing is drawn");
        return false;
    }
    if (!sdlWindow || !glContext) {
        Log::Error("UI renderer: no window or GL context; the UI will not be drawn");
        return false;
    }
    gl = std::make_unique<UiGlRenderer>();
    if (!gl->Init()) {
        Log::Error("UI renderer: the GL programs did not build; the UI will not be drawn");
        gl.reset();
        return false;
    }
    window = sdlWindow;
    fonts = std::make_unique<UiFontAtlas>();
    builder = std::make_unique<UiDrawBuilder>(*fonts);
    IMGUI_CHECKVERSION();
    context = ImGui::CreateContext(&fonts->Atlas());
    ImGui::SetCurrentContext(context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no settings file in the player's data folder
    io.LogFilename = nullptr;
    io.BackendRendererName = "stoppage-time";
    return true;
}

void UiRenderer::BeginFrame() {
    if (!context || frameBegun) return;
    ImGui::SetCurrentContext(context);
    // Sizes first seen last frame are baked now, between ImGui frames, while the atlas is unlocked.
    fonts->Update();
    if (fonts->Generation() != uploadedGeneration) {
        gl->UploadFonts(fonts->Atlas());
        uploadedGeneration = fonts->Generation();
    }
    ImGuiIO& io = ImGui::GetIO();
    // At least 1, since both sizes are divisors below. A window 800 wide with a drawable 1600 wide
    // gives a scale of 2.
    const int w = std::max(1, Screen::width());
    const int h = std::max(1, Screen::height());
    int drawableW = w, drawableH = h;
    SDL_GL_GetDrawableSize(window, &drawableW, &drawableH);
    io.DisplaySize = ImVec2(static_cast<float>(w), static_cast<float>(h));
    io.DisplayFramebufferScale = ImVec2(static_cast<float>(drawableW) / static_cast<float>(w),
                                        static_cast<float>(drawableH) / static_cast<float>(h));
    // ImGui needs a time step above zero, so a frame with no elapsed time gets a tiny one.
    io.DeltaTime = std::max(1.0e-4f, Time::unscaledDeltaTime());
    ImGui::NewFrame();
    frameBegun = true;
    built = false;
}

void UiRenderer::BuildUi() {
    if (built) return;
    builder->Build(Screen::width(), Screen::height());
    built = true;
}

bool UiRenderer::CoversScreen() {
    if (!context) return false;
    BeginFrame();
    BuildUi();
    return builder->CoversScreen();
}

void UiRenderer::Draw() {
    if (!context) return;
    BeginFrame();
    ImGui::SetCurrentContext(context);
    BuildUi();
    ImGui::Render();
    const ImGuiIO& io = ImGui::GetIO();
    gl->Draw(builder->Meshes(), ImGui::GetDrawData(), io.DisplaySize.x, io.DisplaySize.y,
             io.DisplayFramebufferScale.x, io.DisplayFramebufferScale.y);
    frameBegun = false;
}

int UiRenderer::DrawCalls() const {
    return gl ? gl->DrawCalls() : 0;
}

int UiRenderer::Uploads() const {
    return gl ? gl->Uploads() : 0;
}

void UiRenderer::Shutdown() {
    if (!context) return;
    ImGui::SetCurrentContext(context);
    // A frame that was begun but not drawn is closed before its context is destroyed.
    if (frameBegun) ImGui::EndFrame();
    if (SDL_GL_GetCurrentContext()) {
        gl->Shutdown();
    } else {
        // The GL objects went with their context; freeing them now would call GL without one.
        Log::Warning("UI renderer shut down after its GL context; call Shutdown before closing the window");
    }
    // The context uses the atlas that fonts owns and builder was given a reference to fonts, so
    // both go before fonts does.
    ImGui::DestroyContext(context);
    context = nullptr;
    frameBegun = false;
    gl.reset();
    builder.reset();
    fonts.reset();
    window = nullptr;
    // A later Init makes a new atlas and a new GL renderer, so the generation sent to the old one
    // must not count as uploaded.
    uploadedGeneration = -1;
}

}  // namespace engine
