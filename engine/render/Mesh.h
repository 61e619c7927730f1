#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/render/ContentVersion.h"

namespace engine {

// An axis-aligned box; empty until the first point is added.
struct Bounds {
    Vector3 min{0.0f};
    Vector3 max{0.0f};
    bool valid = false;

    void Encapsulate(const Vector3& point);
    Vector3 center() const { return (min + max) * 0.5f; }
    Vector3 extents() const { return (max - min) * 0.5f; }
    // Corner i of eight: bit 0 picks max x, bit 1 max y, bit 2 max z.
    Vector3 Corner(int i) const {
        return {(i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z};
    }
    // The box around this one after a transform (eight corners).
    Bounds Transformed(const Matrix4& matrix) const;
};

// Triangles on the CPU: positions, normals, texture coordinates and optional vertex colours.
// The renderer uploads it lazily; call MarkChanged() after editing so the next draw re-uploads.
class Mesh {
public:
    std::string name;
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<Vector4> colors;  // empty: white
    std::vector<std::uint32_t> indices;
    // Skinned meshes only: per vertex up to four bones (indices as floats) and their weights,
    // summing to 1. Empty for rigid meshes; Append leaves them alone, so fill them last.
    std::vector<Vector4> boneIndices;
    std::vector<Vector4> boneWeights;
    // Meshes rebuilt every frame (trails) hint the renderer to stream them.
    bool dynamic = false;

    int vertexCount() const { return static_cast<int>(positions.size()); }
    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
    bool skinned() const {
        return !positions.empty() && boneWeights.size() == positions.size() &&
               boneIndices.size() == positions.size();
    }
    const Bounds& bounds() const { return box; }

    void Clear();
    // Smooth normals from the triangles (area weighted).
    void RecalculateNormals();
    void RecalculateBounds();
    // Adds another mesh's triangles moved by a transform; a colour, if given, paints its vertices.
    // Models built from code (goal frames, stands) are primitives appended into one mesh.
    void Append(const Mesh& other, const Matrix4& transform = Matrix4(1.0f), const Vector4* color = nullptr);
    // Bumps the version and the bounds; the renderer re-uploads on the next draw.
    void MarkChanged();
    std::uint64_t version() const { return changeCount; }

private:
    Bounds box;
    std::uint64_t changeCount = ContentVersion::Next();
};

}  // namespace engine
