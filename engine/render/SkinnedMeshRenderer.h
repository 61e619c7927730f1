#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

class GameObject;

// Draws one skinned mesh that bends with a hierarchy of bones: each vertex follows up to four
// bones by its weights, blended on the GPU. The mesh is modelled in this object's space in the
// bones' bind pose; bindPoses[i] takes that space into bone i's.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    // The shaders take at most this many bone matrices.
    static constexpr int kMaxBones = 20;

    std::vector<Ref<GameObject>> bones;
    std::vector<Matrix4> bindPoses;
    // How far the mesh reaches beyond its bones' origins: bounds the pose for culling.
    float reach = 0.3f;

    // Per bone, from the bind pose to the bones' present pose, in this object's space; a bone that
    // is gone keeps its bind pose.
    void PoseMatrices(std::vector<Matrix4>& out) const;
    // The world box around the bones as they stand now, grown by reach.
    Bounds PoseBounds() const;
};

}  // namespace engine
