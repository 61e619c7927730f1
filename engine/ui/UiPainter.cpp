#include "engine/ui/UiPainter.h"

#include <cmath>

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/ui/UiFontAtlas.h"

namespace engine {

UiPainter::UiPainter(ImDrawList& drawList, UiFontAtlas& fontAtlas, float height)
    : list(drawList), fonts(fontAtlas), screenHeight(height) {}

unsigned int UiPainter::PackColor(Vector4 c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.x, c.y, c.z, c.w));
}

void UiPainter::PushClip(const Rect& clip) {
    list.PushClipRect(ImVec2(clip.xMin(), FlipY(clip.yMax())), ImVec2(clip.xMax(), FlipY(clip.yMin())), true);
}

void UiPainter::PopClip() {
    list.PopClipRect();
}

void UiPainter::FillRect(const Rect& r, Vector4 color, float radius, const Sprite& sprite) {
    const ImVec2 a(r.xMin(), FlipY(r.yMax()));
    const ImVec2 b(r.xMax(), FlipY(r.yMin()));
    radius = std::min(radius, 0.5f * std::min(r.width, r.height));
    const ImU32 col = PackColor(color);
    if (sprite.HasTexture()) {
        const auto tex = reinterpret_cast<ImTextureID>(sprite.texture);
        const ImVec2 uvA(sprite.uvMin.x, sprite.uvMin.y);
        const ImVec2 uvB(sprite.uvMax.x, sprite.uvMax.y);
        if (radius > 0.5f) {
            list.AddImageRounded(tex, a, b, uvA, uvB, col, radius);
        } else {
            list.AddImage(tex, a, b, uvA, uvB, col);
        }
        return;
    }
    list.AddRectFilled(a, b, col, radius > 0.5f ? radius : 0.0f);
}

void UiPainter::FillFan(const std::vector<Vector2>& fan, const Rect& r, Vector4 color, const Sprite& sprite) {
    if (fan.size() < 3 || r.Empty()) return;
    const ImU32 col = PackColor(color);
    const bool textured = sprite.HasTexture();
    if (textured) list.PushTextureID(reinterpret_cast<ImTextureID>(sprite.texture));
    const ImVec2 white = list._Data->TexUvWhitePixel;
    const auto n = static_cast<int>(fan.size());
    list.PrimReserve((n - 2) * 3, n);
    const auto base = static_cast<ImDrawIdx>(list._VtxCurrentIdx);
    for (const Vector2& p : fan) {
        ImVec2 uv = white;
        if (textured) {
            const float u = (p.x - r.xMin()) / r.width;
            const float v = 1.0f - (p.y - r.yMin()) / r.height;
            uv = ImVec2(sprite.uvMin.x + (sprite.uvMax.x - sprite.uvMin.x) * u,
                        sprite.uvMin.y + (sprite.uvMax.y - sprite.uvMin.y) * v);
        }
        list.PrimWriteVtx(ImVec2(p.x, FlipY(p.y)), uv, col);
    }
    for (int i = 1; i + 1 < n; ++i) {
        list.PrimWriteIdx(base);
        list.PrimWriteIdx(static_cast<ImDrawIdx>(base + i));
        list.PrimWriteIdx(static_cast<ImDrawIdx>(base + i + 1));
    }
    if (textured) list.PopTextureID();
}

void UiPainter::DrawText(const TextLayout& layout, const Rect& r, TextAnchor alignment, Vector4 color) {
    if (layout.lines.empty() || canvasScale <= 0.0f) return;
    const ImU32 col = PackColor(color);
    const float s = canvasScale;
    const float emPixels = layout.fontSize * s;
    const UiFontAtlas::Face* faces[2] = {&fonts.FaceFor(false, emPixels), nullptr};
    int visible = 0;
    bool anyBold = false;
    for (const TextLine& line : layout.lines) {
        for (const TextGlyph& g : line.glyphs) {
            anyBold = anyBold || g.bold;
            if (g.codepoint != U' ') ++visible;
        }
    }
    faces[1] = anyBold ? &fonts.FaceFor(true, emPixels) : faces[0];
    if (visible == 0) return;

    const float rectW = r.width / s;
    const float rectH = r.height / s;
    // Line tops in canvas units below the rectangle's top edge; baselines on whole pixels.
    float top = layout.TopOffset(alignment, rectH);
    list.PrimReserve(visible * 6, visible * 4);
    for (const TextLine& line : layout.lines) {
        const float baselineY = std::round(FlipY(r.yMax()) + (top + layout.ascent) * s);
        const float startX = r.xMin() + layout.LineOffsetX(line, alignment, rectW) * s;
        for (const TextGlyph& g : line.glyphs) {
            if (g.codepoint == U' ') continue;
            const UiFontAtlas::Face& face = *faces[g.bold ? 1 : 0];
            const ImFont* font = face.font;
            const ImFontGlyph* glyph =
                font->FindGlyph(static_cast<ImWchar>(g.codepoint <= 0xFFFF ? g.codepoint : 0xFFFD));
            if (!glyph || !glyph->Visible) {
                // Keep the reserved quad but make it empty.
                list.PrimRectUV(ImVec2(0, 0), ImVec2(0, 0), ImVec2(0, 0), ImVec2(0, 0), 0);
                continue;
            }
            const float k = emPixels / face.emPixels;  // 1 when the exact size is baked
            const float penX = std::round(startX + g.x * s);
            const float ascent = std::round(font->Ascent);
            const ImVec2 a(penX + glyph->X0 * k, baselineY + (glyph->Y0 - ascent) * k);
            const ImVec2 b(penX + glyph->X1 * k, baselineY + (glyph->Y1 - ascent) * k);
            list.PrimRectUV(a, b, ImVec2(glyph->U0, glyph->V0), ImVec2(glyph->U1, glyph->V1), col);
        }
        top += layout.lineHeight;
    }
}

}  // namespace engine
