/*
 * Turns rectangles, fans and text into vertices, indices and pieces appended to a shared UiShapes.
 * Input has y running up; FlipY takes it to the y-down space of ImGui and the clips. FillRect lets
 * ImGui build the geometry in a scratch list that TakeScratch copies over, while FillFan and
 * DrawText write vertices directly. All of them end in AddPiece, which records the index range,
 * bounds and the clip on top of the stack, so a clip has to be pushed before the shapes it should
 * cut.
 */
#include "engine/ui/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/ui/UiFontAtlas.h"

namespace engine {

// The renderer describes attributes once, from UiVertex, and uses that layout for ImGui's own
// buffers too, so a mismatch would garble those as well.
static_assert(sizeof(UiVertex) == sizeof(ImDrawVert) && offsetof(UiVertex, u) == offsetof(ImDrawVert, uv) &&
                  offsetof(UiVertex, color) == offsetof(ImDrawVert, col),
              "UI vertices copy ImGui's as they are");

namespace {
constexpr std::uint32_t kOpaqueAlpha = 0xFFu << IM_COL32_A_SHIFT;

// Tests the packed byte, not the float: an alpha of 0.999 rounds to 255 and counts as opaque.
bool IsOpaque(ImU32 color) {
    return (color & IM_COL32_A_MASK) == kOpaqueAlpha;
}

UiVertex Vertex(ImVec2 p, ImVec2 uv, ImU32 color) {
    return UiVertex{p.x, p.y, uv.x, uv.y, color};
}
}  // namespace

UiPainter::UiPainter(UiShapes& out, UiFontAtlas& fontAtlas, ImDrawList& scratchList, float width,
                     float height, std::vector<FaceRequest>& faceRequests)
    : shapes(out),
      fonts(fontAtlas),
      scratch(scratchList),
      requests(faceRequests),
      screenWidth(width),
      screenHeight(height) {
    // The whole screen is the bottom entry, and PopClip does not remove it, so clips.back() is
    // valid throughout.
    clips.push_back(UiClip{0.0f, 0.0f, width, height});
}

// Each channel is clamped to 0..1 and rounded to a byte, so 0.5 becomes 128.
unsigned int UiPainter::PackColor(Vector4 c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.x, c.y, c.z, c.w));
}

// As ImDrawList::PushClipRect does with intersect_with_current_clip_rect, so scissors come out
// the same.
void UiPainter::PushClip(const Rect& clip) {
    // Flipping swaps the vertical ends: yMax, the upper edge, becomes the smaller y0.
    UiClip c{clip.xMin(), FlipY(clip.yMax()), clip.xMax(), FlipY(clip.yMin())};
    const UiClip& current = clips.back();
    if (c.x0 < current.x0) c.x0 = current.x0;
    if (c.y0 < current.y0) c.y0 = current.y0;
    if (c.x1 > current.x1) c.x1 = current.x1;
    if (c.y1 > current.y1) c.y1 = current.y1;
    // Keeps a clip that misses its parent empty instead of inverted: x 150 to 200 inside 0 to 100
    // is first cut to 150 to 100, then becomes 150 to 150.
    c.x1 = std::max(c.x0, c.x1);
    c.y1 = std::max(c.y0, c.y1);
    clips.push_back(c);
}

void UiPainter::PopClip() {
    if (clips.size() > 1) clips.pop_back();
}

bool UiPainter::ClipCoversScreen() const {
    const UiClip& c = clips.back();
    return c.x0 <= 0.0f && c.y0 <= 0.0f && c.x1 >= screenWidth && c.y1 >= screenHeight;
}

void UiPainter::AddPiece(UiDrawKind kind, std::uintptr_t texture, size_t firstVertex, size_t firstIndex,
                         bool coversScreen) {
    // No new indices means nothing to draw, so no empty piece is recorded.
    if (shapes.indices.size() == firstIndex) return;
    UiPiece piece{kind,
                  texture,
                  clips.back(),
                  static_cast<std::uint32_t>(firstIndex),
                  static_cast<std::uint32_t>(shapes.indices.size() - firstIndex),
                  1e30f,
                  1e30f,
                  -1e30f,
                  -1e30f,
                  coversScreen};
    // The bounds started inside out at 1e30 and -1e30, so the first vertex sets all four. They
    // cover the geometry as laid out, not cut to the clip.
    for (size_t i = firstVertex; i < shapes.vertices.size(); ++i) {
        const UiVertex& v = shapes.vertices[i];
        piece.x0 = std::min(piece.x0, v.x);
        piece.y0 = std::min(piece.y0, v.y);
        piece.x1 = std::max(piece.x1, v.x);
        piece.y1 = std::max(piece.y1, v.y);
    }
    shapes.pieces.push_back(piece);
}

