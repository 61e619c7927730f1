#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

// Draws a mesh with a material at its object's transform.
class MeshRenderer : public Component {
public:
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    // Optional: a version of the mesh with fewer triangles, drawn wherever the object stands less
    // than farBelowPixels tall on screen, and always into the shadow map.
    std::shared_ptr<Mesh> farMesh;
    float farBelowPixels = 48.0f;
    bool castShadows = true;
    bool receiveShadows = true;
    // Scenery that never moves: the renderer merges it with other static meshes of the same
    // material into a few big draws. Moving it still works, at the price of rebuilding its batch.
    bool isStatic = false;
    // Opaque meshes are drawn in rising drawOrder, front to back within one. Backdrops that most
    // things stand in front of (the stands behind their crowds) go after the rest, so the pixels
    // those hide are rejected by the depth test instead of being shaded and painted over.
    int drawOrder = 0;

    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> meshToDraw, std::shared_ptr<Material> materialToUse);

    // World-space box of the mesh, for culling and sorting.
    Bounds worldBounds() const;
};

}  // namespace engine
