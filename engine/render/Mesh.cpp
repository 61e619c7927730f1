/*
 * Keeps CPU geometry together with its bounds and content version. Normals and bounds are derived
 * from the raw arrays, so code that edits those arrays directly has to finish with MarkChanged,
 * which takes a new version and refits the box. Append and Clear do that themselves, while
 * RecalculateNormals does not.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace engine {

void Bounds::Encapsulate(const Vector3& point) {
    if (!valid) {
        min = max = point;
        valid = true;
        return;
    }
    min = glm::min(min, point);
    max = glm::max(max, point);
}

// The result encloses the moved box, not the moved shape, so it can be loose: a unit cube turned
// 45 degrees about Y gets a box about 1.41 wide in x and z. An invalid box stays invalid instead
// of becoming a point at the origin.
Bounds Bounds::Transformed(const Matrix4& matrix) const {
    Bounds out;
    if (!valid) return out;
    for (int i = 0; i < 8; ++i) out.Encapsulate(Vector3(matrix * Vector4(Corner(i), 1.0f)));
    return out;
}

void Mesh::Clear() {
    positions.clear();
    normals.clear();
    uvs.clear();
    colors.clear();
    indices.clear();
    boneIndices.clear();
    boneWeights.clear();
    MarkChanged();
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), Vector3(0.0f));
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
        // Left-handed, clockwise front faces: (b - a) x (c - a) points out of the front.
        const Vector3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        // The cross product is left unnormalised because its length is twice the triangle's area,
        // which is what gives larger triangles more weight.
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (Vector3& n : normals) {
        const float len = glm::length(n);
        // Vertices that no triangle uses, or whose faces cancel out, point up instead of being
        // divided by zero.
        n = len > 1e-12f ? n / len : Vector3(0, 1, 0);
    }
}

void Mesh::RecalculateBounds() {
    box = Bounds{};
    for (const Vector3& p : positions) box.Encapsulate(p);
}

void Mesh::Append(const Mesh& other, const Matrix4& transform, const Vector4* color) {
    const auto base = static_cast<std::uint32_t>(positions.size());
    // The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2
    // turns (1, 1, 0) into (0.5, 1, 0) before normalising.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    const bool hadColors = !colors.empty();
    const bool needColors = hadColors || color || !other.colors.empty();
    // Vertices already here become white, so that colours stay parallel to positions.
    if (needColors && !hadColors) colors.assign(positions.size(), Vector4(1.0f));
    // True for an empty mesh as well (0 == 0), so the first Append brings its uvs along.
    const bool hadUvs = uvs.size() == positions.size();
    for (size_t i = 0; i < other.positions.size(); ++i) {
        positions.push_back(Vector3(transform * Vector4(other.positions[i], 1.0f)));
        const Vector3 n = i < other.normals.size() ? other.normals[i] : Vector3(0, 1, 0);
        normals.push_back(glm::normalize(normalMatrix * n));
        if (hadUvs) uvs.push_back(i < other.uvs.size() ? other.uvs[i] : Vector2(0.0f));
        if (needColors) {
            colors.push_back(color ? *color : (i < other.colors.size() ? other.colors[i] : Vector4(1.0f)));
        }
    }
    // A mirroring transform flips the winding; swap two corners so the front stays the front.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
    const auto count = static_cast<std::uint32_t>(other.positions.size());
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        // A corner past the other mesh's vertices would pick up one of ours instead: drop it.
        if (other.indices[i] >= count || other.indices[i + 1] >= count || other.indices[i + 2] >= count)
            continue;
        indices.push_back(base + other.indices[i]);
        indices.push_back(base + other.indices[mirrored ? i + 2 : i + 1]);
        indices.push_back(base + other.indices[mirrored ? i + 1 : i + 2]);
    }
    MarkChanged();
}

void Mesh::MarkChanged() {
    changeCount = ContentVersion::Next();
    RecalculateBounds();
}

}  // namespace engine
