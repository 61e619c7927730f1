/*
 * Uploads CPU meshes and textures to GL and hands back the cached objects while their version
 * still matches. Both Get overloads stamp the entry with the current frame, then return at once or
 * upload again into the same GL names. Mesh uploads run Pack, DescribeVertexLayout and UploadSkin
 * in that order; texture uploads flip the rows first. EndFrame advances the counter the stamps are
 * measured against and sweeps out stale entries. The GL context must be current throughout, also
 * when the destructor calls Release.
 */
#include "engine/render/GlResourceCache.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/MathTypes.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
// An entry goes when it is more than 600 frames old at a sweep, and sweeps come every 60. Last
// used at frame 59, it goes at 660; last used at 60, it is exactly 600 old then and stays until
// 720.
constexpr std::int64_t kEvictAfterFrames = 600;
constexpr size_t kKeptScratchBytes = 256 * 1024;
}

// Each glVertexAttribPointer call records the buffer bound to GL_ARRAY_BUFFER at that moment, so
// the caller binds its vertex array and vertex buffer first.
void GlResourceCache::DescribeVertexLayout() {
    const auto stride = static_cast<GLsizei>(sizeof(GlVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(GlVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(GlVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GlVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(GlVertex, color)));
}

// Positions decide the vertex count. Shorter normal, uv or colour arrays are filled up with
// straight up, zero or opaque white: with 4 positions and 2 normals, vertices 2 and 3 get (0, 1,
// 0).
void GlResourceCache::Pack(const Mesh& mesh, std::vector<GlVertex>& out) {
    out.resize(mesh.positions.size());
    for (size_t i = 0; i < out.size(); ++i) {
        GlVertex& v = out[i];
        const Vector3& p = mesh.positions[i];
        const Vector3 n = i < mesh.normals.size() ? mesh.normals[i] : Vector3(0, 1, 0);
        const Vector2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vector2(0.0f);
        const Vector4 c = i < mesh.colors.size() ? mesh.colors[i] : Vector4(1.0f);
        v = GlVertex{{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y}, {c.x, c.y, c.z, c.w}};
    }
}

// The pointer survives other meshes being added, since unordered_map does not move its elements,
// but not the entry's eviction in EndFrame or a Release.
const GlMesh* GlResourceCache::Get(const Mesh& mesh) {
    if (mesh.indices.empty() || mesh.positions.empty()) return nullptr;
    GlMesh& entry = meshes[&mesh];
    entry.lastUsed = frame;
    if (entry.version == mesh.version()) return &entry;
    if (!entry.vao) {
        glGenVertexArrays(1, &entry.vao);
        glGenBuffers(1, &entry.vbo);
        glGenBuffers(1, &entry.ibo);
    }
    // Indices past the vertex array would read out of bounds on the GPU; drop such triangles.
    std::vector<std::uint32_t> safe;
    // Points at the mesh's own indices, so a valid mesh is uploaded without a copy; the first bad
    // index switches to a filtered list. With 4 positions and indices 0 1 2 2 3 4, index 4 is out
    // of range and only 0 1 2 remain. If no triangle survives, the entry is still returned, with
    // an indexCount of 0.
    const std::vector<std::uint32_t>* indices = &mesh.indices;
    const auto count = static_cast<std::uint32_t>(mesh.positions.size());
    for (std::uint32_t i : mesh.indices) {
        if (i >= count) {
            safe.reserve(mesh.indices.size());
            for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
                if (mesh.indices[t] < count && mesh.indices[t + 1] < count && mesh.indices[t + 2] < count) {
                    safe.insert(safe.end(), {mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]});
                }
            }
            indices = &safe;
            break;
        }
    }
    Pack(mesh, scratch);
    const GLenum usage = mesh.dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    glBindVertexArray(entry.vao);
    glBindBuffer(GL_ARRAY_BUFFER, entry.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch.size() * sizeof(GlVertex)), scratch.data(),
                 usage);
    // Has to come before UploadSkin, which binds another buffer to GL_ARRAY_BUFFER that these
    // attributes would then read from.
    DescribeVertexLayout();
    UploadSkin(mesh, entry, usage);
    // The vertex array stores this binding, so it must be made before the array is unbound below.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices->size() * sizeof(std::uint32_t)),
                 indices->data(), usage);
    glBindVertexArray(0);
    // Rounds down to whole triangles: 7 indices give 7 / 3 * 3 = 6.
    entry.indexCount = static_cast<GLsizei>(indices->size() / 3 * 3);
    entry.version = mesh.version();
    return &entry;
}

