/*
 * Generates simple solids and flat shapes as indexed triangle meshes. Round shapes describe a
 * profile that AddRevolution sweeps around Y, with AddDisc closing flat ends; Cube, Plane and Quad
 * place their own vertices and join them with AddCell. Every shape ends in Finish, which turns the
 * triangles to match the vertex normals and updates bounds and version. The normals a generator
 * writes therefore decide which side is the front, and they must be in place before Finish runs.
 */
#include "engine/render/Primitives.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// Turns every triangle so its front agrees with its vertex normals; the generators below
// can then emit grids in whatever order reads best.
void OrientToNormals(Mesh& mesh) {
    // Needs valid indices and a normal for every vertex, as nothing is checked here.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vector3& a = mesh.positions[mesh.indices[i]];
        const Vector3& b = mesh.positions[mesh.indices[i + 1]];
        const Vector3& c = mesh.positions[mesh.indices[i + 2]];
        const Vector3 face = glm::cross(b - a, c - a);
        const Vector3 smooth = mesh.normals[mesh.indices[i]] + mesh.normals[mesh.indices[i + 1]] +
                               mesh.normals[mesh.indices[i + 2]];
        // Swapping two corners reverses the cross product. Triangles without area, such as those
        // at a sphere's poles, give a dot product of about zero, so their order doesn't matter.
        if (glm::dot(face, smooth) < 0.0f) std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
    }
    mesh.MarkChanged();
}

// Adding all three attributes together keeps the arrays the same length, which the shared indices
// rely on.
void AddVertex(Mesh& mesh, const Vector3& p, const Vector3& n, const Vector2& uv) {
    mesh.positions.push_back(p);
    mesh.normals.push_back(n);
    mesh.uvs.push_back(uv);
}

// Two triangles over a grid cell whose corners are a, b (next column), c (next row), d (both).
void AddCell(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    mesh.indices.insert(mesh.indices.end(), {a, c, d, a, d, b});
}

// A surface of revolution around Y from a profile of (radius, y, normal) points.
struct ProfilePoint {
    float radius;
    float y;
    Vector2 normal;  // (outward, up)
    float v;
};

// Writes one row of segments + 1 vertices per profile point and joins neighbouring rows with
// cells. Two points and 4 segments give 10 vertices and 8 triangles. Indices start from the
// current vertex count, so it can add to a mesh that already has parts. segments is a divisor and
// must be at least 1.
void AddRevolution(Mesh& mesh, const std::vector<ProfilePoint>& profile, int segments) {
    const auto base = static_cast<std::uint32_t>(mesh.positions.size());
    const auto columns = static_cast<std::uint32_t>(segments + 1);
    for (const ProfilePoint& p : profile) {
        // The extra column sits on top of the first but has u = 1, so the texture closes at the
        // seam instead of running back to 0.
        for (int s = 0; s <= segments; ++s) {
            const float angle = kTau * static_cast<float>(s) / static_cast<float>(segments);
            const float cx = std::cos(angle), cz = std::sin(angle);
            AddVertex(mesh, Vector3(cx * p.radius, p.y, cz * p.radius),
                      glm::normalize(Vector3(cx * p.normal.x, p.normal.y, cz * p.normal.x)),
                      Vector2(static_cast<float>(s) / static_cast<float>(segments), p.v));
        }
    }
    // Comparing r + 1 avoids size() - 1, which would wrap to a huge number for an empty profile.
    for (std::uint32_t r = 0; r + 1 < profile.size(); ++r) {
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            const std::uint32_t a = base + r * columns + s;
            AddCell(mesh, a, a + 1, a + columns, a + columns + 1);
        }
    }
}

// Makes a triangle fan with its own rim vertices, so a cap keeps its flat normal and the edge to
// the side stays sharp. The fan is always wound to face down (x cross z is -y); for a cap with
// normalY 1, Finish turns it over.
void AddDisc(Mesh& mesh, float radius, float y, float normalY, int segments) {
    const auto center = static_cast<std::uint32_t>(mesh.positions.size());
    AddVertex(mesh, Vector3(0, y, 0), Vector3(0, normalY, 0), Vector2(0.5f));
    for (int s = 0; s <= segments; ++s) {
        const float angle = kTau * static_cast<float>(s) / static_cast<float>(segments);
        AddVertex(mesh, Vector3(std::cos(angle) * radius, y, std::sin(angle) * radius),
                  Vector3(0, normalY, 0),
                  Vector2(0.5f + std::cos(angle) * 0.5f, 0.5f + std::sin(angle) * 0.5f));
        // Rim vertex s sits at center + 1 + s, so each triangle joins the previous rim vertex to
        // the one just added. The first has no previous one.
        if (s > 0) {
            const auto i = static_cast<std::uint32_t>(s);
            mesh.indices.insert(mesh.indices.end(), {center, center + i, center + i + 1});
        }
    }
}

