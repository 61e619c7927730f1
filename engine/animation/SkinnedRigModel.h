#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/animation/HumanBone.h"
#include "engine/animation/RigPart.h"
#include "engine/core/MathTypes.h"

namespace engine {

class HumanoidRig;
class Mesh;

// Joins a rig's parts into one skinned mesh in the rest pose and draws it with a
// SkinnedMeshRenderer on the rig's object. Each vertex follows its part's bone, and near a joint
// also the bone across it, its weights blending smoothly from one to the other there, so elbows,
// knees, shoulders and hips bend without seams.
class SkinnedRigModel {
public:
    // Up to four bones and their weights, summing to 1.
    struct Influence {
        std::array<int, 4> bones{};
        std::array<float, 4> weights{};
    };

    // Builds (or rebuilds, after a change of look) the rig's renderer.
    static void Apply(HumanoidRig& rig);
    // The parts as one mesh in the rig object's space, skinned to the bones (indices as in
    // HumanBone). The coarse one, with fewer facets and no small details, is drawn where the
    // humanoid looks small and into the shadow map.
    static std::shared_ptr<Mesh> BodyMesh(const std::vector<RigPart>& parts, bool coarse = false);
    // A bone's rest pose in the rig object's space.
    static Matrix4 RestMatrix(HumanBone bone);
    // How a point of a part on this bone, in the rig object's space at rest, follows the bones.
    static Influence WeightsAt(HumanBone bone, const Vector3& restPoint);
};

}  // namespace engine
