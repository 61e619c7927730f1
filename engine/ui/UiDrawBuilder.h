#pragma once

#include <memory>
#include <vector>

struct ImDrawData;
struct ImDrawList;
struct ImDrawListSharedData;

namespace engine {

class UiFontAtlas;

// Lays out the current engine's canvases and records them into ImGui draw lists, one per root
// canvas, bottom to top. Needs neither an ImGui context nor GL, so it also runs in benchmarks.
class UiDrawBuilder {
public:
    explicit UiDrawBuilder(UiFontAtlas& fonts);
    ~UiDrawBuilder();
    UiDrawBuilder(const UiDrawBuilder&) = delete;
    UiDrawBuilder& operator=(const UiDrawBuilder&) = delete;

    // allowVtxOffset: the renderer can draw lists of more than 64k vertices.
    void Build(int screenWidth, int screenHeight, bool allowVtxOffset);
    ImDrawData& DrawData() { return *data; }
    int VertexCount() const;

private:
    UiFontAtlas& fonts;
    std::unique_ptr<ImDrawListSharedData> shared;
    std::vector<std::unique_ptr<ImDrawList>> lists;
    std::vector<ImDrawList*> used;
    std::unique_ptr<ImDrawData> data;
};

}  // namespace engine
