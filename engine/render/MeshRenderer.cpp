/*
 * Takes shared ownership of a mesh and material, and computes the world box afresh on request; no
 * mesh gives an invalid box.
 */
#include "engine/render/MeshRenderer.h"

#include <utility>

namespace engine {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> meshToDraw, std::shared_ptr<Material> materialToUse)
    : mesh(std::move(meshToDraw)), material(std::move(materialToUse)) {}

Bounds MeshRenderer::worldBounds() const {
    if (!mesh) return {};
    return mesh->bounds().Transformed(transform().localToWorldMatrix());
}

}  // namespace engine
