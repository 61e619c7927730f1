/*
 * Derives a skinned mesh's bone matrices and its world bounds from where the bones stand at the
 * time of the call.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

void SkinnedMeshRenderer::PoseMatrices(std::vector<Matrix4>& out) const {
    // The shortest of the three limits wins, so a bone without a bind pose gets no matrix.
    const size_t count = std::min({bones.size(), bindPoses.size(), static_cast<size_t>(kMaxBones)});
    out.assign(count, Matrix4(1.0f));
    const Matrix4 worldToObject = transform().worldToLocalMatrix();
    for (size_t i = 0; i < count; ++i) {
        if (const GameObject* bone = bones[i].Get()) {
            // Read from the right: bind-pose object space to bone space, out to the world, then
            // back into the object.
            out[i] = worldToObject * bone->transform().localToWorldMatrix() * bindPoses[i];
        }
    }
}

Bounds SkinnedMeshRenderer::PoseBounds() const {
    Bounds box;
    for (const Ref<GameObject>& ref : bones) {
        if (const GameObject* bone = ref.Get()) box.Encapsulate(bone->transform().position());
    }
    // With no bones to measure, the mesh's own box stands in.
    if (!box.valid) return mesh ? mesh->bounds().Transformed(transform().localToWorldMatrix()) : box;
    // The object's scale grows the reach with the body.
    const Vector3 scale = transform().lossyScale();
    // The largest axis counts, mirrored or not: scale (1, -2, 1) doubles the reach.
    const float grow = reach * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    box.min -= Vector3(grow);
    box.max += Vector3(grow);
    return box;
}

}  // namespace engine