std::shared_ptr<Mesh> Finish(std::shared_ptr<Mesh> mesh, const char* name) {
    mesh->name = name;
    OrientToNormals(*mesh);
    return mesh;
}

}  // namespace

// Uses four vertices per face, 24 in all, because corners shared between faces could not hold
// three flat normals and separate uvs.
std::shared_ptr<Mesh> Primitives::Cube(const Vector3& size) {
    auto mesh = std::make_shared<Mesh>();
    const Vector3 axes[3] = {Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1)};
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {1.0f, -1.0f}) {
            const Vector3 n = axes[axis] * sign;
            const Vector3 u = axes[(axis + 1) % 3];
            const Vector3 v = glm::cross(u, n);
            const auto base = static_cast<std::uint32_t>(mesh->positions.size());
            for (int corner = 0; corner < 4; ++corner) {
                const float s = (corner & 1) ? 1.0f : -1.0f, t = (corner & 2) ? 1.0f : -1.0f;
                // Scales a corner of the -1..1 cube to half the size: for size (2, 4, 6), the last
                // corner of the +x face is (1, 1, -1) * 0.5 * size = (1, 2, -3).
                AddVertex(*mesh, (n + u * s + v * t) * 0.5f * size, n,
                          Vector2(s * 0.5f + 0.5f, t * 0.5f + 0.5f));
            }
            AddCell(*mesh, base, base + 1, base + 2, base + 3);
        }
    }
    return Finish(mesh, "Cube");
}

// The profile is a half circle from the bottom pole to the top; 2 rings give radii 0, radius, 0.
// Each pole is a full row of vertices at one point, so that every column keeps its own u. rings is
// a divisor and must be at least 1.
std::shared_ptr<Mesh> Primitives::Sphere(float radius, int segments, int rings) {
    auto mesh = std::make_shared<Mesh>();
    std::vector<ProfilePoint> profile;
    for (int r = 0; r <= rings; ++r) {
        const float polar = std::numbers::pi_v<float> * static_cast<float>(r) / static_cast<float>(rings);
        const Vector2 n(std::sin(polar), -std::cos(polar));
        profile.push_back({n.x * radius, n.y * radius, n, static_cast<float>(r) / static_cast<float>(rings)});
    }
    AddRevolution(*mesh, profile, segments);
    return Finish(mesh, "Sphere");
}

std::shared_ptr<Mesh> Primitives::Capsule(float radius, float height, int segments, int rings) {
    auto mesh = std::make_shared<Mesh>();
    // height includes the caps: radius 0.5 and height 2 leave half = 0.5, with cap centres at y =
    // -0.5 and 0.5 and tips at -1 and 1. A height below twice the radius gives a plain sphere.
    const float half = std::max(0.0f, height * 0.5f - radius);
    std::vector<ProfilePoint> profile;
    for (int r = 0; r <= rings; ++r) {  // bottom cap, then top cap; the gap between is the body
        const float polar =
            std::numbers::pi_v<float> * 0.5f * static_cast<float>(r) / static_cast<float>(rings);
        const Vector2 n(std::sin(polar), -std::cos(polar));
        profile.push_back({n.x * radius, -half + n.y * radius, n, 0.0f});
    }
    // The equator is repeated at the upper cap's height, and joining the two equator rows forms
    // the straight body.
    for (int r = 0; r <= rings; ++r) {
        const float polar =
            std::numbers::pi_v<float> * (0.5f + 0.5f * static_cast<float>(r) / static_cast<float>(rings));
        const Vector2 n(std::sin(polar), -std::cos(polar));
        profile.push_back({n.x * radius, half + n.y * radius, n, 0.0f});
    }
    const float total = std::max(1e-6f, 2.0f * (half + radius));
    // v follows height rather than ring number, so the texture isn't squeezed into the caps: in a
    // capsule of height 2 and radius 0.5, y = 0.5 gets 1.5 / 2 = 0.75. The floor on total avoids
    // dividing by zero for a capsule without size.
    for (ProfilePoint& p : profile) p.v = (p.y + half + radius) / total;
    AddRevolution(*mesh, profile, segments);
    return Finish(mesh, "Capsule");
}

