/*
 * Builds a humanoid figure as a tree of bone objects plus a list of shaped, coloured parts
 * attached to those bones. Create makes the root object, adds the rig, creates the bones from the
 * rest table and then applies the look. SetAppearance rebuilds the whole part list and passes the
 * rig to SkinnedRigModel, leaving the bones alone, so a look can be changed later. BuildParts
 * works from the look alone and needs no rig.
 */
#include "engine/animation/HumanoidRig.h"

#include "engine/animation/SkinnedRigModel.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
// The rest pose of one bone, with position and rotation both relative to its parent.
struct BoneRest {
    HumanBone bone;
    HumanBone parent;
    Vector3 position;
    Vector3 eulerDegrees;  // a slight bend at elbows and knees tells IK which way they fold
};

using B = HumanBone;
// Rows must follow the HumanBone order, because Rest indexes by enum value, and a parent must come
// before its children, because BuildBones looks the parent up as it goes. Offsets add down the
// chain: a foot rests about 0.98 - 0.06 - 0.44 - 0.42 = 0.06 above the root, before the slight
// knee bend.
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

// There is no range check, so the argument must be a real bone and not Count.
const BoneRest& Rest(HumanBone bone) {
    return kRest[static_cast<int>(bone)];
}

// Appends parts to a caller's vector and colours them from a look. It keeps references to both, so
// they must outlive it.
class PartList {
public:
    PartList(std::vector<RigPart>& out, const HumanoidLook& look) : out(out), look(look) {}

    // The returned reference points into the vector and would dangle if a later Add made it grow.
    // BuildParts reserves enough room up front, and the helpers finish adjusting a part before
    // they add the next.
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
        // This is the material's usual colour; callers overwrite it through the returned reference
        // where a part differs, such as the collar or the mouth.
        p.colour = ColourOf(material);
        return p;
    }
    // A tube that bends at its joints, swelling by bulge in the middle (muscle, a padded sock).
    RigPart& Limb(std::string name, HumanBone bone, Vector3 size, Vector3 offset, RigMaterial material,
                  float taper, float bulge) {
        RigPart& p = Add(std::move(name), bone, RigShape::Tube, size, offset, material, taper);
        p.bulge = bulge;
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
        // Reached only by a value that no case names.
        return Vector4(1.0f);
    }

    std::vector<RigPart>& out;
    const HumanoidLook& look;
};

// Scales red, green and blue and keeps alpha. The default glove colour (0.15, 0.75, 0.3) shaded by
// 0.55 becomes (0.0825, 0.4125, 0.165).
Vector4 Shade(const Vector4& colour, float by) {
    return Vector4(Vector3(colour) * by, colour.w);
}

// A hand hangs with its palm to the thigh: its width runs front to back (z), its thickness across.
void AddHand(PartList& parts, const std::string& prefix, B hand, float side) {
    // Offsets along the arm are negative because the arm bones hang down from the shoulder.
    parts.Add(prefix + "Hand", hand, RigShape::Tube, {0.034f, 0.08f, 0.075f}, {0.0f, -0.045f, 0.0f},
              RigMaterial::Skin, 0.95f);
    RigPart& fingers = parts.Add(prefix + "Fingers", hand, RigShape::Tube, {0.028f, 0.075f, 0.068f},
                                 {side * -0.004f, -0.12f, -0.004f}, RigMaterial::Skin, 0.8f);
    // The sign of side flips the angle, as it flips the x offset, so the two hands mirror each
    // other.
    fingers.rotation = AngleAxis(side * 8.0f, Vector3(0, 0, 1));  // curled in a little
    RigPart& thumb = parts.Add(prefix + "Thumb", hand, RigShape::Tube, {0.024f, 0.06f, 0.024f},
                               {side * -0.008f, -0.05f, 0.042f}, RigMaterial::Skin, 0.8f);
    // A turn about x looks the same when mirrored left to right, so it needs no side factor. The
    // negative angle swings the thumb's lower end forward, towards +Z.
    thumb.rotation = AngleAxis(-28.0f, Vector3(1, 0, 0));
}

