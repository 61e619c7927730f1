#pragma once

#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiShapes.h"

struct ImDrawList;

namespace engine {

class UiFontAtlas;

// Records UI shapes for one canvas: each call adds a piece (its vertices, indices, clip and how it
// is drawn) for the batcher to sort into draw calls. Takes the UI's screen pixels (y up) and
// writes ImGui's (y down); rounded and textured shapes come from ImGui's shape code, so they look
// exactly as ImGui draws them. Needs no ImGui context and no GL.
class UiPainter {
public:
    // A text size the canvas asked the atlas for; asked again on frames the canvas is not
    // repainted, so the atlas keeps it.
    struct FaceRequest {
        bool bold;
        float emPixels;
        bool operator==(const FaceRequest&) const = default;
    };

    // scratch: a draw list over the UI's shared ImGui data, used to make shapes.
    UiPainter(UiShapes& out, UiFontAtlas& fonts, ImDrawList& scratch, float screenWidth, float screenHeight,
              std::vector<FaceRequest>& faceRequests);

    // Screen pixels per canvas unit of the canvas being painted.
    float scale() const { return canvasScale; }
    void SetScale(float s) { canvasScale = s; }

    // Clips what follows to a rectangle (within the current clip) until PopClip.
    void PushClip(const Rect& clip);
    void PopClip();

    // A (rounded) rectangle, solid or textured; radius in pixels.
    void FillRect(const Rect& rect, Vector4 color, float radius, const Sprite& sprite);
    // A convex fan (centre first, as Image::RadialFan makes it); textures map over rect.
    void FillFan(const std::vector<Vector2>& fan, const Rect& rect, Vector4 color, const Sprite& sprite);
    // Laid-out text (in canvas units) placed in rect with an alignment.
    void DrawText(const TextLayout& layout, const Rect& rect, TextAnchor alignment, Vector4 color);

    static unsigned int PackColor(Vector4 color);
    // The texture value of text pieces: the renderer draws them from the font atlas.
    static constexpr std::uintptr_t kFontAtlas = 0;

private:
    float FlipY(float y) const { return screenHeight - y; }
    // Moves what the scratch list holds into a new piece.
    void TakeScratch(UiDrawKind kind, std::uintptr_t texture, bool coversScreen);
    // A piece over the vertices from firstVertex on and the indices from firstIndex on.
    void AddPiece(UiDrawKind kind, std::uintptr_t texture, size_t firstVertex, size_t firstIndex,
                  bool coversScreen);
    bool ClipCoversScreen() const;

    UiShapes& shapes;
    UiFontAtlas& fonts;
    ImDrawList& scratch;
    std::vector<FaceRequest>& requests;
    float screenWidth;
    float screenHeight;
    float canvasScale = 1.0f;
    std::vector<UiClip> clips;
};

}  // namespace engine
