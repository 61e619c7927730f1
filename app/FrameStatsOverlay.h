#pragma once

#include "engine/platform/FrameMeter.h"

namespace engine {
class RenderSystem;
}

namespace app {

// The developers' F3 panel: frames presented in this scene and their intervals, the renderer's
// cost and draw calls, and the active scene, over the game.
class FrameStatsOverlay {
public:
    // Reads the F3 key and the frame's numbers; call once a frame after Engine::Frame.
    void Update(const engine::RenderSystem& renderer, const engine::FrameMeter& meter);
    // Draws the panel; call while the UI's frame is open.
    void Draw() const;
    bool visible() const { return shown; }

private:
    bool shown = false;
    engine::FrameMeter::SceneFrames presented;  // refreshed twice a second, so it can be read
    double nextRefresh = 0.0;                   // real seconds
    float renderMilliseconds = 0.0f;            // smoothed
    int drawCalls = 0;
    int triangles = 0;
};

}  // namespace app
