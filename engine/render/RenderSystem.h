#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/render/Bitmap.h"
#include "engine/render/RenderSettings.h"

namespace engine {

class GlFrameFence;
class GlRenderer;

// What the last frame cost.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int instances = 0;        // crowd members and particles
    int culled = 0;           // mesh renderers outside every camera
    int shadowDrawCalls = 0;  // of drawCalls; none while no shadow caster, nor the light, has moved
    // The 3D pass (overlay not included): CPU time of the render thread, and wall time, which
    // also counts waits for the GPU (a software rasteriser's threads, for one).
    double cpuMilliseconds = 0.0;
    double wallMilliseconds = 0.0;
};

// Draws every enabled camera in depth order: opaque meshes, crowds, then transparent meshes,
// particles and trails back to front; screen-space trails and the overlay (the UI) go last.
// The frame is left open for the window to present. Nothing touches GL until a context is attached.
class RenderSystem : public EngineSystem {
public:
    static constexpr SystemPlace kPlace = SystemPlace::Render;

    RenderSystem();
    ~RenderSystem() override;

    // The current engine's renderer, added when missing.
    static RenderSystem& Get();

    RenderSettings settings;

    // Called by the window once its GL context is current; false (with a reason) if the
    // context is too old or the shaders do not build.
    bool AttachContext(std::string* error = nullptr);
    // Frees GL objects; call while the context is still current, before the window closes.
    void DetachContext();
    bool hasContext() const { return gl != nullptr; }
    // GL_RENDERER and GL_VERSION of the attached context.
    std::string contextDescription() const;

    // Drawn after the 3D pass each frame (the UI draws here).
    void SetOverlayCallback(std::function<void()> overlay) { overlayCallback = std::move(overlay); }
    // Asked before each frame's 3D pass: true when the overlay will cover every pixel with opaque
    // colour (a full-screen menu page), so nothing the pass draws would show and it is skipped.
    void SetOverlayCoversScreen(std::function<bool()> check) { coversScreen = std::move(check); }
    const RenderStats& stats() const { return frameStats; }
    // The frame just drawn, top row first; call before the window presents.
    bool ReadFrame(Bitmap& out) const;
    // Call once the window has presented: waits until the frame before is drawn, so the GPU never
    // has more than one frame queued and the time between these calls is the presented rate.
    void AfterPresent();

    void Render() override;

private:
    std::unique_ptr<GlRenderer> gl;
    std::unique_ptr<GlFrameFence> presentFence;
    std::function<void()> overlayCallback;
    std::function<bool()> coversScreen;
    RenderStats frameStats;
};

}  // namespace engine
