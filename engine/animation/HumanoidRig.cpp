#include "engine/animation/HumanoidRig.h"

#include "engine/animation/RigModel.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
struct BoneRest {
    HumanBone bone;
    HumanBone parent;
    Vector3 position;
    Vector3 eulerDegrees;  // a slight bend at elbows and knees tells IK which way they fold
};

using B = HumanBone;
constexpr BoneRest kRest[kHumanBoneCount] = {
    {B::Hips, B::Hips, {0.0f, 0.98f, 0.0f}, {0, 0, 0}},
    {B::Spine, B::Hips, {0.0f, 0.10f, 0.0f}, {0, 0, 0}},
    {B::Chest, B::Spine, {0.0f, 0.18f, 0.0f}, {0, 0, 0}},
    {B::Neck, B::Chest, {0.0f, 0.22f, 0.0f}, {0, 0, 0}},
    {B::Head, B::Neck, {0.0f, 0.08f, 0.0f}, {0, 0, 0}},
    {B::LeftUpperArm, B::Chest, {-0.19f, 0.17f, 0.0f}, {0, 0, -6}},
    {B::LeftLowerArm, B::LeftUpperArm, {0.0f, -0.29f, 0.0f}, {-10, 0, 0}},
    {B::LeftHand, B::LeftLowerArm, {0.0f, -0.26f, 0.0f}, {0, 0, 0}},
    {B::RightUpperArm, B::Chest, {0.19f, 0.17f, 0.0f}, {0, 0, 6}},
    {B::RightLowerArm, B::RightUpperArm, {0.0f, -0.29f, 0.0f}, {-10, 0, 0}},
    {B::RightHand, B::RightLowerArm, {0.0f, -0.26f, 0.0f}, {0, 0, 0}},
    {B::LeftUpperLeg, B::Hips, {-0.095f, -0.06f, 0.0f}, {0, 0, 0}},
    {B::LeftLowerLeg, B::LeftUpperLeg, {0.0f, -0.44f, 0.0f}, {4, 0, 0}},
    {B::LeftFoot, B::LeftLowerLeg, {0.0f, -0.42f, 0.0f}, {-4, 0, 0}},
    {B::RightUpperLeg, B::Hips, {0.095f, -0.06f, 0.0f}, {0, 0, 0}},
    {B::RightLowerLeg, B::RightUpperLeg, {0.0f, -0.44f, 0.0f}, {4, 0, 0}},
    {B::RightFoot, B::RightLowerLeg, {0.0f, -0.42f, 0.0f}, {-4, 0, 0}},
};

const BoneRest& Rest(HumanBone bone) {
    return kRest[static_cast<int>(bone)];
}

class PartList {
public:
    PartList(std::vector<RigPart>& out, const HumanoidLook& look) : out(out), look(look) {}

    RigPart& Add(std::string name, HumanBone bone, RigShape shape, Vector3 size, Vector3 offset,
                 RigMaterial material, float taper = 1.0f) {
        RigPart& p = out.emplace_back();
        p.name = std::move(name);
        p.bone = bone;
        p.shape = shape;
        p.size = size;
        p.offset = offset;
        p.material = material;
        p.taper = taper;
        p.colour = ColourOf(material);
        return p;
    }

private:
    Vector4 ColourOf(RigMaterial material) const {
        switch (material) {
            case RigMaterial::Skin:
                return look.skinTone;
            case RigMaterial::Eyes:
                return look.eyeColour;
            case RigMaterial::Hair:
                return look.hairColour;
            case RigMaterial::Beard:
                return look.beardColour;
            case RigMaterial::Shirt:
                return look.shirtColour;
            case RigMaterial::Shorts:
                return look.shortsColour;
            case RigMaterial::Socks:
                return look.socksColour;
            case RigMaterial::Boots:
                return HumanoidLook::Shoe(look.shoeMaterial).colour;
            case RigMaterial::Gloves:
                return look.glovesColour;
            case RigMaterial::Emblem:
                return Vector4(1.0f);
            case RigMaterial::Number:
                return look.numberColour;
        }
        return Vector4(1.0f);
    }

    std::vector<RigPart>& out;
    const HumanoidLook& look;
};

