#include "engine/animation/RigShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/Primitives.h"

namespace engine {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
// Parts no bigger than this (eyes, ears, fingers) are drawn with few facets even close up.
constexpr float kSmallPart = 0.06f;

// Unit shapes, sized and tapered per part; coarse ones have about a quarter of the triangles.
const Mesh& UnitShape(RigShape shape, bool coarse) {
    static const std::shared_ptr<Mesh> box = Primitives::Cube(Vector3(1.0f));
    static const std::shared_ptr<Mesh> cylinder = Primitives::Cylinder(0.5f, 1.0f, 14);
    static const std::shared_ptr<Mesh> sphere = Primitives::Sphere(0.5f, 14, 10);
    static const std::shared_ptr<Mesh> coarseCylinder = Primitives::Cylinder(0.5f, 1.0f, 6);
    static const std::shared_ptr<Mesh> coarseSphere = Primitives::Sphere(0.5f, 7, 5);
    switch (shape) {
        case RigShape::Box:
            return *box;
        case RigShape::Cylinder:
            return coarse ? *coarseCylinder : *cylinder;
        default:
            return coarse ? *coarseSphere : *sphere;
    }
}

// Turns every triangle to face away from the Y axis (or along it, at the tube's poles), so the
// grid below can be laid out in any order.
void FaceOutwards(Mesh& mesh) {
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vector3& a = mesh.positions[mesh.indices[i]];
        const Vector3& b = mesh.positions[mesh.indices[i + 1]];
        const Vector3& c = mesh.positions[mesh.indices[i + 2]];
        const Vector3 centre = (a + b + c) / 3.0f;
        Vector3 out(centre.x, 0.0f, centre.z);
        if (glm::dot(out, out) < 1e-10f) out = Vector3(0.0f, centre.y, 0.0f);
        if (glm::dot(glm::cross(b - a, c - a), out) < 0.0f)
            std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
    }
}

// The part's picture: its number painted by the engine's font, or its emblem's swatch.
Bitmap Picture(const RigPart& part) {
    if (part.material == RigMaterial::Number) {
        const std::string digits = std::to_string(std::clamp(part.variant, 0, 99));
        Bitmap image(BitmapFont::Measure(digits, 1), BitmapFont::kGlyphHeight, Vector4(0.0f));
        BitmapFont::Draw(image, digits, 0, 0, 1, part.colour);
        return image;
    }
    const int columns = std::max(1, part.variant);
    const int rows = static_cast<int>(part.swatch.size()) / columns;
    Bitmap image(columns, std::max(rows, 0), Vector4(0.0f));
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x)
            image.SetPixel(x, y, part.swatch[static_cast<size_t>(y * columns + x)]);
    }
    return image;
}
}  // namespace

Mesh RigShapes::Shaped(const RigPart& part, bool coarse) {
    coarse = coarse || std::max({part.size.x, part.size.y, part.size.z}) <= kSmallPart;
    if (part.material == RigMaterial::Number || part.material == RigMaterial::Emblem) return Cells(part);
    if (part.shape == RigShape::Capsule) {
        return *Primitives::Capsule(part.size.x * 0.5f, part.size.y, coarse ? 8 : 12, coarse ? 3 : 6);
    }
    if (part.shape == RigShape::Tube) return Tube(part, coarse);
    Mesh mesh = UnitShape(part.shape, coarse);
    for (Vector3& p : mesh.positions) {
        // Unit shapes span y -0.5..0.5: the taper scales width and depth from bottom to top.
        const float widen = part.shape == RigShape::Sphere ? 1.0f : Lerp(1.0f, part.taper, p.y + 0.5f);
        p = Vector3(p.x * part.size.x * widen, p.y * part.size.y, p.z * part.size.z * widen);
    }
    mesh.RecalculateNormals();
    return mesh;
}

