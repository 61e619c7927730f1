#include "engine/ui/UiRenderer.h"

#include <SDL.h>

#include <cstring>

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/UiDrawBuilder.h"
#include "engine/ui/UiFontAtlas.h"

// The GLES build of the back end, compiled under other names (see CMakeLists.txt).
#ifdef ST_UI_HAS_GLES
bool ImGui_ImplOpenGLES3_Init(const char* glslVersion);
void ImGui_ImplOpenGLES3_Shutdown();
void ImGui_ImplOpenGLES3_NewFrame();
void ImGui_ImplOpenGLES3_RenderDrawData(ImDrawData* drawData);
bool ImGui_ImplOpenGLES3_CreateFontsTexture();
void ImGui_ImplOpenGLES3_DestroyFontsTexture();
#endif

namespace engine {

namespace {

constexpr unsigned int kGlVersion = 0x1F02;

// True when the current context is OpenGL ES (asked without linking GL ourselves).
bool ContextIsGles() {
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* version = getString ? reinterpret_cast<const char*>(getString(kGlVersion)) : nullptr;
    return version && std::strncmp(version, "OpenGL ES", 9) == 0;
}

}  // namespace

struct UiRenderer::Backend {
    const char* glsl;
    bool (*init)(const char*);
    void (*shutdown)();
    void (*newFrame)();
    void (*render)(ImDrawData*);
    bool (*createFonts)();
    void (*destroyFonts)();
};

namespace {
const UiRenderer::Backend kDesktopGl{"#version 330 core",
                                     &ImGui_ImplOpenGL3_Init,
                                     &ImGui_ImplOpenGL3_Shutdown,
                                     &ImGui_ImplOpenGL3_NewFrame,
                                     &ImGui_ImplOpenGL3_RenderDrawData,
                                     &ImGui_ImplOpenGL3_CreateFontsTexture,
                                     &ImGui_ImplOpenGL3_DestroyFontsTexture};
#ifdef ST_UI_HAS_GLES
const UiRenderer::Backend kGles3{"#version 300 es",
                                 &ImGui_ImplOpenGLES3_Init,
                                 &ImGui_ImplOpenGLES3_Shutdown,
                                 &ImGui_ImplOpenGLES3_NewFrame,
                                 &ImGui_ImplOpenGLES3_RenderDrawData,
                                 &ImGui_ImplOpenGLES3_CreateFontsTexture,
                                 &ImGui_ImplOpenGLES3_DestroyFontsTexture};
#endif
}  // namespace

UiRenderer::UiRenderer() = default;

UiRenderer::~UiRenderer() {
    Shutdown();
}

bool UiRenderer::Init(SDL_Window* sdlWindow, void* glContext, const char* glslVersion) {
    if (context) return true;
    if (Application::isHeadless()) {
        Log::Warning("UI renderer: headless run, nothing is drawn");
        return false;
    }
    if (!sdlWindow || !glContext) {
        Log::Error("UI renderer: no window or GL context; the UI will not be drawn");
        return false;
    }
    if (ContextIsGles()) {
#ifdef ST_UI_HAS_GLES
        backend = &kGles3;
#else
        Log::Error("UI renderer: this build has no OpenGL ES back end; the UI will not be drawn");
        return false;
#endif
    } else {
        backend = &kDesktopGl;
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
    if (!backend->init(glslVersion ? glslVersion : backend->glsl)) {
        Log::Error("UI renderer: the GL back end did not start; the UI will not be drawn");
        ImGui::DestroyContext(context);
        context = nullptr;
        return false;
    }
    return true;
}

void UiRenderer::BeginFrame() {
    if (!context || frameBegun) return;
    ImGui::SetCurrentContext(context);
    // Sizes first seen last frame are baked now, between ImGui frames, while the atlas is unlocked.
    if (fonts->Update()) {
        backend->destroyFonts();
        backend->createFonts();
    }
    backend->newFrame();
    ImGuiIO& io = ImGui::GetIO();
    const int w = std::max(1, Screen::width());
    const int h = std::max(1, Screen::height());
    int drawableW = w, drawableH = h;
    SDL_GL_GetDrawableSize(window, &drawableW, &drawableH);
    io.DisplaySize = ImVec2(static_cast<float>(w), static_cast<float>(h));
    io.DisplayFramebufferScale = ImVec2(static_cast<float>(drawableW) / static_cast<float>(w),
                                        static_cast<float>(drawableH) / static_cast<float>(h));
    io.DeltaTime = std::max(1.0e-4f, Time::unscaledDeltaTime());
    ImGui::NewFrame();
    frameBegun = true;
}

void UiRenderer::Draw() {
    if (!context) return;
    BeginFrame();
    ImGui::SetCurrentContext(context);
    ImGuiIO& io = ImGui::GetIO();
    builder->Build(Screen::width(), Screen::height(), true);
    ImDrawData& ui = builder->DrawData();
    ui.FramebufferScale = io.DisplayFramebufferScale;
    if (ui.CmdListsCount > 0) backend->render(&ui);
    ImGui::Render();
    backend->render(ImGui::GetDrawData());
    frameBegun = false;
}

void UiRenderer::Shutdown() {
    if (!context) return;
    ImGui::SetCurrentContext(context);
    if (frameBegun) ImGui::EndFrame();
    if (SDL_GL_GetCurrentContext()) {
        backend->shutdown();
    } else {
        // The GL objects went with their context; freeing them now would call GL without one.
        Log::Warning("UI renderer shut down after its GL context; call Shutdown before closing the window");
        ImGui::GetIO().BackendRendererUserData = nullptr;
        ImGui::GetIO().BackendRendererName = nullptr;
    }
    ImGui::DestroyContext(context);
    context = nullptr;
    frameBegun = false;
    builder.reset();
    fonts.reset();
    window = nullptr;
}

}  // namespace engine
