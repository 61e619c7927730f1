#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace engine {

// Meshes made from code, centred on the origin, with normals and texture coordinates.
class Primitives {
public:
    static std::shared_ptr<Mesh> Cube(const Vector3& size = Vector3(1.0f));
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
    // Along Y; height is the whole length, caps included.
    static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 16,
                                         int rings = 8);
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 24);
    // Base at y = 0, tip at y = height.
    static std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1.0f, int segments = 24);
    // Lies in XZ facing +Y; the texture runs 0..1 across it along +X and +Z.
    static std::shared_ptr<Mesh> Plane(float width = 10.0f, float depth = 10.0f, int subdivisions = 1);
    // Stands in XY facing -Z, so a camera looking along +Z sees its front.
    static std::shared_ptr<Mesh> Quad(float width = 1.0f, float height = 1.0f);
    // Around Y.
    static std::shared_ptr<Mesh> Torus(float majorRadius = 0.5f, float minorRadius = 0.1f, int segments = 32,
                                       int sides = 12);
};

}  // namespace engine