GLuint GlResourceCache::Get(const Texture& texture) {
    if (texture.image().empty()) return 0;
    GlTexture& entry = textures[&texture];
    entry.lastUsed = frame;
    if (entry.version == texture.version()) return entry.id;
    if (!entry.id) glGenTextures(1, &entry.id);
    glBindTexture(GL_TEXTURE_2D, entry.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Images keep their top row first; GL wants the bottom row first, so v = 1 is the top.
    const auto& pixels = texture.image().Pixels();
    const size_t stride = static_cast<size_t>(texture.width()) * 4;
    // Row y lands at height - 1 - y: in an image 3 rows high, row 0 goes to row 2 and row 1 stays.
    flipped.resize(pixels.size());
    for (int y = 0; y < texture.height(); ++y) {
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * stride), stride,
                    flipped.begin() +
                        static_cast<std::ptrdiff_t>(static_cast<size_t>(texture.height() - 1 - y) * stride));
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 flipped.data());
    // The lawn's rows alone are 2 MB; not worth keeping for the next upload.
    if (flipped.capacity() > kKeptScratchBytes) std::vector<std::uint8_t>().swap(flipped);
    const GLint wrap = texture.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    switch (texture.filter) {
        case TextureFilter::Nearest:
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            break;
        case TextureFilter::Linear:
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            break;
        case TextureFilter::Bilinear:
        case TextureFilter::Trilinear:
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                            texture.filter == TextureFilter::Bilinear ? GL_LINEAR_MIPMAP_NEAREST
                                                                      : GL_LINEAR_MIPMAP_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            // The mipmap filters need a full chain or the texture counts as incomplete. It is
            // built from level 0, so it has to follow glTexImage2D on each upload.
            glGenerateMipmap(GL_TEXTURE_2D);
            if (anisotropy && texture.anisotropy > 1.0f) {
                glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT,
                                std::min(texture.anisotropy, 16.0f));
            }
            break;
    }
    entry.version = texture.version();
    return entry.id;
}

void GlResourceCache::EndFrame() {
    ++frame;
    if (frame % 60 != 0) return;
    for (auto it = meshes.begin(); it != meshes.end();) {
        if (frame - it->second.lastUsed > kEvictAfterFrames) {
            Free(it->second);
            it = meshes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures.begin(); it != textures.end();) {
        if (frame - it->second.lastUsed > kEvictAfterFrames) {
            glDeleteTextures(1, &it->second.id);
            it = textures.erase(it);
        } else {
            ++it;
        }
    }
}

// Deletes only the GL objects; the caller must drop the map entry, which still holds the dead
// names. skinVbo sits last in the array so that a count of 2 leaves it out.
void GlResourceCache::Free(GlMesh& entry) {
    glDeleteVertexArrays(1, &entry.vao);
    const GLuint buffers[3] = {entry.vbo, entry.ibo, entry.skinVbo};
    glDeleteBuffers(entry.skinVbo ? 3 : 2, buffers);
}

void GlResourceCache::UploadSkin(const Mesh& mesh, GlMesh& entry, GLenum usage) {
    // Expects the entry's vertex array bound. A rigid mesh leaves the attributes off: the skinned
    // programs are never used with it.
    if (!mesh.skinned()) {
        glDisableVertexAttribArray(kBoneIndexAttribute);
        glDisableVertexAttribArray(kBoneWeightAttribute);
        return;
    }
    if (!entry.skinVbo) glGenBuffers(1, &entry.skinVbo);
    // Two Vector4 per vertex, indices then weights, so 3 vertices make 6 elements. Both bone
    // arrays must be at least as long as positions.
    std::vector<Vector4> packed;
    packed.reserve(mesh.positions.size() * 2);
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        packed.push_back(mesh.boneIndices[i]);
        packed.push_back(mesh.boneWeights[i]);
    }
    glBindBuffer(GL_ARRAY_BUFFER, entry.skinVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(Vector4)), packed.data(),
                 usage);
    const auto stride = static_cast<GLsizei>(2 * sizeof(Vector4));
    glEnableVertexAttribArray(kBoneIndexAttribute);
    glVertexAttribPointer(kBoneIndexAttribute, 4, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(kBoneWeightAttribute);
    glVertexAttribPointer(kBoneWeightAttribute, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(sizeof(Vector4)));
}

void GlResourceCache::Release() {
    for (auto& [mesh, entry] : meshes) Free(entry);
    for (auto& [texture, entry] : textures) glDeleteTextures(1, &entry.id);
    meshes.clear();
    textures.clear();
}

}  // namespace engine