std::shared_ptr<Mesh> Primitives::Cylinder(float radius, float height, int segments) {
    auto mesh = std::make_shared<Mesh>();
    const float half = height * 0.5f;
    // Both profile points have a purely outward normal, so the side shades round without bending
    // towards the caps.
    AddRevolution(*mesh, {{radius, -half, Vector2(1, 0), 0.0f}, {radius, half, Vector2(1, 0), 1.0f}},
                  segments);
    AddDisc(*mesh, radius, half, 1.0f, segments);
    AddDisc(*mesh, radius, -half, -1.0f, segments);
    return Finish(mesh, "Cylinder");
}

std::shared_ptr<Mesh> Primitives::Cone(float radius, float height, int segments) {
    auto mesh = std::make_shared<Mesh>();
    // (height, radius) is perpendicular to the slope (-radius, height): for radius 3 and height 4,
    // the normal (0.8, 0.6) dotted with (-3, 4) is 0. Radius and height must not both be zero, or
    // there is nothing to normalise.
    const Vector2 n = glm::normalize(Vector2(height, radius));
    // The base rests on y = 0 instead of being centred like the cylinder. The tip is a whole row
    // of vertices, as each column needs its own slanted normal there.
    AddRevolution(*mesh, {{radius, 0.0f, n, 0.0f}, {0.0f, height, n, 1.0f}}, segments);
    AddDisc(*mesh, radius, 0.0f, -1.0f, segments);
    return Finish(mesh, "Cone");
}

std::shared_ptr<Mesh> Primitives::Plane(float width, float depth, int subdivisions) {
    auto mesh = std::make_shared<Mesh>();
    // Zero or negative subdivisions still give one cell. With 10, the grid has 11 x 11 vertices
    // and 200 triangles.
    const int cells = std::max(1, subdivisions);
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(cells);
            const float v = static_cast<float>(z) / static_cast<float>(cells);
            AddVertex(*mesh, Vector3((u - 0.5f) * width, 0.0f, (v - 0.5f) * depth), Vector3(0, 1, 0),
                      Vector2(u, v));
        }
    }
    const auto columns = static_cast<std::uint32_t>(cells + 1);
    for (std::uint32_t z = 0; z < static_cast<std::uint32_t>(cells); ++z) {
        for (std::uint32_t x = 0; x < static_cast<std::uint32_t>(cells); ++x) {
            const std::uint32_t a = z * columns + x;
            AddCell(*mesh, a, a + 1, a + columns, a + columns + 1);
        }
    }
    return Finish(mesh, "Plane");
}

// Stands in the XY plane facing -Z. In this left-handed space a viewer looking along +Z sees u
// grow to the right and v upwards, so a texture isn't mirrored.
std::shared_ptr<Mesh> Primitives::Quad(float width, float height) {
    auto mesh = std::make_shared<Mesh>();
    for (int corner = 0; corner < 4; ++corner) {
        const float s = (corner & 1) ? 1.0f : 0.0f, t = (corner & 2) ? 1.0f : 0.0f;
        AddVertex(*mesh, Vector3((s - 0.5f) * width, (t - 0.5f) * height, 0.0f), Vector3(0, 0, -1),
                  Vector2(s, t));
    }
    AddCell(*mesh, 0, 1, 2, 3);
    return Finish(mesh, "Quad");
}

std::shared_ptr<Mesh> Primitives::Torus(float majorRadius, float minorRadius, int segments, int sides) {
    auto mesh = std::make_shared<Mesh>();
    std::vector<ProfilePoint> profile;
    // The last point repeats the first with v = 1, closing the tube without a texture jump. Major
    // radius 2 and minor 0.5 put the tube between 1.5 and 2.5 from the axis.
    for (int s = 0; s <= sides; ++s) {
        const float angle = kTau * static_cast<float>(s) / static_cast<float>(sides);
        const Vector2 n(std::cos(angle), std::sin(angle));
        profile.push_back({majorRadius + n.x * minorRadius, n.y * minorRadius, n,
                           static_cast<float>(s) / static_cast<float>(sides)});
    }
    AddRevolution(*mesh, profile, segments);
    return Finish(mesh, "Torus");
}

}  // namespace engine