// A keeper's glove: a padded palm, a cuff and four fingers and a thumb.
void AddGlove(PartList& parts, const std::string& prefix, B hand, float side, const HumanoidLook& look) {
    // The glove takes the place of the bare hand; AddArm calls either this or AddHand.
    parts.Add(prefix + "Glove", hand, RigShape::Tube, {0.046f, 0.095f, 0.096f}, {0.0f, -0.055f, 0.0f},
              RigMaterial::Gloves, 1.05f);
    RigPart& cuff = parts.Add(prefix + "GloveCuff", hand, RigShape::Tube, {0.088f, 0.05f, 0.092f},
                              {0.0f, 0.0f, 0.0f}, RigMaterial::Gloves);
    cuff.colour = Shade(look.glovesColour, 0.55f);
    // Finger centres fall at z = -0.036, -0.012, 0.012 and 0.036, evenly about the hand's middle.
    // The step equals the finger's own 0.024 depth, and the two outer fingers are shorter.
    for (int f = 0; f < 4; ++f) {
        RigPart& finger = parts.Add(prefix + "GloveFinger" + std::to_string(f), hand, RigShape::Tube,
                                    {0.03f, f == 0 || f == 3 ? 0.065f : 0.078f, 0.024f},
                                    {side * -0.003f, -0.14f, -0.036f + 0.024f * static_cast<float>(f)},
                                    RigMaterial::Gloves, 0.85f);
        finger.rotation = AngleAxis(side * 8.0f, Vector3(0, 0, 1));
    }
    // Set at z = 0.058, in front of the foremost finger at 0.036.
    RigPart& thumb = parts.Add(prefix + "GloveThumb", hand, RigShape::Tube, {0.03f, 0.07f, 0.03f},
                               {side * -0.008f, -0.055f, 0.058f}, RigMaterial::Gloves, 0.85f);
    thumb.rotation = AngleAxis(-30.0f, Vector3(1, 0, 0));
}

// Builds one arm in either of two outfits. Left is negative x, matching the rest table, and side
// carries that sign to the hand or glove.
void AddArm(PartList& parts, bool left, const HumanoidLook& look) {
    const float side = left ? -1.0f : 1.0f;
    const std::string prefix = left ? "Left" : "Right";
    const B upper = left ? B::LeftUpperArm : B::RightUpperArm;
    const B lower = left ? B::LeftLowerArm : B::RightLowerArm;
    const B hand = left ? B::LeftHand : B::RightHand;
    if (look.longSleevesAndGloves) {
        // The long sleeve covers the upper arm, so no skin part is made for it, and the forearm
        // below takes the shirt colour.
        parts.Add(prefix + "Sleeve", upper, RigShape::Tube, {0.1f, 0.31f, 0.102f}, {0.0f, -0.14f, 0.0f},
                  RigMaterial::Shirt, 1.1f);
        parts.Limb(prefix + "Forearm", lower, {0.074f, 0.27f, 0.078f}, {0.0f, -0.12f, 0.0f},
                   RigMaterial::Shirt, 1.25f, 0.05f);
        AddGlove(parts, prefix, hand, side, look);
        return;
    }
    // A short sleeve with a hem over the top of a bare arm that tapers to the wrist.
    parts.Add(prefix + "Sleeve", upper, RigShape::Tube, {0.112f, 0.15f, 0.114f}, {0.0f, -0.055f, 0.0f},
              RigMaterial::Shirt, 0.98f);
    // Slightly wider than the sleeve (0.114 against 0.112) so that it shows over the fabric.
    RigPart& hem = parts.Add(prefix + "SleeveHem", upper, RigShape::Tube, {0.114f, 0.018f, 0.116f},
                             {0.0f, -0.128f, 0.0f}, RigMaterial::Shirt);
    // Uses the number colour as trim, as the collar does.
    hem.colour = look.numberColour;
    parts.Limb(prefix + "UpperArm", upper, {0.072f, 0.3f, 0.08f}, {0.0f, -0.145f, 0.0f}, RigMaterial::Skin,
               1.2f, 0.08f);
    parts.Limb(prefix + "Forearm", lower, {0.056f, 0.27f, 0.064f}, {0.0f, -0.125f, 0.0f}, RigMaterial::Skin,
               1.3f, 0.06f);
    AddHand(parts, prefix, hand, side);
}

