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
    bool castShadows = true;
    bool receiveShadows = true;
    // Scenery that never moves: the renderer merges it with other static meshes of the same
    // material into a few big draws. Moving it still works, at the price of rebuilding its batch.
    bool isStatic = false;

    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> meshToDraw, std::shared_ptr<Material> materialToUse);

    // World-space box of the mesh, for culling and sorting.
    Bounds worldBounds() const;
};

}  // namespace engine
