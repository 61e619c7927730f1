#pragma once

// Engine-private: only renderer sources include this (it pulls in GL).
#include "engine/render/GlApi.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Mesh;
class Texture;

// Vertex layout shared by meshes and trails: position, normal, uv, colour, interleaved.
struct GlVertex {
    float position[3];
    float normal[3];
    float uv[2];
    float color[4];
};

struct GlMesh {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ibo = 0;
    GLsizei indexCount = 0;
    std::uint64_t version = 0;
    std::int64_t lastUsed = 0;
};

// GPU copies of meshes and textures, uploaded on first use and again when their version changes.
// Entries nobody drew for a while are freed, so scene changes do not leak GPU memory.
class GlResourceCache {
public:
    GlResourceCache() = default;
    ~GlResourceCache() { Release(); }
    GlResourceCache(const GlResourceCache&) = delete;
    GlResourceCache& operator=(const GlResourceCache&) = delete;

    // Null for a mesh with no triangles.
    const GlMesh* Get(const Mesh& mesh);
    GLuint Get(const Texture& texture);
    void EndFrame();
    void Release();

    // Fills a VAO with the shared vertex layout (used for streamed geometry too).
    static void DescribeVertexLayout();
    static void Pack(const Mesh& mesh, std::vector<GlVertex>& out);

    bool anisotropy = false;

private:
    struct GlTexture {
        GLuint id = 0;
        std::uint64_t version = 0;
        std::int64_t lastUsed = 0;
    };
    std::unordered_map<const Mesh*, GlMesh> meshes;
    std::unordered_map<const Texture*, GlTexture> textures;
    std::vector<GlVertex> scratch;
    std::vector<std::uint8_t> flipped;
    std::int64_t frame = 0;
};

}  // namespace engine