// Both legs share the same offsets and differ only in bones and names, since the left and right
// hip positions already come from the rest table.
void AddLeg(PartList& parts, bool left, const HumanoidLook& look) {
    const std::string prefix = left ? "Left" : "Right";
    const B upper = left ? B::LeftUpperLeg : B::RightUpperLeg;
    const B lower = left ? B::LeftLowerLeg : B::RightLowerLeg;
    const B foot = left ? B::LeftFoot : B::RightFoot;
    // Shorts cover the top of the thigh; the sock runs from below the knee into the boot.
    parts.Add(prefix + "ShortsLeg", upper, RigShape::Tube, {0.17f, 0.2f, 0.18f}, {0.0f, -0.075f, 0.0f},
              RigMaterial::Shorts, 1.04f);
    // A taper above 1 makes the upper end the wider one, so the thigh narrows towards the knee, as
    // the sock does towards the ankle.
    parts.Limb(prefix + "Thigh", upper, {0.1f, 0.45f, 0.112f}, {0.0f, -0.225f, 0.005f}, RigMaterial::Skin,
               1.4f, 0.05f);
    parts.Limb(prefix + "Calf", lower, {0.084f, 0.2f, 0.09f}, {0.0f, -0.07f, 0.0f}, RigMaterial::Skin, 1.12f,
               0.06f);
    // Calf, sock and cuff all hang on the lower leg bone and so move together when the knee bends.
    parts.Limb(prefix + "Sock", lower, {0.066f, 0.32f, 0.072f}, {0.0f, -0.26f, -0.003f}, RigMaterial::Socks,
               1.5f, 0.1f);
    parts.Add(prefix + "SockCuff", lower, RigShape::Tube, {0.1f, 0.035f, 0.106f}, {0.0f, -0.115f, -0.004f},
              RigMaterial::Socks);
    // The boot runs along the foot (+Z), narrowing to the toe, on a sole of its own.
    const int shoe = std::clamp(look.shoeMaterial, 0, HumanoidLook::kShoeMaterialCount - 1);
    RigPart& boot = parts.Add(prefix + "Boot", foot, RigShape::Tube, {0.094f, 0.25f, 0.085f},
                              {0.0f, -0.022f, 0.05f}, RigMaterial::Boots, 0.82f);
    // Lays the tube's long y axis along z with its upper end at the toe, which is why a taper
    // below 1 narrows the toe. The sole is a box that is not turned, so its length is given
    // directly in z.
    boot.rotation = AngleAxis(90.0f, Vector3(1, 0, 0));
    // The variant is stored as a bare number, so it needs the clamped index; Shoe clamps its own
    // argument and can take the raw one.
    boot.variant = shoe;
    RigPart& sole = parts.Add(prefix + "BootSole", foot, RigShape::Box, {0.09f, 0.016f, 0.27f},
                              {0.0f, -0.055f, 0.05f}, RigMaterial::Boots, 0.9f);
    sole.variant = shoe;
    // Replaces the main boot colour that Add chose, so sole and stripe stand out from the upper.
    sole.colour = HumanoidLook::Shoe(look.shoeMaterial).accent;
    RigPart& stripe = parts.Add(prefix + "BootStripe", foot, RigShape::Box, {0.098f, 0.018f, 0.1f},
                                {0.0f, -0.018f, 0.035f}, RigMaterial::Boots);
    stripe.variant = shoe;
    stripe.colour = HumanoidLook::Shoe(look.shoeMaterial).accent;
}

// Places the features on the head bone, with the face towards +Z.
void AddFace(PartList& parts, const HumanoidLook& look) {
    parts.Add("Nose", B::Head, RigShape::Box, {0.028f, 0.048f, 0.034f}, {0.0f, 0.098f, 0.112f},
              RigMaterial::Skin, 0.6f);
    RigPart& mouth = parts.Add("Mouth", B::Head, RigShape::Box, {0.042f, 0.009f, 0.012f},
                               {0.0f, 0.058f, 0.1f}, RigMaterial::Skin);
    // Darkens the skin tone and leans it to red by cutting green and blue more. Skin tone 2 (0.82,
    // 0.62, 0.47) gives about (0.59, 0.28, 0.21).
    mouth.colour = Vector4(Vector3(look.skinTone) * Vector3(0.72f, 0.45f, 0.45f), 1.0f);
    for (float side : {-1.0f, 1.0f}) {
        const std::string prefix = side < 0.0f ? "Left" : "Right";
        RigPart& white = parts.Add(prefix + "Eye", B::Head, RigShape::Sphere, {0.03f, 0.02f, 0.016f},
                                   {side * 0.038f, 0.132f, 0.101f}, RigMaterial::Eyes);
        // The Eyes material carries the iris colour, so the white has to be set by hand. The iris
        // sits further forward, at z = 0.109 against 0.101, to show in front of it.
        white.colour = Vector4(0.93f, 0.92f, 0.88f, 1.0f);
        parts.Add(prefix + "Iris", B::Head, RigShape::Sphere, {0.014f, 0.015f, 0.008f},
                  {side * 0.038f, 0.132f, 0.109f}, RigMaterial::Eyes);
        RigPart& brow = parts.Add(prefix + "Brow", B::Head, RigShape::Box, {0.038f, 0.009f, 0.014f},
                                  {side * 0.039f, 0.153f, 0.103f}, RigMaterial::Hair);
        brow.rotation = AngleAxis(side * -8.0f, Vector3(0, 0, 1));
        // With no hair the brows take the beard colour, even if no beard is shown.
        brow.colour = look.hairType > 0 ? look.hairColour : look.beardColour;
        parts.Add(prefix + "Ear", B::Head, RigShape::Sphere, {0.022f, 0.052f, 0.036f},
                  {side * 0.096f, 0.112f, 0.0f}, RigMaterial::Skin);
    }
}
}  // namespace

