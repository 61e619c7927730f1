#pragma once

namespace engine {
class RenderSystem;
}

namespace app {

// The developers' F3 panel: frame time, draw calls and the active scene, over the game.
class FrameStatsOverlay {
public:
    // Reads the F3 key and the frame's numbers; call once a frame after Engine::Frame.
    void Update(const engine::RenderSystem& renderer);
    // Draws the panel; call while the UI's frame is open.
    void Draw() const;
    bool visible() const { return shown; }

private:
    bool shown = false;
    float frameMilliseconds = 0.0f;  // smoothed
    float renderMilliseconds = 0.0f;
    int drawCalls = 0;
    int triangles = 0;
};

}  // namespace app