void AddArm(PartList& parts, bool left, bool longSleevesAndGloves) {
    const float side = left ? -1.0f : 1.0f;
    const std::string prefix = left ? "Left" : "Right";
    const B upper = left ? B::LeftUpperArm : B::RightUpperArm;
    const B lower = left ? B::LeftLowerArm : B::RightLowerArm;
    const B hand = left ? B::LeftHand : B::RightHand;
    parts.Add(prefix + "Shoulder", upper, RigShape::Sphere, {0.12f, 0.11f, 0.12f}, {0.0f, -0.01f, 0.0f},
              RigMaterial::Shirt);
    if (longSleevesAndGloves) {
        parts.Add(prefix + "Sleeve", upper, RigShape::Cylinder, {0.095f, 0.29f, 0.095f},
                  {0.0f, -0.145f, 0.0f}, RigMaterial::Shirt, 1.15f);
        parts.Add(prefix + "Forearm", lower, RigShape::Cylinder, {0.07f, 0.25f, 0.07f}, {0.0f, -0.125f, 0.0f},
                  RigMaterial::Shirt, 1.2f);
        parts.Add(prefix + "Glove", hand, RigShape::Box, {0.07f, 0.15f, 0.11f}, {0.0f, -0.07f, 0.01f},
                  RigMaterial::Gloves, 1.15f);
        parts.Add(prefix + "GloveCuff", hand, RigShape::Cylinder, {0.08f, 0.04f, 0.08f}, {0.0f, 0.0f, 0.0f},
                  RigMaterial::Gloves);
        return;
    }
    // Short sleeve over the top of a bare, tapering arm.
    parts.Add(prefix + "Sleeve", upper, RigShape::Cylinder, {0.105f, 0.13f, 0.105f}, {0.0f, -0.06f, 0.0f},
              RigMaterial::Shirt, 1.1f);
    parts.Add(prefix + "UpperArm", upper, RigShape::Cylinder, {0.075f, 0.28f, 0.075f}, {0.0f, -0.145f, 0.0f},
              RigMaterial::Skin, 1.2f);
    parts.Add(prefix + "Forearm", lower, RigShape::Cylinder, {0.06f, 0.25f, 0.06f}, {0.0f, -0.125f, 0.0f},
              RigMaterial::Skin, 1.25f);
    RigPart& palm = parts.Add(prefix + "Hand", hand, RigShape::Sphere, {0.045f, 0.11f, 0.08f},
                              {0.0f, -0.055f, 0.005f}, RigMaterial::Skin);
    palm.rotation = AngleAxis(side * 5.0f, Vector3(0, 0, 1));
}

void AddLeg(PartList& parts, bool left, const HumanoidLook& look) {
    const std::string prefix = left ? "Left" : "Right";
    const B upper = left ? B::LeftUpperLeg : B::RightUpperLeg;
    const B lower = left ? B::LeftLowerLeg : B::RightLowerLeg;
    const B foot = left ? B::LeftFoot : B::RightFoot;
    // Shorts cover the top of the thigh; the sock runs from below the knee into the boot.
    parts.Add(prefix + "ShortsLeg", upper, RigShape::Cylinder, {0.165f, 0.22f, 0.17f}, {0.0f, -0.09f, 0.0f},
              RigMaterial::Shorts, 1.05f);
    parts.Add(prefix + "Thigh", upper, RigShape::Cylinder, {0.1f, 0.4f, 0.11f}, {0.0f, -0.22f, 0.005f},
              RigMaterial::Skin, 1.35f);
    parts.Add(prefix + "Knee", lower, RigShape::Sphere, {0.1f, 0.1f, 0.1f}, {0.0f, 0.0f, 0.005f},
              RigMaterial::Skin);
    parts.Add(prefix + "Sock", lower, RigShape::Cylinder, {0.075f, 0.34f, 0.08f}, {0.0f, -0.23f, 0.0f},
              RigMaterial::Socks, 1.4f);
    parts.Add(prefix + "SockCuff", lower, RigShape::Cylinder, {0.11f, 0.03f, 0.11f}, {0.0f, -0.06f, 0.0f},
              RigMaterial::Socks);
    RigPart& boot = parts.Add(prefix + "Boot", foot, RigShape::Box, {0.1f, 0.085f, 0.27f},
                              {0.0f, -0.025f, 0.055f}, RigMaterial::Boots, 0.85f);
    boot.variant = std::clamp(look.shoeMaterial, 0, HumanoidLook::kShoeMaterialCount - 1);
    RigPart& stripe = parts.Add(prefix + "BootStripe", foot, RigShape::Box, {0.102f, 0.02f, 0.12f},
                                {0.0f, -0.01f, 0.05f}, RigMaterial::Boots);
    stripe.variant = boot.variant;
    stripe.colour = HumanoidLook::Shoe(look.shoeMaterial).accent;
}
}  // namespace