// Scratch indices count from 0, so each is moved up by the vertices already stored: with 40
// present, scratch index 2 becomes 42. The reset at the end leaves the list empty for the next
// shape; otherwise its geometry would be copied again.
void UiPainter::TakeScratch(UiDrawKind kind, std::uintptr_t texture, bool coversScreen) {
    const size_t firstVertex = shapes.vertices.size();
    const size_t firstIndex = shapes.indices.size();
    const auto base = static_cast<std::uint32_t>(firstVertex);
    for (const ImDrawVert& v : scratch.VtxBuffer) shapes.vertices.push_back(Vertex(v.pos, v.uv, v.col));
    for (const ImDrawIdx i : scratch.IdxBuffer) shapes.indices.push_back(base + i);
    AddPiece(kind, texture, firstVertex, firstIndex, coversScreen);
    scratch._ResetForNewFrame();
}

void UiPainter::FillRect(const Rect& r, Vector4 color, float radius, const Sprite& sprite) {
    const ImVec2 a(r.xMin(), FlipY(r.yMax()));
    const ImVec2 b(r.xMax(), FlipY(r.yMin()));
    // Corners can take at most half of the shorter side: a radius of 30 on a 100 x 20 rectangle
    // becomes 10. Results of half a pixel or less are drawn square.
    radius = std::min(radius, 0.5f * std::min(r.width, r.height));
    const ImU32 col = PackColor(color);
    if (sprite.HasTexture()) {
        const auto tex = reinterpret_cast<ImTextureID>(sprite.texture);
        const ImVec2 uvA(sprite.uvMin.x, sprite.uvMin.y);
        const ImVec2 uvB(sprite.uvMax.x, sprite.uvMax.y);
        if (radius > 0.5f) {
            scratch.AddImageRounded(tex, a, b, uvA, uvB, col, radius);
        } else {
            scratch.AddImage(tex, a, b, uvA, uvB, col);
        }
        // Marked Textured even when the tint is opaque, because the picture's own alpha may still
        // need blending.
        TakeScratch(UiDrawKind::Textured, sprite.texture, false);
        return;
    }
    const bool rounded = radius > 0.5f;
    scratch.AddRectFilled(a, b, col, rounded ? radius : 0.0f);
    // Rounded corners fade out over their edge pixels, so only square ones can skip blending.
    const bool opaque = IsOpaque(col) && !rounded;
    // True only when an opaque square rectangle reaches all four screen edges and the current clip
    // does not cut it, so that whatever lies beneath is fully hidden.
    const bool covers = opaque && a.x <= 0.0f && a.y <= 0.0f && b.x >= screenWidth && b.y >= screenHeight &&
                        ClipCoversScreen();
    TakeScratch(opaque ? UiDrawKind::Opaque : UiDrawKind::Solid, 0, covers);
}

void UiPainter::FillFan(const std::vector<Vector2>& fan, const Rect& r, Vector4 color, const Sprite& sprite) {
    // Fewer than three points make no triangle, and an empty rectangle has to be turned away
    // before the divisions by its width and height.
    if (fan.size() < 3 || r.Empty()) return;
    const ImU32 col = PackColor(color);
    const bool textured = sprite.HasTexture();
    // Untextured points all take the atlas's white texel, so a fetch from the atlas leaves their
    // colour unchanged.
    const ImVec2 white = scratch._Data->TexUvWhitePixel;
    const size_t firstVertex = shapes.vertices.size();
    const size_t firstIndex = shapes.indices.size();
    const auto base = static_cast<std::uint32_t>(firstVertex);
    for (const Vector2& p : fan) {
        ImVec2 uv = white;
        if (textured) {
            // Places the point within r as a fraction. Since y runs up, v is reversed: a point at
            // yMax gets v 0 and so uvMin.y, the picture's first row.
            const float u = (p.x - r.xMin()) / r.width;
            const float v = 1.0f - (p.y - r.yMin()) / r.height;
            uv = ImVec2(sprite.uvMin.x + (sprite.uvMax.x - sprite.uvMin.x) * u,
                        sprite.uvMin.y + (sprite.uvMax.y - sprite.uvMin.y) * v);
        }
        shapes.vertices.push_back(Vertex(ImVec2(p.x, FlipY(p.y)), uv, col));
    }
    const auto n = static_cast<std::uint32_t>(fan.size());
    // Every triangle shares the first point: five points give 0 1 2, 0 2 3 and 0 3 4.
    for (std::uint32_t i = 1; i + 1 < n; ++i) {
        shapes.indices.push_back(base);
        shapes.indices.push_back(base + i);
        shapes.indices.push_back(base + i + 1);
    }
    // Unlike a rounded FillRect, the fan gets no faded edge pixels, so an opaque colour can skip
    // blending whatever the outline.
    const UiDrawKind kind = textured        ? UiDrawKind::Textured
                            : IsOpaque(col) ? UiDrawKind::Opaque
                                            : UiDrawKind::Solid;
    AddPiece(kind, textured ? sprite.texture : 0, firstVertex, firstIndex, false);
}

