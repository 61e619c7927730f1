/*
 * Checks the humanoid rig through its public results: bone hierarchy and proportions, which parts
 * a look yields, and how its colours and variants reach the parts and the skinned mesh. The
 * fixture tests create a rig and read its parts or mesh back, while the parameterised test calls
 * BuildParts directly and needs no rig. Two tests change the look on a live rig with SetAppearance
 * and then read again, since earlier results belong to the old look.
 */
#include <algorithm>

#include "engine/animation/HumanoidRig.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/engine/animation/AnimationTestSupport.h"

namespace {

using namespace engine;

using RigHumanoid = animtest::AnimationFixture;

HumanoidLook Look(int hairType, int beardType, bool longSleevesAndGloves) {
    HumanoidLook look;
    look.hairType = hairType;
    look.beardType = beardType;
    look.longSleevesAndGloves = longSleevesAndGloves;
    return look;
}

bool Has(const std::vector<RigPart>& parts, const std::string& name) {
    return std::any_of(parts.begin(), parts.end(), [&](const RigPart& p) { return p.name == name; });
}
// The name must be in the list, since the search result is dereferenced directly; use Has where
// absence is a valid answer. The reference points into the given vector.
const RigPart& Part(const std::vector<RigPart>& parts, const std::string& name) {
    return *std::find_if(parts.begin(), parts.end(), [&](const RigPart& p) { return p.name == name; });
}

TEST_F(RigHumanoid, BonesHaveTheStandardNamesAndAPersonsProportions) {
    HumanoidRig* rig = HumanoidRig::Create("Player", HumanoidLook{});
    for (int i = 0; i < kHumanBoneCount; ++i) {
        const auto bone = static_cast<HumanBone>(i);
        Transform* t = rig->Bone(bone);
        ASSERT_NE(t, nullptr) << HumanBoneName(bone);
        EXPECT_EQ(t->gameObject().name, HumanBoneName(bone));
        // Hips is the root bone: it hangs from the rig's own transform, so ParentOf is not asked
        // about it.
        const Transform* expectedParent =
            bone == HumanBone::Hips ? &rig->transform() : rig->Bone(HumanoidRig::ParentOf(bone));
        EXPECT_EQ(t->parent(), expectedParent) << HumanBoneName(bone);
    }
    const RigPart& head = Part(rig->parts(), "Head");
    // A part's offset places its centre relative to the bone, so half the height is added to reach
    // the crown. Summing plain y values relies on the head bone being upright, as in the rest
    // pose.
    const float top = rig->Bone(HumanBone::Head)->position().y + head.offset.y + head.size.y * 0.5f;
    EXPECT_NEAR(top, 1.8f, 0.05f);
    EXPECT_LT(rig->Bone(HumanBone::LeftFoot)->position().y, 0.1f);
    EXPECT_LT(rig->Bone(HumanBone::LeftHand)->position().x, 0.0f) << "left is -X when facing +Z";
    for (const RigPart& p : rig->parts()) EXPECT_NE(rig->Bone(p.bone), nullptr) << p.name;
}

// Names in neither list go unchecked: the short-sleeve case rules out LeftGlove but says nothing
// of RightGlove.
struct LookCase {
    const char* label;
    HumanoidLook look;
    std::vector<std::string> present;
    std::vector<std::string> absent;
};

class RigHumanoidLooks : public animtest::AnimationFixture, public ::testing::WithParamInterface<LookCase> {};

TEST_P(RigHumanoidLooks, PartsFollowTheAppearance) {
    const LookCase& tc = GetParam();
    const std::vector<RigPart> parts = HumanoidRig::BuildParts(tc.look);
    for (const std::string& name : tc.present) EXPECT_TRUE(Has(parts, name)) << tc.label << ": " << name;
    for (const std::string& name : tc.absent) EXPECT_FALSE(Has(parts, name)) << tc.label << ": " << name;
}

// Hair type 0 gives no hair, 1 HairShort and 2 HairLong; beard type 1 gives only the chin part and
// 3 both chin and jaw. Gloves replace the bare hands instead of covering them, so LeftHand and
// LeftGlove are not expected together.
INSTANTIATE_TEST_SUITE_P(Rig, RigHumanoidLooks,
                         ::testing::Values(LookCase{"bald, clean shaven",
                                                    Look(0, 0, false),
                                                    {"Head", "Nose"},
                                                    {"HairShort", "HairLong", "BeardChin", "BeardJaw"}},
                                           LookCase{"short hair, chin beard",
                                                    Look(1, 1, false),
                                                    {"HairShort", "BeardChin"},
                                                    {"HairLong", "BeardJaw"}},
                                           LookCase{"long hair, both beards",
                                                    Look(2, 3, false),
                                                    {"HairLong", "HairBack", "BeardChin", "BeardJaw"},
                                                    {"HairShort"}},
                                           LookCase{"short sleeves",
                                                    Look(1, 0, false),
                                                    {"LeftHand", "RightForearm", "LeftThigh", "LeftShortsLeg",
                                                     "LeftSock", "LeftBoot"},
                                                    {"LeftGlove"}},
                                           LookCase{"long sleeves and gloves",
                                                    Look(1, 0, true),
                                                    {"LeftGlove", "RightGlove", "LeftSleeve"},
                                                    {"LeftHand", "RightHand"}}));

TEST_F(RigHumanoid, ColoursNumberEmblemAndBootsComeFromTheAppearance) {
    HumanoidLook look;
    look.shirtColour = {0.1f, 0.2f, 0.9f, 1.0f};
    look.skinTone = HumanoidLook::SkinTone(4);
    look.backNumber = 7;
    look.emblem = "lions";
    look.shoeMaterial = 5;
    HumanoidRig* rig = HumanoidRig::Create("Seven", look);
    EXPECT_EQ(Part(rig->parts(), "ShirtChest").colour, look.shirtColour);
    EXPECT_EQ(Part(rig->parts(), "Head").colour, look.skinTone);
    EXPECT_EQ(Part(rig->parts(), "Number").variant, 7);
    EXPECT_EQ(Part(rig->parts(), "Emblem").label, "lions");
    EXPECT_EQ(Part(rig->parts(), "RightBoot").variant, 5);
    EXPECT_EQ(Part(rig->parts(), "RightBoot").colour, HumanoidLook::Shoe(5).colour);

    // The shorts reach over the top of the thigh, the sock starts below the knee.
    const RigPart& shorts = Part(rig->parts(), "LeftShortsLeg");
    const RigPart& thigh = Part(rig->parts(), "LeftThigh");
    // Lower edge of the shorts against upper edge of the thigh. Offsets are relative to a bone, so
    // both parts must sit on the same one. Shorts centred at -0.1 and 0.2 tall would end at -0.2,
    // overlapping a thigh whose top is at 0.
    EXPECT_LT(shorts.offset.y - shorts.size.y * 0.5f, thigh.offset.y + thigh.size.y * 0.5f);
    EXPECT_GT(shorts.size.x, thigh.size.x);

    look.shoeMaterial = 40;  // out of the table: the last material
    rig->SetAppearance(look);
    // Index 40 is expected to clamp to the last entry, not wrap round. The literal 12 below stands
    // for that entry and needs another look if the table grows.
    EXPECT_EQ(Part(rig->parts(), "LeftBoot").variant, HumanoidLook::kShoeMaterialCount - 1);
    EXPECT_EQ(Part(rig->parts(), "LeftBoot").colour, HumanoidLook::Shoe(12).colour);
}

// The body is drawn by one skinned mesh painted in its parts' colours.
TEST_F(RigHumanoid, TheBodyIsOneMeshInItsPartsColours) {
    HumanoidLook look;
    look.hairColour = HumanoidLook::HairColour(3);
    look.socksColour = {0.1f, 0.9f, 0.1f, 1.0f};
    HumanoidRig* rig = HumanoidRig::Create("Painted", look);
    // Fetches the renderer and mesh anew on every call, because a new look rebuilds the mesh and a
    // saved copy would show the old colours. The checks are EXPECT because ASSERT cannot be used
    // in a lambda that returns a value.
    auto colours = [&] {
        const auto* renderer = rig->gameObject().GetComponent<SkinnedMeshRenderer>();
        EXPECT_NE(renderer, nullptr);
        std::vector<Vector4> out = renderer ? renderer->mesh->colors : std::vector<Vector4>{};
        EXPECT_EQ(out.size(), renderer ? renderer->mesh->positions.size() : 0u);
        return out;
    };
    auto has = [](const std::vector<Vector4>& cs, const Vector4& c) {
        return std::find(cs.begin(), cs.end(), c) != cs.end();
    };
    for (const Vector4& c : {look.skinTone, look.hairColour, look.socksColour, look.numberColour})
        EXPECT_TRUE(has(colours(), c)) << c.x << " " << c.y << " " << c.z;
    for (int i = 0; i < kHumanBoneCount; ++i) {
        EXPECT_EQ(rig->Bone(static_cast<HumanBone>(i))->gameObject().GetComponent<MeshRenderer>(), nullptr)
            << "no rigid pieces on " << HumanBoneName(static_cast<HumanBone>(i));
    }

    // Type 0 removes the hair parts, so their colour should vanish from the vertices, provided no
    // other part is painted in it.
    look.hairType = 0;
    rig->SetAppearance(look);
    EXPECT_FALSE(has(colours(), look.hairColour)) << "a new look rebuilds the mesh";
}

}  // namespace
