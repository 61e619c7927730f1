#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/animation/HumanBone.h"
#include "engine/animation/HumanoidLook.h"
#include "engine/animation/RigPart.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

// A low-poly humanoid: a hierarchy of bones with the standard names (Hips ... RightFoot) under the
// object, about 1.8 units tall with the feet at the object's origin, facing +Z, and a list of
// parts per bone, drawn as one mesh skinned to the bones. Add an Animator to the same object to
// move it.
class HumanoidRig : public Component {
public:
    static HumanoidRig* Create(std::string name, const HumanoidLook& look, Transform* parent = nullptr);

    // Rebuilds the parts, and the meshes drawn on the bones, for a new look.
    void SetAppearance(const HumanoidLook& look);
    const HumanoidLook& appearance() const { return look; }
    const std::vector<RigPart>& parts() const { return rigParts; }
    Transform* Bone(HumanBone bone) const;

    // The parts of a humanoid with this look.
    static std::vector<RigPart> BuildParts(const HumanoidLook& look);
    // Where a bone sits in the rest pose, relative to its parent bone (the object for Hips).
    static Vector3 RestPosition(HumanBone bone);
    static Quaternion RestRotation(HumanBone bone);
    static HumanBone ParentOf(HumanBone bone);  // Hips is its own parent

private:
    void BuildBones();

    HumanoidLook look;
    std::vector<RigPart> rigParts;
    std::array<Ref<GameObject>, kHumanBoneCount> bones;
};

}  // namespace engine
