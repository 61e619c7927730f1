#pragma once

#include <cstdint>
#include <vector>

struct ImDrawData;
struct ImFontAtlas;

namespace engine {

struct UiMesh;

// The UI's GL side (desktop GL 3.3 core, GLES 3.0 or WebGL 2, through GlApi). Each canvas mesh keeps its
// vertex and index buffers between frames and is uploaded again only when its version changes.
// Draw calls use the cheapest program that gives the same pixels: plain colours skip the texture
// fetch (on desktop GL; on GLES only opaque ones), opaque ones skip blending too. The render state
// is ImGui's, so the picture is the one its OpenGL back end would draw; ImGui's own windows
// (developer tools) go on top.
class UiGlRenderer {
public:
    UiGlRenderer();
    ~UiGlRenderer();
    UiGlRenderer(const UiGlRenderer&) = delete;
    UiGlRenderer& operator=(const UiGlRenderer&) = delete;

    // Builds the programs for the current context; false, with a log line, when they do not build.
    bool Init();
    // Frees the GL objects; only while the context is current.
    void Shutdown();
    // Uploads the font atlas (at start and after every rebake) and hands ImGui its texture id.
    void UploadFonts(ImFontAtlas& atlas);

    // Draws the meshes bottom to top, then ImGui's draw data. Display size in screen points; the
    // framebuffer may have more pixels (framebufferScale).
    void Draw(const std::vector<const UiMesh*>& meshes, ImDrawData* imgui, float displayWidth,
              float displayHeight, float framebufferScaleX, float framebufferScaleY);

    // Of the last Draw.
    int DrawCalls() const { return drawCalls; }
    int Uploads() const { return uploads; }

private:
    struct Program {
        unsigned int id = 0;
        int projection = -1;
        int texture = -1;
    };
    struct MeshBuffers {
        std::uint64_t meshId = 0;
        std::uint64_t version = 0;
        unsigned int vao = 0, vbo = 0, ibo = 0;
        bool used = false;
    };
    MeshBuffers& BuffersFor(const UiMesh& mesh);
    void SetUpVertexArray(unsigned int vao, unsigned int vbo, unsigned int ibo) const;
    void DrawMeshes(const std::vector<const UiMesh*>& meshes, int fbWidth, int fbHeight, float scaleX,
                    float scaleY);
    void DrawImGui(ImDrawData& data, int fbWidth, int fbHeight, float scaleX, float scaleY);

    Program textured, solid;
    unsigned int fontTexture = 0;
    int fontWidth = 0, fontHeight = 0;
    unsigned int streamVao = 0, streamVbo = 0, streamIbo = 0;
    std::vector<MeshBuffers> buffers;
    bool gles = false;
    int glVersion = 0;  // major * 100 + minor * 10
    int drawCalls = 0;
    int uploads = 0;
};

}  // namespace engine