std::vector<RigPart> HumanoidRig::BuildParts(const HumanoidLook& look) {
    std::vector<RigPart> out;
    out.reserve(48);
    PartList parts(out, look);

    parts.Add("Shorts", B::Hips, RigShape::Cylinder, {0.36f, 0.2f, 0.23f}, {0.0f, -0.03f, 0.0f},
              RigMaterial::Shorts, 1.04f);
    parts.Add("ShirtWaist", B::Spine, RigShape::Cylinder, {0.33f, 0.2f, 0.2f}, {0.0f, 0.08f, 0.0f},
              RigMaterial::Shirt, 1.08f);
    parts.Add("ShirtChest", B::Chest, RigShape::Cylinder, {0.34f, 0.25f, 0.22f}, {0.0f, 0.1f, 0.0f},
              RigMaterial::Shirt, 1.12f);
    RigPart& shoulders = parts.Add("Shoulders", B::Chest, RigShape::Capsule, {0.13f, 0.46f, 0.13f},
                                   {0.0f, 0.19f, 0.0f}, RigMaterial::Shirt);
    shoulders.rotation = AngleAxis(90.0f, Vector3(0, 0, 1));
    RigPart& emblem = parts.Add("Emblem", B::Chest, RigShape::Box, {0.06f, 0.07f, 0.006f},
                                {-0.09f, 0.15f, 0.118f}, RigMaterial::Emblem);
    emblem.label = look.emblem;
    RigPart& number = parts.Add("Number", B::Chest, RigShape::Box, {0.16f, 0.17f, 0.006f},
                                {0.0f, 0.1f, -0.118f}, RigMaterial::Number);
    number.variant = look.backNumber;

    parts.Add("Neck", B::Neck, RigShape::Cylinder, {0.1f, 0.11f, 0.1f}, {0.0f, 0.04f, 0.0f},
              RigMaterial::Skin);
    parts.Add("Head", B::Head, RigShape::Sphere, {0.19f, 0.235f, 0.21f}, {0.0f, 0.11f, 0.01f},
              RigMaterial::Skin);
    parts.Add("Jaw", B::Head, RigShape::Sphere, {0.14f, 0.09f, 0.13f}, {0.0f, 0.045f, 0.03f},
              RigMaterial::Skin);
    parts.Add("Nose", B::Head, RigShape::Box, {0.03f, 0.05f, 0.035f}, {0.0f, 0.1f, 0.115f}, RigMaterial::Skin,
              0.7f);
    for (float side : {-1.0f, 1.0f}) {
        const bool left = side < 0.0f;
        parts.Add(left ? "LeftEye" : "RightEye", B::Head, RigShape::Sphere, {0.026f, 0.022f, 0.02f},
                  {side * 0.037f, 0.135f, 0.108f}, RigMaterial::Eyes);
        parts.Add(left ? "LeftEar" : "RightEar", B::Head, RigShape::Sphere, {0.025f, 0.055f, 0.04f},
                  {side * 0.097f, 0.115f, 0.0f}, RigMaterial::Skin);
    }
    if (look.hairType == 1) {
        parts.Add("HairShort", B::Head, RigShape::Sphere, {0.205f, 0.13f, 0.225f}, {0.0f, 0.185f, -0.005f},
                  RigMaterial::Hair);
    } else if (look.hairType >= 2) {
        parts.Add("HairLong", B::Head, RigShape::Sphere, {0.225f, 0.16f, 0.24f}, {0.0f, 0.185f, -0.01f},
                  RigMaterial::Hair);
        parts.Add("HairBack", B::Head, RigShape::Sphere, {0.2f, 0.17f, 0.09f}, {0.0f, 0.12f, -0.075f},
                  RigMaterial::Hair);
    }
    if (look.beardType == 1 || look.beardType == 3) {
        parts.Add("BeardChin", B::Head, RigShape::Sphere, {0.08f, 0.06f, 0.06f}, {0.0f, 0.015f, 0.085f},
                  RigMaterial::Beard);
    }
    if (look.beardType == 2 || look.beardType == 3) {
        parts.Add("BeardJaw", B::Head, RigShape::Sphere, {0.155f, 0.085f, 0.145f}, {0.0f, 0.04f, 0.035f},
                  RigMaterial::Beard);
    }
    AddArm(parts, true, look.longSleevesAndGloves);
    AddArm(parts, false, look.longSleevesAndGloves);
    AddLeg(parts, true, look);
    AddLeg(parts, false, look);
    return out;
}

Vector3 HumanoidRig::RestPosition(HumanBone bone) {
    return Rest(bone).position;
}
HumanBone HumanoidRig::ParentOf(HumanBone bone) {
    return Rest(bone).parent;
}

HumanoidRig* HumanoidRig::Create(std::string name, const HumanoidLook& look, Transform* parent) {
    ConstructionScope scope;
    GameObject* root = GameObject::Create(std::move(name), parent);
    auto* rig = root->AddComponent<HumanoidRig>();
    rig->BuildBones();
    rig->SetAppearance(look);
    return rig;
}

void HumanoidRig::BuildBones() {
    for (const BoneRest& rest : kRest) {
        Transform* parent = rest.bone == B::Hips ? &transform() : Bone(rest.parent);
        GameObject* bone = GameObject::Create(std::string(HumanBoneName(rest.bone)), parent);
        bone->transform().SetLocalPosition(rest.position);
        bone->transform().SetLocalRotation(EulerDegrees(rest.eulerDegrees));
        bones[static_cast<size_t>(rest.bone)] = bone;
    }
}

void HumanoidRig::SetAppearance(const HumanoidLook& newLook) {
    look = newLook;
    rigParts = BuildParts(look);
    RigModel::Apply(*this);
}

Transform* HumanoidRig::Bone(HumanBone bone) const {
    const auto index = static_cast<size_t>(bone);
    GameObject* object = index < bones.size() ? bones[index].Get() : nullptr;
    return object ? &object->transform() : nullptr;
}

}  // namespace engine
