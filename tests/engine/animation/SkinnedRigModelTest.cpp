#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "engine/animation/HumanoidRig.h"
#include "engine/animation/SkinnedRigModel.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/engine/animation/AnimationTestSupport.h"

namespace {

using namespace engine;
using B = HumanBone;

using SkinnedRig = animtest::AnimationFixture;

float WeightOf(const SkinnedRigModel::Influence& influence, HumanBone bone) {
    float sum = 0.0f;
    for (size_t i = 0; i < 4; ++i) {
        if (influence.bones[i] == static_cast<int>(bone)) sum += influence.weights[i];
    }
    return sum;
}

Vector3 RestOrigin(HumanBone bone) {
    return Vector3(SkinnedRigModel::RestMatrix(bone)[3]);
}

// The CPU reference of the skinned vertex shader.
Vector3 Skinned(const Mesh& mesh, size_t vertex, const std::vector<Matrix4>& pose) {
    Matrix4 skin(0.0f);
    for (int k = 0; k < 4; ++k) {
        skin += pose[static_cast<size_t>(mesh.boneIndices[vertex][k])] * mesh.boneWeights[vertex][k];
    }
    return Vector3(skin * Vector4(mesh.positions[vertex], 1.0f));
}

// Every vertex of every body, fine and coarse, out field and in goal, follows real bones by
// weights that add up to one.
TEST_F(SkinnedRig, EveryVertexIsWeightedToRealBonesSummingToOne) {
    HumanoidLook keeper;
    keeper.longSleevesAndGloves = true;
    keeper.hairType = 2;
    keeper.beardType = 3;
    for (const HumanoidLook& look : {HumanoidLook{}, keeper}) {
        for (const bool coarse : {false, true}) {
            const auto mesh = SkinnedRigModel::BodyMesh(HumanoidRig::BuildParts(look), coarse);
            ASSERT_NE(mesh, nullptr);
            ASSERT_TRUE(mesh->skinned());
            for (size_t v = 0; v < mesh->positions.size(); ++v) {
                const Vector4& w = mesh->boneWeights[v];
                ASSERT_NEAR(w.x + w.y + w.z + w.w, 1.0f, 1e-4f) << "vertex " << v;
                for (int k = 0; k < 4; ++k) {
                    ASSERT_GE(w[k], 0.0f);
                    ASSERT_GE(mesh->boneIndices[v][k], 0.0f);
                    ASSERT_LT(mesh->boneIndices[v][k], static_cast<float>(kHumanBoneCount));
                }
            }
        }
    }
}

struct JointCase {
    const char* label;
    HumanBone bone;    // the part's bone
    HumanBone across;  // the bone on the other side of the joint
    Vector3 point;     // at rest, in the rig's space
    float minAcross, maxAcross;
};

// At a joint a vertex follows both bones; away from it only its own; and both sides of a joint
// weigh a point alike, so the pieces meeting there stay joined however it bends.
TEST_F(SkinnedRig, WeightsBlendAcrossJointsAndAgreeOnBothSides) {
    const Vector3 knee = RestOrigin(B::LeftLowerLeg);
    const Vector3 elbow = RestOrigin(B::RightLowerArm);
    const Vector3 shoulder = RestOrigin(B::LeftUpperArm);
    const Vector3 hip = RestOrigin(B::RightUpperLeg);
    const JointCase cases[] = {
        {"at the knee", B::LeftUpperLeg, B::LeftLowerLeg, knee, 0.4f, 0.6f},
        {"mid shin", B::LeftLowerLeg, B::LeftUpperLeg, knee - Vector3(0, 0.2f, 0), 0.0f, 0.0f},
        {"just above the elbow", B::RightUpperArm, B::RightLowerArm, elbow + Vector3(0, 0.03f, 0), 0.1f,
         0.4f},
        {"at the shoulder, on the arm", B::LeftUpperArm, B::Chest, shoulder, 0.4f, 0.6f},
        {"middle of the chest", B::Chest, B::LeftUpperArm, RestOrigin(B::Chest) + Vector3(0, 0.1f, 0.1f),
         0.0f, 0.0f},
        {"shorts at the right hip", B::Hips, B::RightUpperLeg, hip + Vector3(0.02f, -0.05f, 0), 0.5f, 1.0f},
        {"shorts on the other side", B::Hips, B::LeftUpperLeg, hip + Vector3(0.02f, -0.05f, 0), 0.0f, 0.0f},
    };
    for (const JointCase& tc : cases) {
        const auto influence = SkinnedRigModel::WeightsAt(tc.bone, tc.point);
        const float across = WeightOf(influence, tc.across);
        EXPECT_GE(across, tc.minAcross - 1e-4f) << tc.label;
        EXPECT_LE(across, tc.maxAcross + 1e-4f) << tc.label;
    }
    for (const auto& [upper, lower, at] : {std::tuple{B::LeftUpperLeg, B::LeftLowerLeg, knee},
                                           std::tuple{B::RightUpperArm, B::RightLowerArm, elbow}}) {
        for (const float dy : {-0.04f, 0.0f, 0.04f}) {
            for (const float dx : {-0.04f, 0.04f}) {
                const Vector3 p = at + Vector3(dx, dy, 0.03f);
                const auto a = SkinnedRigModel::WeightsAt(upper, p);
                const auto b = SkinnedRigModel::WeightsAt(lower, p);
                EXPECT_NEAR(WeightOf(a, lower), WeightOf(b, lower), 1e-4f)
                    << HumanBoneName(lower) << " " << dy;
                EXPECT_NEAR(WeightOf(a, upper), WeightOf(b, upper), 1e-4f)
                    << HumanBoneName(upper) << " " << dy;
            }
        }
    }
}

// The rest pose leaves the mesh as built; a pose moves each vertex as its bones move: all the
// way with a bone it follows alone, and half way between two at a joint.
TEST_F(SkinnedRig, SkinnedPoseFollowsTheBones) {
    HumanoidRig* rig = HumanoidRig::Create("Bender", HumanoidLook{});
    const auto* renderer = rig->gameObject().GetComponent<SkinnedMeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    const Mesh& mesh = *renderer->mesh;
    std::vector<Matrix4> pose;
    renderer->PoseMatrices(pose);
    ASSERT_EQ(pose.size(), static_cast<size_t>(kHumanBoneCount));
    for (size_t v = 0; v < mesh.positions.size(); v += 97) {
        EXPECT_LT(glm::distance(Skinned(mesh, v, pose), mesh.positions[v]), 1e-4f) << "rest, vertex " << v;
    }

    rig->transform().SetPosition({3.0f, 0.0f, -2.0f});  // the object's own move is the model matrix's
    Transform* shin = rig->Bone(B::LeftLowerLeg);
    shin->SetLocalRotation(shin->localRotation() * AngleAxis(80.0f, Vector3(1, 0, 0)));
    Transform* forearm = rig->Bone(B::RightLowerArm);
    forearm->SetLocalRotation(forearm->localRotation() * AngleAxis(-70.0f, Vector3(1, 0, 0)));
    renderer->PoseMatrices(pose);
    const Matrix4 toObject = rig->transform().worldToLocalMatrix();
    int alone = 0;
    for (size_t v = 0; v < mesh.positions.size(); ++v) {
        if (mesh.boneWeights[v].x < 0.9999f) continue;
        ++alone;
        const auto bone = static_cast<HumanBone>(static_cast<int>(mesh.boneIndices[v].x + 0.5f));
        const Vector3 local =
            Vector3(glm::inverse(SkinnedRigModel::RestMatrix(bone)) * Vector4(mesh.positions[v], 1.0f));
        const Vector3 followed = Vector3(toObject * Vector4(rig->Bone(bone)->TransformPoint(local), 1.0f));
        ASSERT_LT(glm::distance(Skinned(mesh, v, pose), followed), 1e-3f) << HumanBoneName(bone) << " " << v;
    }
    EXPECT_GT(alone, static_cast<int>(mesh.positions.size()) / 2);
    // A point at the knee blended half and half lands between where either bone alone takes it.
    // Square off the shin at its origin, so the point is at the joint along the bone.
    const Matrix4 shinRest = SkinnedRigModel::RestMatrix(B::LeftLowerLeg);
    const Vector3 knee = Vector3(shinRest[3]) + glm::normalize(Vector3(shinRest[2])) * 0.05f;
    const auto influence = SkinnedRigModel::WeightsAt(B::LeftLowerLeg, knee);
    Matrix4 skin(0.0f);
    for (size_t k = 0; k < 4; ++k)
        skin += pose[static_cast<size_t>(influence.bones[k])] * influence.weights[k];
    const Vector3 blended(skin * Vector4(knee, 1.0f));
    const Vector3 byShin(pose[static_cast<size_t>(B::LeftLowerLeg)] * Vector4(knee, 1.0f));
    const Vector3 byThigh(pose[static_cast<size_t>(B::LeftUpperLeg)] * Vector4(knee, 1.0f));
    EXPECT_NEAR(glm::distance(blended, byShin), glm::distance(blended, byThigh), 1e-3f);
    EXPECT_GT(glm::distance(byShin, byThigh), 0.02f);
}

}  // namespace
