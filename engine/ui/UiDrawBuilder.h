#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/UiBatcher.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiShapes.h"

struct ImDrawList;
struct ImDrawListSharedData;

namespace engine {

class Canvas;
class UiFontAtlas;

// Keeps one mesh per root canvas of the current engine, bottom to top. Each Build lays the
// canvases out (when they changed) and paints again only the canvases whose draw version, the
// screen or the font atlas changed since their mesh was made, or that are fading; the others keep
// their mesh as it is. Needs neither an ImGui context nor GL, so it also runs in benchmarks.
class UiDrawBuilder {
public:
    explicit UiDrawBuilder(UiFontAtlas& fonts);
    ~UiDrawBuilder();
    UiDrawBuilder(const UiDrawBuilder&) = delete;
    UiDrawBuilder& operator=(const UiDrawBuilder&) = delete;

    void Build(int screenWidth, int screenHeight);
    // The meshes to draw, bottom to top; those under a canvas that covers the screen are left out.
    const std::vector<const UiMesh*>& Meshes() const { return shown; }
    // The meshes start with an opaque rectangle over the whole screen: nothing under the UI shows.
    bool CoversScreen() const;
    int VertexCount() const;
    // Meshes painted again by the last Build.
    int RepaintedCount() const { return repainted; }

private:
    struct Record {
        std::uint64_t canvasId = 0;
        std::uint64_t drawVersion = 0;
        int atlasGeneration = -1;
        int width = 0, height = 0;
        double paintedAt = 0.0;
        double fadeEnd = 0.0;  // the latest end of a fade it shows
        std::vector<UiPainter::FaceRequest> faces;
        UiMesh mesh;
        bool seen = false;
    };
    Record& RecordFor(const Canvas& canvas);
    void Paint(const Canvas& canvas, Record& record, float width, float height);

    UiFontAtlas& fonts;
    std::unique_ptr<ImDrawListSharedData> shared;
    std::unique_ptr<ImDrawList> scratch;
    UiShapes shapes;
    UiBatcher batcher;
    std::vector<std::unique_ptr<Record>> records;
    std::vector<const UiMesh*> shown;
    std::uint64_t nextMeshId = 1;
    int repainted = 0;
};

}  // namespace engine