// A limb or trunk: rings from bottom to top, tapered and bulging in the middle, with rounded
// ends. The rings are what let it bend smoothly where its weights blend across a joint.
Mesh RigShapes::Tube(const RigPart& part, bool coarse) {
    const int segments = coarse ? 6 : 12;
    const int bodyRings = coarse ? 3 : 7;
    struct Ring {
        float y, scale;
    };
    std::vector<Ring> rings;
    const float halfY = part.size.y * 0.5f;
    const auto widthAt = [&](float t) {
        return Lerp(1.0f, part.taper, t) * (1.0f + part.bulge * std::sin(kPi * t));
    };
    // A dome over each end, about a third of the radius deep.
    const float dome = 0.3f * std::min(part.size.x, part.size.z) * 0.5f;
    rings.push_back({-halfY - dome, 0.0f});
    rings.push_back({-halfY - dome * 0.6f, widthAt(0.0f) * 0.75f});
    for (int r = 0; r <= bodyRings; ++r) {
        const float t = static_cast<float>(r) / static_cast<float>(bodyRings);
        rings.push_back({-halfY + t * part.size.y, widthAt(t)});
    }
    rings.push_back({halfY + dome * 0.6f, widthAt(1.0f) * 0.75f});
    rings.push_back({halfY + dome, 0.0f});

    Mesh mesh;
    const auto columns = static_cast<std::uint32_t>(segments);
    for (const Ring& ring : rings) {
        for (int s = 0; s < segments; ++s) {
            const float angle = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            mesh.positions.emplace_back(std::cos(angle) * part.size.x * 0.5f * ring.scale, ring.y,
                                        std::sin(angle) * part.size.z * 0.5f * ring.scale);
        }
    }
    for (std::uint32_t r = 0; r + 1 < rings.size(); ++r) {
        for (std::uint32_t s = 0; s < columns; ++s) {
            const std::uint32_t a = r * columns + s, b = r * columns + (s + 1) % columns;
            const std::uint32_t c = a + columns, d = b + columns;
            mesh.indices.insert(mesh.indices.end(), {a, c, d, a, d, b});
        }
    }
    FaceOutwards(mesh);
    mesh.RecalculateNormals();
    return mesh;
}

// A picture as flat cells on the part's front (+Z for an emblem, -Z for a number on the back):
// runs of one colour in a row share one cell. Where the part wraps round the body, each cell sits
// on the ellipse the trunk's surface follows there.
Mesh RigShapes::Cells(const RigPart& part) {
    const Bitmap image = Picture(part);
    Mesh mesh;
    if (image.width() <= 0 || image.height() <= 0) return mesh;
    const Mesh& box = UnitShape(RigShape::Box, true);
    const float cellW = part.size.x / static_cast<float>(image.width());
    const float cellH = part.size.y / static_cast<float>(image.height());
    // Seen from the front (+Z) the body's +X is on the viewer's left, so columns run towards -X;
    // on the back they run towards +X.
    const float facing = part.offset.z < 0.0f ? -1.0f : 1.0f;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width();) {
            const Vector4 colour = image.GetPixel(x, y);
            int end = x + 1;
            while (end < image.width() && image.GetPixel(end, y) == colour) ++end;
            if (colour.w > 0.5f) {
                const float mid = (static_cast<float>(x + end) * 0.5f) * cellW - part.size.x * 0.5f;
                const float cx = -mid * facing;
                const float cy = part.size.y * 0.5f - (static_cast<float>(y) + 0.5f) * cellH;
                float cz = 0.0f;
                if (part.wrapHalfWidth > 0.0f) {
                    // The surface at cx is nearer the axis than at the middle: follow it in.
                    const float u = std::clamp((part.offset.x + cx) / part.wrapHalfWidth, -0.95f, 0.95f);
                    const float u0 = std::clamp(part.offset.x / part.wrapHalfWidth, -0.95f, 0.95f);
                    const float depth = std::abs(part.offset.z) / std::sqrt(1.0f - u0 * u0);
                    cz = facing * depth * (std::sqrt(1.0f - u * u) - std::sqrt(1.0f - u0 * u0));
                }
                const Matrix4 at =
                    glm::translate(Matrix4(1.0f), Vector3(cx, cy, cz)) *
                    glm::scale(Matrix4(1.0f), Vector3(cellW * static_cast<float>(end - x) + 1e-4f,
                                                      cellH + 1e-4f, part.size.z));
                const Vector4 opaque(colour.x, colour.y, colour.z, 1.0f);
                mesh.Append(box, at, &opaque);
            }
            x = end;
        }
    }
    return mesh;
}

}  // namespace engine