// Makes the full part list for a look: trunk, head, arms, then legs. Hair, beard and sleeve
// choices change which parts exist, so the list's length and positions vary between looks.
std::vector<RigPart> HumanoidRig::BuildParts(const HumanoidLook& look) {
    std::vector<RigPart> out;
    // The fullest look, with long hair, both beards and gloves, comes to 58 parts, so the vector
    // does not move while references from Add are in use.
    out.reserve(80);
    PartList parts(out, look);

    // The trunk: shorts, waist and chest as one tapering line, the shoulders across its top.
    // The shorts' seat ends inside the tops of their legs, so nothing hangs between them.
    parts.Add("Shorts", B::Hips, RigShape::Tube, {0.35f, 0.16f, 0.23f}, {0.0f, 0.0f, 0.0f},
              RigMaterial::Shorts, 1.0f);
    parts.Add("ShirtWaist", B::Spine, RigShape::Tube, {0.32f, 0.2f, 0.2f}, {0.0f, 0.06f, 0.0f},
              RigMaterial::Shirt, 1.1f);
    parts.Add("ShirtChest", B::Chest, RigShape::Tube, {0.35f, 0.24f, 0.21f}, {0.0f, 0.1f, 0.0f},
              RigMaterial::Shirt, 1.12f);
    RigPart& shoulders = parts.Add("Shoulders", B::Chest, RigShape::Capsule, {0.12f, 0.44f, 0.12f},
                                   {0.0f, 0.185f, -0.005f}, RigMaterial::Shirt);
    // The capsule is long in y, so a quarter turn about z lays its 0.44 length across the body
    // from shoulder to shoulder.
    shoulders.rotation = AngleAxis(90.0f, Vector3(0, 0, 1));
    RigPart& collar = parts.Add("Collar", B::Chest, RigShape::Tube, {0.13f, 0.03f, 0.125f},
                                {0.0f, 0.232f, 0.0f}, RigMaterial::Shirt, 0.95f);
    collar.colour = look.numberColour;
    // The badge over the heart and the number across the back, both following the chest round.
    RigPart& emblem = parts.Add("Emblem", B::Chest, RigShape::Box, {0.066f, 0.066f * 2.0f / 3.0f, 0.004f},
                                {-0.085f, 0.13f, 0.104f}, RigMaterial::Emblem);
    emblem.label = look.emblem;
    // For the badge, variant carries the number of swatch columns; on boots it is the shoe index
    // and on the shirt number the digits to show. The badge's 0.066 by 0.044 size matches the 9 by
    // 6 grid, making each cell a square of about 0.0073.
    emblem.variant = HumanoidLook::kEmblemColumns;
    // A swatch of any size but 54 colours is ignored and the badge keeps only its label, so a
    // reader can rely on full rows.
    if (look.emblemSwatch.size() ==
        static_cast<size_t>(HumanoidLook::kEmblemColumns * HumanoidLook::kEmblemRows)) {
        emblem.swatch = look.emblemSwatch;
    }
    emblem.wrapHalfWidth = 0.188f;
    // Negative z is the back of the body.
    RigPart& number = parts.Add("Number", B::Chest, RigShape::Box, {0.15f, 0.16f, 0.004f},
                                {0.0f, 0.09f, -0.114f}, RigMaterial::Number);
    number.variant = look.backNumber;
    number.wrapHalfWidth = 0.185f;

    parts.Add("Neck", B::Neck, RigShape::Tube, {0.1f, 0.12f, 0.105f}, {0.0f, 0.03f, 0.0f}, RigMaterial::Skin,
              0.95f);
    parts.Add("Head", B::Head, RigShape::Sphere, {0.19f, 0.235f, 0.215f}, {0.0f, 0.115f, 0.01f},
              RigMaterial::Skin);
    parts.Add("Jaw", B::Head, RigShape::Sphere, {0.14f, 0.1f, 0.14f}, {0.0f, 0.045f, 0.03f},
              RigMaterial::Skin);
    AddFace(parts, look);
    // Zero or less adds no hair, and values above 2 count as long.
    if (look.hairType == 1) {
        parts.Add("HairShort", B::Head, RigShape::Sphere, {0.2f, 0.135f, 0.226f}, {0.0f, 0.19f, -0.008f},
                  RigMaterial::Hair);
    } else if (look.hairType >= 2) {
        parts.Add("HairLong", B::Head, RigShape::Sphere, {0.218f, 0.16f, 0.238f}, {0.0f, 0.185f, -0.012f},
                  RigMaterial::Hair);
        // A second shape, lower and further back, carries long hair down behind the head.
        parts.Add("HairBack", B::Head, RigShape::Sphere, {0.19f, 0.18f, 0.09f}, {0.0f, 0.1f, -0.075f},
                  RigMaterial::Hair);
    }
    // Type 3 passes this test and the next, so it gets both chin and jaw; values outside 1 to 3
    // add no beard.
    if (look.beardType == 1 || look.beardType == 3) {
        parts.Add("BeardChin", B::Head, RigShape::Sphere, {0.08f, 0.06f, 0.06f}, {0.0f, 0.018f, 0.088f},
                  RigMaterial::Beard);
    }
    if (look.beardType == 2 || look.beardType == 3) {
        parts.Add("BeardJaw", B::Head, RigShape::Sphere, {0.15f, 0.085f, 0.145f}, {0.0f, 0.042f, 0.032f},
                  RigMaterial::Beard);
    }
    AddArm(parts, true, look);
    AddArm(parts, false, look);
    AddLeg(parts, true, look);
    AddLeg(parts, false, look);
    return out;
}

