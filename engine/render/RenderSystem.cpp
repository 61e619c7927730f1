/*
 * Owns the GL renderer while a context is attached, and times each 3D pass. Render does nothing
 * until AttachContext has succeeded. After that it clears the statistics, draws the scene unless
 * the overlay hides it, and runs the overlay either way.
 */
#include "engine/render/RenderSystem.h"

#include <chrono>
#include <ctime>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/GlFrameFence.h"
#include "engine/render/GlRenderer.h"

namespace engine {

namespace {
// Counts only time the calling thread spends running, so waits and other threads' work are left
// out.
double ThreadCpuMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}
}  // namespace

RenderSystem::RenderSystem() = default;
// Defined here, where GlRenderer and GlFrameFence are complete types, as unique_ptr needs to
// delete them.
RenderSystem::~RenderSystem() = default;

RenderSystem& RenderSystem::Get() {
    Engine& engine = Engine::Current();
    if (auto* system = engine.GetSystem<RenderSystem>()) return *system;
    return *engine.AddSystem<RenderSystem>();
}

bool RenderSystem::AttachContext(std::string* error) {
    std::string reason;
    gl = GlRenderer::Create(&reason);
    if (!gl) {
        Log::Error("renderer: ", reason);
        if (error) *error = reason;
        return false;
    }
    Log::Info("renderer: ", gl->Description());
    presentFence = std::make_unique<GlFrameFence>();
    return true;
}

void RenderSystem::DetachContext() {
    presentFence.reset();
    gl.reset();
}

std::string RenderSystem::contextDescription() const {
    return gl ? gl->Description() : std::string();
}

bool RenderSystem::ReadFrame(Bitmap& out) const {
    return gl && gl->ReadFrame(out);
}

void RenderSystem::AfterPresent() {
    if (presentFence) presentFence->AfterPresent();
}

void RenderSystem::Render() {
    if (!gl) return;
    // Cleared before the hidden check, so a skipped scene reports zeros rather than the previous
    // frame's cost.
    frameStats = RenderStats{};
    // A hidden scene is not drawn, and its frame does not count towards the renderer's caches,
    // which keep what the next drawn frame needs.
    const bool hidden = coversScreen && coversScreen();
    if (!hidden) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuMilliseconds();
        gl->Draw(settings, frameStats);
        frameStats.cpuMilliseconds = ThreadCpuMilliseconds() - cpuStart;
        frameStats.wallMilliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    // Runs after the timings are taken, so its cost is not in them.
    if (overlayCallback) overlayCallback();
    if (!hidden) gl->EndFrame();
}

}  // namespace engine
