#pragma once

#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextLayout.h"

struct ImDrawList;

namespace engine {

class UiFontAtlas;

// Records UI shapes into one ImGui draw list. Takes the UI's screen pixels (y up) and writes
// ImGui's (y down). Needs no ImGui context and no GL.
class UiPainter {
public:
    UiPainter(ImDrawList& list, UiFontAtlas& fonts, float screenHeight);

    // Screen pixels per canvas unit of the canvas being painted.
    float scale() const { return canvasScale; }
    void SetScale(float s) { canvasScale = s; }

    void PushClip(const Rect& clip);
    void PopClip();

    // A (rounded) rectangle, solid or textured; radius in pixels.
    void FillRect(const Rect& rect, Vector4 color, float radius, const Sprite& sprite);
    // A convex fan (centre first, as Image::RadialFan makes it); textures map over rect.
    void FillFan(const std::vector<Vector2>& fan, const Rect& rect, Vector4 color, const Sprite& sprite);
    // Laid-out text (in canvas units) placed in rect with an alignment.
    void DrawText(const TextLayout& layout, const Rect& rect, TextAnchor alignment, Vector4 color);

    static unsigned int PackColor(Vector4 color);

private:
    float FlipY(float y) const { return screenHeight - y; }

    ImDrawList& list;
    UiFontAtlas& fonts;
    float screenHeight;
    float canvasScale = 1.0f;
};

}  // namespace engine