// The position is relative to the parent bone, not to the rig's root.
Vector3 HumanoidRig::RestPosition(HumanBone bone) {
    return Rest(bone).position;
}
// BuildBones sets the same rotation, so the result matches a freshly built rig.
Quaternion HumanoidRig::RestRotation(HumanBone bone) {
    return EulerDegrees(Rest(bone).eulerDegrees);
}
// Hips is its own parent, so a loop climbing the tree must stop there or it will never end.
HumanBone HumanoidRig::ParentOf(HumanBone bone) {
    return Rest(bone).parent;
}

HumanoidRig* HumanoidRig::Create(std::string name, const HumanoidLook& look, Transform* parent) {
    // The scope lasts until the function returns, by which time the bones and the first appearance
    // are in place.
    ConstructionScope scope;
    GameObject* root = GameObject::Create(std::move(name), parent);
    auto* rig = root->AddComponent<HumanoidRig>();
    // Bones attach to the rig's own transform, so the component has to be on its object first.
    rig->BuildBones();
    rig->SetAppearance(look);
    return rig;
}

// Meant to run once per rig: another call would create a second set of bone objects and overwrite
// the handles to the first.
void HumanoidRig::BuildBones() {
    for (const BoneRest& rest : kRest) {
        // Hips hangs from the rig itself, because its table row names Hips as the parent and that
        // bone does not exist yet.
        Transform* parent = rest.bone == B::Hips ? &transform() : Bone(rest.parent);
        // The object takes the standard bone name, which is how an Animator finds it under its own
        // object.
        GameObject* bone = GameObject::Create(std::string(HumanBoneName(rest.bone)), parent);
        bone->transform().SetLocalPosition(rest.position);
        bone->transform().SetLocalRotation(RestRotation(rest.bone));
        bones[static_cast<size_t>(rest.bone)] = bone;
    }
}

void HumanoidRig::SetAppearance(const HumanoidLook& newLook) {
    look = newLook;
    // The old list is replaced as a whole, so changes made to single parts are lost. Look and
    // parts are both stored before Apply, which receives the rig rather than the list.
    rigParts = BuildParts(look);
    SkinnedRigModel::Apply(*this);
}

// Gives null for an index outside the table, before BuildBones has filled the slot, or when the
// handle no longer yields an object, so callers should test the result.
Transform* HumanoidRig::Bone(HumanBone bone) const {
    const auto index = static_cast<size_t>(bone);
    GameObject* object = index < bones.size() ? bones[index].Get() : nullptr;
    return object ? &object->transform() : nullptr;
}

}  // namespace engine