void UiPainter::DrawText(const TextLayout& layout, const Rect& r, TextAnchor alignment, Vector4 color) {
    // The scale is divided by below, so zero must not get past here.
    if (layout.lines.empty() || canvasScale <= 0.0f) return;
    const ImU32 col = PackColor(color);
    const float s = canvasScale;
    const float emPixels = layout.fontSize * s;
    const auto ask = [&](bool bold) -> const UiFontAtlas::Face& {
        const FaceRequest request{bold, emPixels};
        // Each weight and size is noted once in the caller's list. The face handed back may be
        // baked at another size, which the factor k below makes up for.
        if (std::find(requests.begin(), requests.end(), request) == requests.end())
            requests.push_back(request);
        return fonts.FaceFor(bold, emPixels);
    };
    const UiFontAtlas::Face* faces[2] = {&ask(false), nullptr};
    int visible = 0;
    bool anyBold = false;
    for (const TextLine& line : layout.lines) {
        for (const TextGlyph& g : line.glyphs) {
            anyBold = anyBold || g.bold;
            if (g.codepoint != U' ') ++visible;
        }
    }
    // Bold is requested only if some glyph uses it. This comes before the return below, so text
    // made only of spaces still registers its faces.
    faces[1] = anyBold ? &ask(true) : faces[0];
    if (visible == 0) return;

    // The layout works in canvas units, so the pixel rectangle is scaled back before its offsets
    // are asked for.
    const float rectW = r.width / s;
    const float rectH = r.height / s;
    const size_t firstVertex = shapes.vertices.size();
    const size_t firstIndex = shapes.indices.size();
    // Four vertices and six indices a glyph is an upper limit, as glyphs the font cannot show are
    // skipped later.
    shapes.vertices.reserve(firstVertex + static_cast<size_t>(visible) * 4);
    shapes.indices.reserve(firstIndex + static_cast<size_t>(visible) * 6);
    // Line tops in canvas units below the rectangle's top edge; baselines on whole pixels.
    float top = layout.TopOffset(alignment, rectH);
    for (const TextLine& line : layout.lines) {
        const float baselineY = std::round(FlipY(r.yMax()) + (top + layout.ascent) * s);
        const float startX = r.xMin() + layout.LineOffsetX(line, alignment, rectW) * s;
        for (const TextGlyph& g : line.glyphs) {
            if (g.codepoint == U' ') continue;
            const UiFontAtlas::Face& face = *faces[g.bold ? 1 : 0];
            const ImFont* font = face.font;
            const ImFontGlyph* glyph =
                font->FindGlyph(static_cast<ImWchar>(g.codepoint <= 0xFFFF ? g.codepoint : 0xFFFD));
            // A glyph the atlas lacks covers no pixels.
            if (!glyph || !glyph->Visible) continue;
            // A face baked at 20 pixels and asked for at 24 gives 1.2, which stretches the glyph's
            // quad.
            const float k = emPixels / face.emPixels;  // 1 when the exact size is baked
            const float penX = std::round(startX + g.x * s);
            const float ascent = std::round(font->Ascent);
            // ImGui measures Y0 and Y1 from the top of the line, so subtracting the ascent makes
            // them relative to the baseline before scaling.
            const ImVec2 a(penX + glyph->X0 * k, baselineY + (glyph->Y0 - ascent) * k);
            const ImVec2 c(penX + glyph->X1 * k, baselineY + (glyph->Y1 - ascent) * k);
            // As ImDrawList::PrimRectUV lays a quad out.
            const auto base = static_cast<std::uint32_t>(shapes.vertices.size());
            shapes.vertices.push_back(Vertex(a, ImVec2(glyph->U0, glyph->V0), col));
            shapes.vertices.push_back(Vertex(ImVec2(c.x, a.y), ImVec2(glyph->U1, glyph->V0), col));
            shapes.vertices.push_back(Vertex(c, ImVec2(glyph->U1, glyph->V1), col));
            shapes.vertices.push_back(Vertex(ImVec2(a.x, c.y), ImVec2(glyph->U0, glyph->V1), col));
            for (const std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) shapes.indices.push_back(base + i);
        }
        // Advances for every line, including one with no visible glyphs, so blank lines keep their
        // height.
        top += layout.lineHeight;
    }
    // Regular and bold glyphs share the one atlas texture, so the whole text is a single piece. If
    // no glyph was found, AddPiece records nothing.
    AddPiece(UiDrawKind::Textured, kFontAtlas, firstVertex, firstIndex, false);
}

}  // namespace engine
