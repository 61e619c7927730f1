#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/MathTypes.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Canvas;

// The UI's part of the engine: the root canvases in draw order and hit-testing across them.
// Added to the engine lazily by the first canvas; it also makes sure an EventSystem exists.
class UiSystem : public EngineSystem {
public:
    static constexpr SystemPlace kPlace = SystemPlace::Ui;

    // The current engine's UI system, created on first use.
    static UiSystem& Get();
    // The current engine's UI system, or null when no UI was ever built.
    static UiSystem* Find();

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    // Root canvases from bottom to top: by sortOrder, then by the order they were enabled.
    std::vector<Canvas*> SortedCanvases() const;

    // Lays out every root canvas.
    void RebuildAll();
    // Lays out unless that was already done this frame.
    void EnsureLayout();
    // The top-most touch-catching graphic at a screen point, from the last layout.
    RaycastResult Raycast(Vector2 screenPosition) const;
    // Every touch-catching graphic at the point, top-most first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) const;

    void BeginFrame() override;

private:
    std::vector<Canvas*> canvases;
    std::int64_t layoutFrame = -1;
};

}  // namespace engine
