/*
 * Turns the UI's canvases into meshes that a renderer can draw, and keeps them from one call to
 * the next. Build points ImGui's shared drawing data at the current glyph atlas, lets UiSystem
 * bring the canvases up to date, then repaints the stale ones and lists the meshes bottom to top.
 * Paint has a canvas's graphics add their shapes to one buffer, which the batcher turns into the
 * mesh of that canvas's record. The shape buffer and the scratch draw list are shared, so canvases
 * are painted one after another.
 */
#include "engine/ui/UiDrawBuilder.h"

#include <algorithm>

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiFontAtlas.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// The scratch list keeps a pointer to the shared data, so the shared data is made first and, by
// member order, destroyed last.
UiDrawBuilder::UiDrawBuilder(UiFontAtlas& fontAtlas)
    : fonts(fontAtlas), shared(std::make_unique<ImDrawListSharedData>()) {
    shared->CurveTessellationTol = 1.25f;
    shared->SetCircleTessellationMaxError(0.30f);
    shared->InitialFlags = ImDrawListFlags_AntiAliasedFill;
    scratch = std::make_unique<ImDrawList>(shared.get());
}

UiDrawBuilder::~UiDrawBuilder() = default;

// Records are held by pointer, so adding one moves no other and the mesh pointers in the shown
// list stay valid. A new record counts as stale: its atlas generation of -1 matches no atlas, as
// the first bake already makes it 1.
UiDrawBuilder::Record& UiDrawBuilder::RecordFor(const Canvas& canvas) {
    const auto id = static_cast<std::uint64_t>(canvas.GetInstanceID());
    for (auto& r : records) {
        if (r->canvasId == id) return *r;
    }
    records.push_back(std::make_unique<Record>());
    Record& r = *records.back();
    r.canvasId = id;
    r.mesh.id = nextMeshId++;
    return r;
}

void UiDrawBuilder::Build(int screenWidth, int screenHeight) {
    const auto w = static_cast<float>(screenWidth);
    const auto h = static_cast<float>(screenHeight);
    ImFontAtlas& atlas = fonts.Atlas();
    // Copied at every Build because a rebake can move the white pixel and replace the fonts.
    shared->TexUvWhitePixel = atlas.TexUvWhitePixel;
    shared->TexUvLines = atlas.TexUvLines;
    shared->Font = atlas.Fonts.empty() ? nullptr : atlas.Fonts[0];
    shared->FontSize = shared->Font ? shared->Font->FontSize : 13.0f;
    shared->ClipRectFullscreen = ImVec4(0.0f, 0.0f, w, h);
    repainted = 0;
    shown.clear();
    for (auto& r : records) r->seen = false;

    if (UiSystem* ui = UiSystem::Find()) {
        ui->RebuildAll();
        const double now = Time::realtimeSinceStartup();
        for (const Canvas* canvas : ui->SortedCanvases()) {
            Record& r = RecordFor(*canvas);
            r.seen = true;
            // The last test compares the time of the previous paint, not the current time, so one
            // paint lands at or after the fade's end. With a fade ending at 5.20 and paints at
            // 5.19 and 5.21, the second still happens, and then repainting stops.
            const bool stale = r.drawVersion != canvas->DrawVersion() ||
                               r.atlasGeneration != fonts.Generation() || r.width != screenWidth ||
                               r.height != screenHeight || r.paintedAt < r.fadeEnd;
            if (stale) {
                r.paintedAt = now;
                Paint(*canvas, r, w, h);
                r.drawVersion = canvas->DrawVersion();
                r.atlasGeneration = fonts.Generation();
                r.width = screenWidth;
                r.height = screenHeight;
                ++r.mesh.version;
                ++repainted;
            } else {
                // Not painted, but still on screen: its text sizes stay in the atlas.
                for (const UiPainter::FaceRequest& f : r.faces) fonts.FaceFor(f.bold, f.emPixels);
            }
            // A canvas over the whole screen hides the ones under it.
            if (r.mesh.coversScreen) shown.clear();
            shown.push_back(&r.mesh);
        }
    }
    // Drops the records of canvases that are gone. Without a UiSystem that means all of them, and
    // the shown list is empty too.
    records.erase(std::remove_if(records.begin(), records.end(), [](const auto& r) { return !r->seen; }),
                  records.end());
}

void UiDrawBuilder::Paint(const Canvas& canvas, Record& record, float w, float h) {
    shapes.Clear();
    record.faces.clear();
    record.fadeEnd = 0.0;
    scratch->_ResetForNewFrame();
    UiPainter painter(shapes, fonts, *scratch, w, h, record.faces);
    painter.SetScale(canvas.scaleFactor());
    const Rect screen{0.0f, 0.0f, w, h};
    for (const CanvasItem& item : canvas.Items()) {
        // Skip what no pixel of the screen or of its scroll view would show.
        const Rect visible =
            item.clipped ? item.rect.Intersect(item.clip).Intersect(screen) : item.rect.Intersect(screen);
        // An item skipped here adds no fade end either, so a fade out of view causes no repaints.
        // An item whose own rect is empty is still painted.
        if (visible.Empty() && !item.rect.Empty()) continue;
        record.fadeEnd = std::max(record.fadeEnd, item.graphic->FadeEnd());
        if (item.clipped) painter.PushClip(item.clip);
        item.graphic->Paint(painter, item);
        if (item.clipped) painter.PopClip();
    }
    batcher.Batch(shapes, w, h, record.mesh);
}

// Looking at the first mesh is enough: a covering canvas clears the list before it is added, so it
// can stand nowhere else.
bool UiDrawBuilder::CoversScreen() const {
    return !shown.empty() && shown.front()->coversScreen;
}

int UiDrawBuilder::VertexCount() const {
    int count = 0;
    for (const UiMesh* m : shown) count += static_cast<int>(m->vertices.size());
    return count;
}

}  // namespace engine
