#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/animation/HumanoidRig.h"
#include "engine/animation/RigMeshCache.h"
#include "engine/animation/SkinnedRigModel.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/engine/animation/AnimationTestSupport.h"

namespace {

using namespace engine;

using RigMeshCacheTest = animtest::AnimationFixture;

const SkinnedMeshRenderer& RendererOf(const HumanoidRig& rig) {
    return *rig.gameObject().GetComponent<SkinnedMeshRenderer>();
}

// Footballers who look alike share one body (and one coarse body); any difference, a number or a
// shirt, gets a mesh of its own, built as it would be without sharing.
TEST_F(RigMeshCacheTest, BodiesAreSharedOnlyBetweenLooksThatAgree) {
    HumanoidLook look;
    look.backNumber = 7;
    HumanoidRig* seven = HumanoidRig::Create("Seven", look);
    HumanoidRig* sevenAgain = HumanoidRig::Create("Seven again", look);
    look.backNumber = 9;
    HumanoidRig* nine = HumanoidRig::Create("Nine", look);
    look.shirtColour = {0.1f, 0.2f, 0.9f, 1.0f};
    HumanoidRig* blue = HumanoidRig::Create("Blue", look);

    EXPECT_EQ(RendererOf(*seven).mesh, RendererOf(*sevenAgain).mesh);
    EXPECT_EQ(RendererOf(*seven).farMesh, RendererOf(*sevenAgain).farMesh);
    EXPECT_NE(RendererOf(*seven).mesh, RendererOf(*nine).mesh) << "numbers differ";
    EXPECT_NE(RendererOf(*nine).mesh, RendererOf(*blue).mesh) << "shirts differ";
    for (const HumanoidRig* rig : {seven, nine, blue}) {
        const auto fresh = SkinnedRigModel::BodyMesh(rig->parts());
        const auto& shared = RendererOf(*rig).mesh;
        EXPECT_EQ(shared->positions, fresh->positions) << rig->gameObject().name;
        EXPECT_EQ(shared->colors, fresh->colors) << rig->gameObject().name;
        EXPECT_EQ(shared->boneWeights, fresh->boneWeights) << rig->gameObject().name;
    }
}

// Meshes nobody draws any more are let go past the cache's capacity; one still drawn is never
// built a second time.
TEST_F(RigMeshCacheTest, IdleMeshesGoAndHeldOnesStay) {
    HumanoidLook look;
    look.backNumber = 1;
    const std::vector<RigPart> kept = HumanoidRig::BuildParts(look);
    const std::shared_ptr<Mesh> held = RigMeshCache::BodyMesh(kept, false);
    look.backNumber = 2;
    const std::vector<RigPart> dropped = HumanoidRig::BuildParts(look);
    const std::weak_ptr<Mesh> idle = RigMeshCache::BodyMesh(dropped, false);
    for (int i = 0; i < static_cast<int>(RigMeshCache::kCapacity) + 8; ++i) {
        look.shirtColour.x = static_cast<float>(i) / 1000.0f;
        RigMeshCache::BodyMesh(HumanoidRig::BuildParts(look), true);
    }
    EXPECT_EQ(RigMeshCache::BodyMesh(kept, false), held);
    EXPECT_TRUE(idle.expired());
    EXPECT_NE(RigMeshCache::BodyMesh(dropped, false), nullptr) << "built again";
}

}  // namespace
