/*
 * Collects frame figures in Update and shows them in Draw as a small ImGui panel, toggled with F3.
 * Update runs whether or not the panel is shown, and Draw only reads what Update stored.
 */
#include "app/FrameStatsOverlay.h"

#include <imgui.h>

#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"

namespace app {

namespace {
constexpr double kRefreshSeconds = 0.5;
}  // namespace

void FrameStatsOverlay::Update(const engine::RenderSystem& renderer, const engine::FrameMeter& meter) {
    if (engine::Input::GetKeyDown(engine::Key::F3)) {
        shown = !shown;
        // Zero makes the refresh below due at once, so a reopened panel does not show old figures
        // first.
        nextRefresh = 0.0;
    }
    const auto& stats = renderer.stats();
    // Moves 5% of the way to the new value each frame: from 10 ms, a single 30 ms frame shows as
    // 11 ms. It also runs while hidden, so the average is current when the panel opens.
    renderMilliseconds += (static_cast<float>(stats.cpuMilliseconds) - renderMilliseconds) * 0.05f;
    drawCalls = stats.drawCalls;
    triangles = stats.triangles;
    // Percentiles cost a pass over the scene's intervals: only for a panel someone is reading.
    const double now = engine::Time::realtimeSinceStartup();
    if (shown && now >= nextRefresh) {
        presented = meter.Current();
        nextRefresh = now + kRefreshSeconds;
    }
}

void FrameStatsOverlay::Draw() const {
    if (!shown) return;
    ImGui::SetNextWindowPos(ImVec2(12, 12), ImGuiCond_Always);
    ImGui::SetNextWindowBgAlpha(0.7f);
    // NoInputs and NoNav let clicks and keys pass through to the game beneath.
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
                                   ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoInputs;
    if (ImGui::Begin("Frame stats", nullptr, flags)) {
        ImGui::Text("presented %6.1f fps  (%d frames)", presented.fps(), presented.frames);
        ImGui::Text("interval  p50 %.1f  p90 %.1f  p99 %.1f ms", presented.p50, presented.p90, presented.p99);
        ImGui::Text("render    %6.2f ms CPU", renderMilliseconds);
        ImGui::Text("draws     %6d   tris %d", drawCalls, triangles);
        ImGui::Text("scene     %s   x%.0f", engine::SceneManager::ActiveSceneName().c_str(),
                    engine::Time::timeScale());
    }
    // ImGui needs End after every Begin, even one that returned false, so it stays outside the if.
    ImGui::End();
}

}  // namespace app
