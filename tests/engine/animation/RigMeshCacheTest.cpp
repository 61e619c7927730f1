#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/animation/HumanoidRig.h"
#include "engine/animation/RigMeshCache.h"
#include "engine/animation/RigModel.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/animation/AnimationTestSupport.h"

namespace {

using namespace engine;

using RigMeshCacheTest = animtest::AnimationFixture;

const std::shared_ptr<Mesh>& MeshOf(const HumanoidRig& rig, HumanBone bone) {
    return rig.Bone(bone)->gameObject().GetComponent<MeshRenderer>()->mesh;
}

// Teammates share the bones they look the same on; a bone that differs anywhere gets its own mesh,
// built as it would be without sharing.
TEST_F(RigMeshCacheTest, BonesAreSharedOnlyWhereTheirPartsAgree) {
    HumanoidLook look;
    look.backNumber = 7;
    HumanoidRig* seven = HumanoidRig::Create("Seven", look);
    look.backNumber = 9;
    HumanoidRig* nine = HumanoidRig::Create("Nine", look);
    look.shirtColour = {0.1f, 0.2f, 0.9f, 1.0f};
    HumanoidRig* blue = HumanoidRig::Create("Blue", look);

    EXPECT_EQ(MeshOf(*seven, HumanBone::Head), MeshOf(*nine, HumanBone::Head));
    EXPECT_NE(MeshOf(*seven, HumanBone::Chest), MeshOf(*nine, HumanBone::Chest)) << "numbers differ";
    EXPECT_NE(MeshOf(*nine, HumanBone::Chest), MeshOf(*blue, HumanBone::Chest)) << "shirts differ";
    for (const HumanoidRig* rig : {seven, nine, blue}) {
        for (const HumanBone bone : {HumanBone::Head, HumanBone::Chest, HumanBone::LeftUpperArm}) {
            const auto fresh = RigModel::BoneMesh(rig->parts(), bone);
            const auto& shared = MeshOf(*rig, bone);
            EXPECT_EQ(shared->positions, fresh->positions) << HumanBoneName(bone);
            EXPECT_EQ(shared->colors, fresh->colors) << HumanBoneName(bone);
        }
    }
}

// Meshes nobody draws any more are let go past the cache's capacity; one still drawn is never
// built a second time.
TEST_F(RigMeshCacheTest, IdleMeshesGoAndHeldOnesStay) {
    HumanoidLook look;
    look.backNumber = 1;
    const std::vector<RigPart> kept = HumanoidRig::BuildParts(look);
    const std::shared_ptr<Mesh> held = RigMeshCache::BoneMesh(kept, HumanBone::Chest, false);
    look.backNumber = 2;
    const std::vector<RigPart> dropped = HumanoidRig::BuildParts(look);
    const std::weak_ptr<Mesh> idle = RigMeshCache::BoneMesh(dropped, HumanBone::Chest, false);
    for (int i = 0; i < static_cast<int>(RigMeshCache::kCapacity) + 8; ++i) {
        look.shirtColour.x = static_cast<float>(i) / 1000.0f;
        RigMeshCache::BoneMesh(HumanoidRig::BuildParts(look), HumanBone::Chest, false);
    }
    EXPECT_EQ(RigMeshCache::BoneMesh(kept, HumanBone::Chest, false), held);
    EXPECT_TRUE(idle.expired());
    EXPECT_NE(RigMeshCache::BoneMesh(dropped, HumanBone::Chest, false), nullptr) << "built again";
}

}  // namespace
