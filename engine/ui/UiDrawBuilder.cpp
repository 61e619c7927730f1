#include "engine/ui/UiDrawBuilder.h"

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiFontAtlas.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiSystem.h"

namespace engine {

UiDrawBuilder::UiDrawBuilder(UiFontAtlas& fontAtlas)
    : fonts(fontAtlas),
      shared(std::make_unique<ImDrawListSharedData>()),
      data(std::make_unique<ImDrawData>()) {
    shared->CurveTessellationTol = 1.25f;
    shared->SetCircleTessellationMaxError(0.30f);
}

UiDrawBuilder::~UiDrawBuilder() = default;

void UiDrawBuilder::Build(int screenWidth, int screenHeight, bool allowVtxOffset) {
    used.clear();
    data->Clear();
    const auto w = static_cast<float>(screenWidth);
    const auto h = static_cast<float>(screenHeight);
    ImFontAtlas& atlas = fonts.Atlas();
    shared->TexUvWhitePixel = atlas.TexUvWhitePixel;
    shared->TexUvLines = atlas.TexUvLines;
    shared->Font = atlas.Fonts.empty() ? nullptr : atlas.Fonts[0];
    shared->FontSize = shared->Font ? shared->Font->FontSize : 13.0f;
    shared->ClipRectFullscreen = ImVec4(0.0f, 0.0f, w, h);
    shared->InitialFlags =
        ImDrawListFlags_AntiAliasedFill | (allowVtxOffset ? ImDrawListFlags_AllowVtxOffset : 0);

    const Rect screen{0.0f, 0.0f, w, h};
    UiSystem* ui = UiSystem::Find();
    if (ui) {
        ui->RebuildAll();
        const std::vector<Canvas*> canvases = ui->SortedCanvases();
        for (size_t i = 0; i < canvases.size(); ++i) {
            if (lists.size() <= i) lists.push_back(std::make_unique<ImDrawList>(shared.get()));
            ImDrawList& list = *lists[i];
            list._ResetForNewFrame();
            list.PushTextureID(atlas.TexID);
            list.PushClipRectFullScreen();
            UiPainter painter(list, fonts, h);
            painter.SetScale(canvases[i]->scaleFactor());
            for (const CanvasItem& item : canvases[i]->Items()) {
                // Skip what no pixel of the screen or of its scroll view would show.
                const Rect visible = item.clipped ? item.rect.Intersect(item.clip).Intersect(screen)
                                                  : item.rect.Intersect(screen);
                if (visible.Empty() && !item.rect.Empty()) continue;
                if (item.clipped) painter.PushClip(item.clip);
                item.graphic->Paint(painter, item);
                if (item.clipped) painter.PopClip();
            }
            list.PopClipRect();
            list.PopTextureID();
            list._PopUnusedDrawCmd();
            used.push_back(&list);
        }
    }
    data->Valid = true;
    data->CmdLists = used.empty() ? nullptr : used.data();
    data->CmdListsCount = static_cast<int>(used.size());
    for (const ImDrawList* l : used) {
        data->TotalVtxCount += l->VtxBuffer.Size;
        data->TotalIdxCount += l->IdxBuffer.Size;
    }
    data->DisplayPos = ImVec2(0.0f, 0.0f);
    data->DisplaySize = ImVec2(w, h);
    data->FramebufferScale = ImVec2(1.0f, 1.0f);
}

int UiDrawBuilder::VertexCount() const {
    return data->TotalVtxCount;
}

}  // namespace engine
