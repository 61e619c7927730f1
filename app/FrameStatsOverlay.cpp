#include "app/FrameStatsOverlay.h"

#include <imgui.h>

#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"

namespace app {

void FrameStatsOverlay::Update(const engine::RenderSystem& renderer) {
    if (engine::Input::GetKeyDown(engine::Key::F3)) shown = !shown;
    // Smoothed over about half a second so the numbers can be read.
    const float frame = engine::Time::unscaledDeltaTime() * 1000.0f;
    frameMilliseconds = frameMilliseconds == 0.0f ? frame : frameMilliseconds + (frame - frameMilliseconds) * 0.05f;
    const auto& stats = renderer.stats();
    renderMilliseconds += (static_cast<float>(stats.cpuMilliseconds) - renderMilliseconds) * 0.05f;
    drawCalls = stats.drawCalls;
    triangles = stats.triangles;
}

void FrameStatsOverlay::Draw() const {
    if (!shown) return;
    ImGui::SetNextWindowPos(ImVec2(12, 12), ImGuiCond_Always);
    ImGui::SetNextWindowBgAlpha(0.7f);
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
                                   ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoInputs;
    if (ImGui::Begin("Frame stats", nullptr, flags)) {
        ImGui::Text("frame   %6.2f ms  (%4.0f fps)", frameMilliseconds, frameMilliseconds > 0 ? 1000.0f / frameMilliseconds : 0.0f);
        ImGui::Text("render  %6.2f ms CPU", renderMilliseconds);
        ImGui::Text("draws   %6d   tris %d", drawCalls, triangles);
        ImGui::Text("scene   %s   x%.0f", engine::SceneManager::ActiveSceneName().c_str(), engine::Time::timeScale());
    }
    ImGui::End();
}

}  // namespace app
