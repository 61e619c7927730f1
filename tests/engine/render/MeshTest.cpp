/*
 * Checks the geometry of the built-in primitives and the way Mesh::Append joins meshes. One
 * parameterised test runs over every primitive in the table, and FacesPointingInwards serves both
 * it and the mirror test, because a reversed triangle would be culled when drawn. All of it works
 * on vertex data in memory, so neither an engine nor a GL context is needed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"

namespace rendertest {
namespace {

using engine::Mesh;
using engine::Primitives;
using engine::Vector3;

// Fronts are clockwise seen from outside: every face normal must agree with its vertices' normals.
int FacesPointingInwards(const Mesh& mesh) {
    int wrong = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const auto a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        const Vector3 face =
            glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
        // Where corners coincide, as at a sphere's pole, the triangle has no area and its cross
        // product no usable direction.
        if (glm::length(face) < 1e-9f) continue;  // pole slivers
        // Only the sign matters, so neither side is normalised. Adding the three corner normals
        // allows for smooth shading, where none of them equals the face's own.
        if (glm::dot(face, mesh.normals[a] + mesh.normals[b] + mesh.normals[c]) <= 0.0f) ++wrong;
    }
    return wrong;
}

// The name becomes part of the test's name, so it must be unique and purely alphanumeric. The mesh
// is made by a function so that it is built when its test runs, not while the table is set up.
struct PrimitiveCase {
    std::string name;
    std::function<std::shared_ptr<Mesh>()> make;
    Vector3 min, max;
};

class RenderPrimitiveTest : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(RenderPrimitiveTest, IsWellFormedFacesOutAndFillsItsBox) {
    const PrimitiveCase& p = GetParam();
    const auto mesh = p.make();
    ASSERT_GT(mesh->triangleCount(), 0);
    EXPECT_EQ(mesh->normals.size(), mesh->positions.size());
    EXPECT_EQ(mesh->uvs.size(), mesh->positions.size());
    // An ASSERT, because FacesPointingInwards reads positions by these indices without checking
    // them.
    for (auto i : mesh->indices) ASSERT_LT(i, mesh->positions.size());
    EXPECT_EQ(FacesPointingInwards(*mesh), 0);
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(mesh->bounds().min[c], p.min[c], 1e-4f) << c;
        EXPECT_NEAR(mesh->bounds().max[c], p.max[c], 1e-4f) << c;
    }
}

// The boxes pin down each primitive's conventions. A capsule's height includes its caps (3.0 gives
// 1.5 either way), a cone stands on its base while a cylinder is centred, and a torus reaches ring
// plus tube, 1.0 + 0.25. Round shapes use 16 segments, a multiple of four, so vertices can land on
// both horizontal axes and reach the full radius.
INSTANTIATE_TEST_SUITE_P(
    RenderPrimitives, RenderPrimitiveTest,
    ::testing::Values(
        PrimitiveCase{"Cube", [] { return Primitives::Cube(Vector3(2, 4, 6)); }, {-1, -2, -3}, {1, 2, 3}},
        PrimitiveCase{"Sphere",
                      [] { return Primitives::Sphere(0.5f, 16, 8); },
                      {-0.5f, -0.5f, -0.5f},
                      {0.5f, 0.5f, 0.5f}},
        PrimitiveCase{"Capsule",
                      [] { return Primitives::Capsule(0.5f, 3.0f, 16, 4); },
                      {-0.5f, -1.5f, -0.5f},
                      {0.5f, 1.5f, 0.5f}},
        PrimitiveCase{
            "Cylinder", [] { return Primitives::Cylinder(1.0f, 2.0f, 16); }, {-1, -1, -1}, {1, 1, 1}},
        PrimitiveCase{"Cone", [] { return Primitives::Cone(1.0f, 2.0f, 16); }, {-1, 0, -1}, {1, 2, 1}},
        PrimitiveCase{"Plane", [] { return Primitives::Plane(4, 6, 3); }, {-2, 0, -3}, {2, 0, 3}},
        PrimitiveCase{"Quad", [] { return Primitives::Quad(2, 1); }, {-1, -0.5f, 0}, {1, 0.5f, 0}},
        PrimitiveCase{"Torus",
                      [] { return Primitives::Torus(1.0f, 0.25f, 16, 8); },
                      {-1.25f, -0.25f, -1.25f},
                      {1.25f, 0.25f, 1.25f}}),
    [](const auto& param) { return param.param.name; });

TEST(RenderMeshAppend, MovesPaintsAndKeepsFrontsUnderAMirror) {
    const auto cube = Primitives::Cube();
    Mesh model;
    const engine::Vector4 red(1, 0, 0, 1);
    model.Append(*cube, glm::translate(engine::Matrix4(1.0f), Vector3(10, 0, 0)), &red);
    // A negative scale turns the winding round, so Append has to swap the corners back. No colour
    // is given here, and since the model already has colours, these vertices must be filled with
    // white to keep one colour per vertex.
    model.Append(*cube, glm::scale(engine::Matrix4(1.0f), Vector3(-1, 1, 1)));  // mirrored
    EXPECT_EQ(model.triangleCount(), 2 * cube->triangleCount());
    ASSERT_EQ(model.colors.size(), model.positions.size());
    EXPECT_EQ(model.colors.front(), red);
    EXPECT_EQ(model.colors.back(), engine::Vector4(1.0f));
    EXPECT_EQ(FacesPointingInwards(model), 0);
    EXPECT_NEAR(model.bounds().max.x, 10.5f, 1e-5f);
    EXPECT_NEAR(model.bounds().min.x, -0.5f, 1e-5f);
}

TEST(RenderMeshAppend, DropsTrianglesThatPointPastTheAppendedVertices) {
    Mesh broken;
    broken.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    // Append shifts indices by the vertices already present. With n of them, this mesh ends at n +
    // 2 while the bad corner would become n + 7. Only that triangle is dropped; the sound one
    // stays.
    broken.indices = {0, 2, 1, 0, 2, 7};  // the second triangle's last corner does not exist
    Mesh model;
    model.Append(*Primitives::Quad(1, 1));
    const int before = model.triangleCount();
    model.Append(broken);
    EXPECT_EQ(model.triangleCount(), before + 1);
    for (std::uint32_t i : model.indices) EXPECT_LT(i, static_cast<std::uint32_t>(model.vertexCount()));
}

TEST(RenderMeshVersion, EveryChangeAndEveryMeshGetsANewVersion) {
    // Versions must be unique across meshes, not just within one: a counter that started at the
    // same value in each mesh would fail here.
    Mesh a, b;
    EXPECT_NE(a.version(), b.version());  // a freed mesh's successor at the same address is never stale
    const auto before = a.version();
    a.MarkChanged();
    EXPECT_NE(a.version(), before);
}

}  // namespace
}  // namespace rendertest
