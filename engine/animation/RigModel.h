#pragma once

#include <memory>
#include <vector>

#include "engine/animation/HumanBone.h"
#include "engine/animation/RigPart.h"

namespace engine {

class HumanoidRig;
class Mesh;

// Turns a rig's parts into one vertex-coloured mesh per bone and keeps a MeshRenderer on each bone
// showing it, so the humanoid is drawn as rigid pieces that move with their bones.
class RigModel {
public:
    // Builds (or rebuilds, after a change of look) the renderers of every bone.
    static void Apply(HumanoidRig& rig);
    // All parts carried by one bone, placed in the bone's space; empty when the bone carries none.
    // The coarse one, with fewer facets, is drawn where the humanoid looks small and into the
    // shadow map.
    static std::shared_ptr<Mesh> BoneMesh(const std::vector<RigPart>& parts, HumanBone bone,
                                          bool coarse = false);
};

}  // namespace engine
